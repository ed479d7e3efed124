/*
 * Runs the menu of a player's leaderboard row: friendship, a private message and the player's
 * info. ShowContextMenu stores the player, sets the items from the friends list and the chat's
 * blacklist, and then opens the menu beside the row. Each handler first hides the menu and then
 * acts on the stored player.
 */
#include "game/social/menus/ScoresMenuBehaviourPlayer.h"

#include "engine/content/Fields.h"
#include "game/server/ProfileInfo.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/friends/FriendsManager.h"
#include "game/social/menus/ChatMenuBehaviour.h"
#include "game/social/menus/PlayerContextMenu.h"
#include "game/social/players/PlayerInfo.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(ScoresMenuBehaviourPlayer);

using Tanks::Models::Player;

void ScoresMenuBehaviourPlayer::Describe(Fields& field)
{
    ScoresMenuBehaviour::Describe(field);
    // PlayerContextMenu assigns click methods by the strings "OnAddToFriends" and
    // "OnRemoveFromFriends", so these two names must stay equal to them.
    field.Method(BIND(OnAddToFriends));
    field.Method(BIND(OnRemoveFromFriends));
    field.Method(BIND(OnSendMessageToFriend));
    field.Method(BIND(ShowPlayerInfo));
}

void ScoresMenuBehaviourPlayer::OnWake()
{
    ScoresMenuBehaviour::OnWake();
    instance = this;
}

void ScoresMenuBehaviourPlayer::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

PlayerContextMenu& ScoresMenuBehaviourPlayer::Menu()
{
    return *contextMenu.As<PlayerContextMenu>();
}

void ScoresMenuBehaviourPlayer::ShowContextMenu(const Ref<SceneObject>&, const Ref<LayoutRect>& rowLayout,
                                                std::shared_ptr<Player> player)
{
    scoresPlayer = std::move(player);
    const bool friends = FriendsManager::IsAlreadyFriends(*scoresPlayer, Menu());
    // Null while there is no friends list, which is why both status tests check the entry first.
    const auto entry = FriendsManager::Friends ? FriendsManager::Friends->GetOr(scoresPlayer->id) : nullptr;
    const bool pending = entry && entry->status == FriendStatus::STATUS_PENDING;
    const bool declined = entry && entry->status == FriendStatus::STATUS_DECLINED;
    // On the own row the friendship and message items are not adjusted here.
    if (scoresPlayer->id != profile->profileId) {
        // A pending request already offers removal: (false || true) && !false is true. A declined
        // one offers adding, whatever the other two flags say.
        Menu().ToggleAddToFriendsBtnState((friends || pending) && !declined ? AddToFriendsBtnStates::removeFromFriends
                                                                            : AddToFriendsBtnStates::addToFriends);
        const Ref<ChatMenuBehaviour> chatMenu = ChatMenuBehaviour::Instance();
        // Has to follow the toggle, which may show the message item again. A pending friend or a
        // blacklisted player gets no message item.
        if (pending || (chatMenu && chatMenu->IsBlacklisted(scoresPlayer->id)))
            contextMenu->HideMenuItem("SendMessage");
    }
    ScoresMenuBehaviour::ShowContextMenu(rowLayout);
}

void ScoresMenuBehaviourPlayer::OnAddToFriends()
{
    contextMenu->HideContextMenu();
    FriendsManager::AddToFriends(*scoresPlayer, {}, {});
}

void ScoresMenuBehaviourPlayer::OnRemoveFromFriends()
{
    contextMenu->HideContextMenu();
    FriendsManager::RemoveFromFriends(scoresPlayer->id, {});
}

void ScoresMenuBehaviourPlayer::OnSendMessageToFriend()
{
    contextMenu->HideContextMenu();
    const Ref<ChatManager> manager = ChatManager::Instance();
    // Tested before the page changes, so without a chat the player stays where he is and only the
    // menu closes.
    if (!manager || !manager->Chat())
        return;
    GUIPager::SetActivePage("Chat", true, true);
    manager->Chat()->SetActive(true);
    manager->Controller()->OpenChatWithFriend(scoresPlayer);
}

void ScoresMenuBehaviourPlayer::ShowPlayerInfo()
{
    contextMenu->HideContextMenu();
    // Without an info window, the tap does no more than close the menu.
    if (const Ref<PlayerInfo> info = PlayerInfo::Instance())
        info->Show(scoresPlayer->id, scoresPlayer->nickName);
}
