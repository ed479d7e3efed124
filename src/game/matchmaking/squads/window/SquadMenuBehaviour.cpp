/*
 * Opens the context menu for a squad member and carries out the item chosen. ShowContextMenu picks
 * the items and stores the member, and the button handlers then act on selectedPlayer, so they
 * need a member to have been stored.
 */
#include "game/matchmaking/squads/window/SquadMenuBehaviour.h"

#include "engine/content/Fields.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/social/friends/FriendsManager.h"
#include "game/social/players/PlayerInfo.h"

REGISTER_COMPONENT(SquadContextMenu);
REGISTER_COMPONENT(SquadMenuBehaviour);

void SquadMenuBehaviour::Describe(Fields& field)
{
    MenuBehaviour::Describe(field);
    field.Method(BIND(OnKickButton));
    field.Method(BIND(OnAddToFriends));
    field.Method(BIND(OnRemoveFromFriends));
    field.Method(BIND(ShowPlayerInfo));
}

void SquadMenuBehaviour::ShowContextMenu(SquadMember member)
{
    // Hiding everything first keeps items shown for the previous member from staying on.
    for (const char* item : {"KickButton", "ProfileInfoButton", "AddFriendButton", "RemoveFriendButton"})
        contextMenu->HideMenuItem(item);
    contextMenu->ShowMenuItem("ProfileInfoButton");
    // Only a captain sees the kick item, and not for himself. Without a member, the profile item
    // is the only one shown.
    if (member && SquadFacade::IsCaptain() && *member != *SquadFacade::MyPlayer())
        contextMenu->ShowMenuItem("KickButton");

    // The checks above still read the member, so it is moved from only here.
    selectedPlayer = std::move(member);
    MenuBehaviour::ShowContextMenu();
}

void SquadMenuBehaviour::OnKickButton()
{
    SquadFacade::KickPlayer(*selectedPlayer);
    contextMenu->HideContextMenu();
}

void SquadMenuBehaviour::OnAddToFriends()
{
    // Only the id and the name come from the squad's member. The other arguments are fixed values.
    const auto player = Tanks::Models::Player::Create(selectedPlayer->ID, selectedPlayer->NickName(), 0,
                                                      SocialPlatform::Undefined, "", 0, false, nullptr);
    FriendsManager::AddToFriends(*player, {}, {});
    contextMenu->HideContextMenu();
}

void SquadMenuBehaviour::OnRemoveFromFriends()
{
    FriendsManager::RemoveFromFriends(selectedPlayer->ID, {});
    contextMenu->HideContextMenu();
}

void SquadMenuBehaviour::ShowPlayerInfo()
{
    contextMenu->HideContextMenu();
    if (const Ref<PlayerInfo> info = PlayerInfo::Instance())
        info->Show(selectedPlayer->ID, selectedPlayer->NickName());
}
