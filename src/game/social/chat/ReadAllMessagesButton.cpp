/*
 * Shows the button while the player has an accepted friend, and passes its taps on.
 * SetVisibleButton starts a repeating check of the friends list, which hides or shows the object
 * until the button is switched off.
 */
#include "game/social/chat/ReadAllMessagesButton.h"

#include "engine/async/Stream.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Touchable.h"
#include "game/server/ProfileInfo.h"
#include "game/social/friends/FriendsManager.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"

#include <algorithm>

REGISTER_COMPONENT(ReadAllMessagesButton);

void ReadAllMessagesButton::Describe(Fields& field)
{
    field.Required("uiItem", uiItem);
    field.Required("button", button);
}

bool ReadAllMessagesButton::HasFriends()
{
    if (!FriendsManager::Friends)
        return false;
    // The player's own entry in the list must not count as a friend.
    const int own = ProfileInfo::Instance() ? ProfileInfo::Instance()->profileId : 0;
    return std::ranges::any_of(*FriendsManager::Friends, [own](const auto& entry) {
        return entry.first != own && entry.second->status == FriendStatus::STATUS_ACCEPTED;
    });
}

void ReadAllMessagesButton::OnStart()
{
    Object().SetActive(HasFriends());
}

void ReadAllMessagesButton::SetActiveButton(bool on)
{
    if (button->Activated() != on)
        button->SetActivated(on);
}

void ReadAllMessagesButton::SetVisibleButton(bool on)
{
    // Left by another room, it stops watching the friends list even when it had already hidden itself for want of a
    // friend: a friend who came later would bring it back over that room's field.
    if (!on) {
        observeFriends.Dispose();
        Object().SetActive(false);
        return;
    }
    if (Object().IsActiveSelf())
        return;
    Object().SetActive(true);
    // The check keeps running while the button has hidden itself, so showing it again must not
    // start a second one.
    if (observeFriends.IsActive())
        return;
    // A missing friends list leaves the visibility unchanged, though HasFriends alone would report
    // false.
    observeFriends = Streams::Interval(CHECK_SECONDS).Subscribe({this, [this](const std::int64_t&) {
                                                                     if (FriendsManager::Friends)
                                                                         Object().SetActive(HasFriends());
                                                                 }});
}

void ReadAllMessagesButton::SubscribeOnClick(Delegate<> callback)
{
    // Every call adds a further handler and replaces none.
    uiItem->clicked += {this, [callback] { callback(); }};
}
