/*
 * Builds a window of social items from scratch on start, on a language change, and after a login
 * or logout in one of its items. Initialize removes the old items, looks for a logged-in service,
 * then adds either that network's user and groups or the account button and login items. Derived
 * windows steer the rebuild through Rebuilding, BeforeItems and OnLoggedInItemsMade. Subscribe and
 * Unsubscribe walk the current items, so they must run after the items are made and before the
 * lists are emptied.
 */
#include "game/social/tab/SocialItemsWindow.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Touchable.h"
#include "engine/widgets/Widget.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/social/SocialSettings.h"
#include "game/social/networks/ISocialService.h"
#include "game/social/networks/SocialNetworkGroup.h"
#include "game/social/tab/SettingsLoginItemView.h"
#include "game/social/tab/SettingsLogoutItemView.h"
#include "game/social/tab/SettingsSocialGroupItemView.h"
#include "game/ui/layout/UniAligner.h"
#include "game/ui/localisation/Localizer.h"

namespace {

/// VK and OK are offered only to players who read the game in Russian.
bool IsOffered(const ISocialService& service)
{
    const SocialPlatform platform = service.Platform();
    if (platform != SocialPlatform::Vkontakte && platform != SocialPlatform::Odnoklassniki)
        return true;
    return Localizer::Language() == LocalizationLanguage::Russian;
}

Ref<Widget> WidgetOf(const SceneObject& object)
{
    return object.Get<Widget>();
}

} // namespace

void SocialItemsWindow::Describe(Fields& field)
{
    field("loginItemTemplate", loginItemTemplate);
    field("logoutItemTemplate", logoutItemTemplate);
    field("groupItemTemplate", groupItemTemplate);
    field.Required("socialButtonsAligner", socialButtonsAligner);
    field("groupsAligner", groupsAligner);
    field("btnOpenGameAccount", btnOpenGameAccount);
    field("spaceBetweenItems", spaceBetweenItems);
}

void SocialItemsWindow::OnStart()
{
    Initialize();
    // The language decides whether VK and OK are offered, so a change needs a full rebuild and not
    // just new texts.
    if (messageBrokerGlobal)
        messageBrokerGlobal->Receive<OnLanguageChangeMessage>().Subscribe(BIND(Initialize));
}

void SocialItemsWindow::OnDestroy()
{
    // Keeps items that are still alive from calling Initialize on a destroyed window.
    Unsubscribe();
}

void SocialItemsWindow::Initialize()
{
    const Manner manner = Rebuilding();
    // Leaves before RemoveItems, so items that are already there stay in place when the required
    // template is missing.
    if (manner.needsGroupTemplate && !groupItemTemplate)
        return;
    RemoveItems();
    BeforeItems();

    Ref<ISocialService> loggedIn;
    if (SocialSettings::Instance())
        for (const Ref<ISocialService>& service : SocialSettings::AvailableSocialServices())
            if (service && service->IsLoggedIn()) {
                // The first logged-in service in list order wins, and later ones are not looked
                // at.
                loggedIn = service;
                break;
            }
    // Hidden in both cases first; the branch without a login shows it again.
    if (btnOpenGameAccount)
        btnOpenGameAccount->Object().SetActive(false);

    if (loggedIn) {
        AddLoggedInItems(loggedIn);
        // A false answer skips Subscribe and the final alignment below.
        if (!OnLoggedInItemsMade(loggedIn))
            return;
    } else {
        if (btnOpenGameAccount) {
            btnOpenGameAccount->Object().SetActive(true);
            socialButtonsAligner->AddItem(WidgetOf(btnOpenGameAccount->Object()), manner.spaceAroundAccountButton,
                                          manner.spaceAroundAccountButton, 0);
        }
        AddLoginItems();
    }

    // Has to follow the creation of the items, because it binds to whatever loginItems and
    // logoutItem hold now.
    Subscribe();
    socialButtonsAligner->Align();
    if (groupsAligner)
        groupsAligner->Align();
}

void SocialItemsWindow::RemoveItems()
{
    // Comes first, since it needs the items that are destroyed and forgotten below.
    Unsubscribe();
    // The aligners let go of the widgets before the objects that own them are destroyed.
    socialButtonsAligner->Clear();
    if (groupsAligner)
        groupsAligner->Clear();
    for (const Ref<SettingsLoginItemView>& item : loginItems)
        if (item)
            item->Object().Destroy();
    loginItems.clear();
    for (const Ref<SettingsSocialGroupItemView>& item : groupItems)
        if (item)
            item->Object().Destroy();
    groupItems.clear();
    if (logoutItem)
        logoutItem->Object().Destroy();
    // Reset so that the next Unsubscribe does not reach for the destroyed item.
    logoutItem = nullptr;
}

void SocialItemsWindow::AddLoggedInItems(const Ref<ISocialService>& service)
{
    const bool alignAtOnce = Rebuilding().alignsGroupsAtOnce;
    if (logoutItemTemplate) {
        const Ref<SceneObject> made = logoutItemTemplate->Object().Copy({.parent = GroupsParent()});
        // Null when the copy fails or lacks the component; Subscribe and RemoveItems test for
        // that.
        logoutItem = made ? made->Get<SettingsLogoutItemView>() : nullptr;
        if (logoutItem && groupsAligner) {
            AddToGroups(*made, alignAtOnce);
            logoutItem->Initialize(service);
        }
    }
    if (!groupItemTemplate)
        return;
    for (const std::shared_ptr<SocialNetworkGroup>& group : service->AllSocialGroups()) {
        const Ref<SceneObject> made = groupItemTemplate->Object().Copy({.parent = GroupsParent()});
        const Ref<SettingsSocialGroupItemView> item = made ? made->Get<SettingsSocialGroupItemView>() : nullptr;
        if (!item)
            continue;
        // A group with the id "42" gets the object name "GroupItem42".
        made->SetName("GroupItem" + group->Info().id);
        groupItems.push_back(item);
        if (groupsAligner) {
            AddToGroups(*made, alignAtOnce);
            item->Initialize(group);
        }
    }
}

// The parent for copied logout and group items, or null when the window has no groups aligner.
Ref<SceneObject> SocialItemsWindow::GroupsParent() const
{
    return groupsAligner ? Ref(&groupsAligner->Object()) : nullptr;
}

// Uses groupsAligner without a test, so both calls in AddLoggedInItems check it beforehand.
void SocialItemsWindow::AddToGroups(SceneObject& item, bool alignAtOnce)
{
    item.SetLocalPosition({0, 0, 0});
    item.SetActive(true);
    const float before = socialButtonsAligner->GetItemsList().empty() ? spaceBetweenItems : 0;
    groupsAligner->AddItem(WidgetOf(item), before, spaceBetweenItems);
    // Aligns after each item if the window's Manner asks for it; otherwise the items wait for the
    // alignment at the end of Initialize.
    if (alignAtOnce)
        groupsAligner->Align();
}

void SocialItemsWindow::AddLoginItems()
{
    if (!loginItemTemplate || !SocialSettings::Instance())
        return;
    const float after = Rebuilding().spaceAfterLoginItem;
    for (const Ref<ISocialService>& service : SocialSettings::AvailableSocialServices()) {
        // Null services and networks not offered in the current language get no login item.
        if (!service || !IsOffered(*service))
            continue;
        const Ref<SceneObject> made = loginItemTemplate->Object().Copy({.parent = &socialButtonsAligner->Object()});
        const Ref<SettingsLoginItemView> item = made ? made->Get<SettingsLoginItemView>() : nullptr;
        if (!item)
            continue;
        made->SetName("LoginItem" + EnumName(service->Platform()));
        made->SetLocalPosition({0, 0, 0});
        made->SetActive(true);
        item->Initialize(service);
        socialButtonsAligner->AddItem(WidgetOf(*made), 0, after);
        loginItems.push_back(item);
    }
}

// The handler is Initialize itself, so a successful login or logout replaces all items, including
// the one that raised the event.
void SocialItemsWindow::Subscribe()
{
    for (const Ref<SettingsLoginItemView>& item : loginItems)
        if (item)
            item->LoginSucceed += BIND(Initialize);
    if (logoutItem)
        logoutItem->LogoutSucceed += BIND(Initialize);
}

// Mirrors Subscribe. It also runs in the first rebuild, when there are no items and nothing
// happens.
void SocialItemsWindow::Unsubscribe()
{
    for (const Ref<SettingsLoginItemView>& item : loginItems)
        if (item)
            item->LoginSucceed -= BIND(Initialize);
    if (logoutItem)
        logoutItem->LogoutSucceed -= BIND(Initialize);
}
