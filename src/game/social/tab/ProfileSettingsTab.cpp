/*
 * Runs the social page of the settings on top of SocialItemsWindow, which builds the items and
 * calls the overrides here. BeforeItems writes the activation reward and shows the instruction;
 * OnLoggedInItemsMade then hides it for a logged-in service and starts listening for joined
 * groups. The page opens through OpenPage, either directly or on a hangar message from the socials
 * button.
 */
#include "game/social/tab/ProfileSettingsTab.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/social/networks/ISocialService.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>

REGISTER_COMPONENT(ProfileSettingsTab);

void ProfileSettingsTab::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<IMessageBrokerHangar> hangar)
{
    messageBrokerGlobal = globalBroker;
    hangarBroker = hangar;
}

void ProfileSettingsTab::Describe(Fields& field)
{
    SocialItemsWindow::Describe(field);
    // The instruction and the reward widgets are optional, so each use below tests them first.
    field("goInstruction", goInstruction);
    field("rewardMoneyValue", rewardMoneyValue);
    field("rewardMoneyIcon", rewardMoneyIcon);
    field("spaceBetweenButtons", spaceBetweenButtons);
    field.Method(BIND(OpenPage));
    field.Method(BIND(OnBtnOpenGameAccountPageClick));
    field.Method(BIND(OnCloseClick));
}

void ProfileSettingsTab::OnCloseClick()
{
    GUIPager::Back();
}

void ProfileSettingsTab::OnStart()
{
    SocialItemsWindow::OnStart();
    if (hangarBroker)
        hangarBroker->Receive<HangarSettingsMessage>().Subscribe(BIND(OnSettingsButton));
}

SocialItemsWindow::Manner ProfileSettingsTab::Rebuilding() const
{
    return {.needsGroupTemplate = true,
            .spaceAroundAccountButton = spaceBetweenButtons,
            .spaceAfterLoginItem = spaceBetweenButtons,
            .alignsGroupsAtOnce = true};
}

void ProfileSettingsTab::BeforeItems()
{
    const std::optional<Price>& reward = GameData::socialActivationReward;
    // With no reward configured, the label and the icon stay as they are.
    if (rewardMoneyValue && reward) {
        rewardMoneyValue->SetText(reward->ValueFormat_N0());
        ProfileInfo::SetMoneySpecificColorIfCan(rewardMoneyValue, reward);
    }
    if (rewardMoneyIcon && reward) {
        std::string currency = EnumName(reward->currency);
        // The picture is looked up by the currency's enum name in lower case, so "Gold" would
        // become "gold". The parameter is unsigned because std::tolower is undefined for negative
        // character values.
        std::ranges::transform(currency, currency.begin(), [](unsigned char letter) { return std::tolower(letter); });
        rewardMoneyIcon->SetPicture(currency);
    }
    ShowInstruction(true);
}

bool ProfileSettingsTab::OnLoggedInItemsMade(const Ref<ISocialService>& service)
{
    // Removing before adding keeps a single subscription when the items are made again for the
    // same service; otherwise one joined group would call the handler several times.
    service->GroupJoined -= BIND(OnGroupJoined);
    service->GroupJoined += BIND(OnGroupJoined);
    ShowInstruction(false);
    // The player must finish his nickname first; the items stay unsubscribed.
    if (GUIPager::HasInstance() && GUIPager::ActivePageName() == "EnterName") {
        GUIPager::ToMainMenu();
        return false;
    }
    return true;
}

void ProfileSettingsTab::ShowInstruction(bool shown)
{
    if (goInstruction)
        goInstruction->SetActive(shown);
}

void ProfileSettingsTab::OnGroupJoined(const std::string& groupId)
{
    const Value groups = GameData::socialGroups;
    // Has guards the lookup for a network without a configured group. ToString lets an id stored
    // as a number match the text in the event, 123 against "123".
    const auto isEntry = [&](const char* network) {
        return groups.Has(network) && groups[network].ToString() == groupId;
    };
    // Joining the configured "fb" or "vk" group hides the instruction; joining any other group
    // shows it.
    ShowInstruction(!(isEntry("fb") || isEntry("vk")));
}

void ProfileSettingsTab::OnSettingsButton(const HangarSettingsMessage& message)
{
    // The message is shared by several settings buttons, so the others are ignored here.
    if (message.button == HangarSettingsMessage::ButtonType::btnSocials)
        OpenPage();
}

void ProfileSettingsTab::OpenPage()
{
    if (messageBrokerGlobal)
        messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    GUIPager::SetActivePage("Socials", true, true);
}

void ProfileSettingsTab::OnBtnOpenGameAccountPageClick()
{
    if (messageBrokerGlobal)
        messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    GUIPager::SetActivePage("GameAccount", true, true);
}
