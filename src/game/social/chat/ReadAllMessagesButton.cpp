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
    if (Object().IsActiveSelf() == on)
        return;
    Object().SetActive(on);
    if (!on) {
        observeFriends.Dispose();
        return;
    }
    if (observeFriends.IsActive())
        return;
    observeFriends = Streams::Interval(CHECK_SECONDS).Subscribe({this, [this](const std::int64_t&) {
                                                                     if (FriendsManager::Friends)
                                                                         Object().SetActive(HasFriends());
                                                                 }});
}

void ReadAllMessagesButton::SubscribeOnClick(Delegate<> callback)
{
    uiItem->clicked += {this, [callback] { callback(); }};
}
