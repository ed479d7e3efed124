/*
 * Turns the friendship item of a player's menu between adding and removing, and decides whether a
 * message can be offered beside it. That choice depends on the active page and, within the chat,
 * on the current room.
 */
#include "game/social/menus/PlayerContextMenu.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatManager.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/menus/ContextMenuItem.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>

REGISTER_COMPONENT(PlayerContextMenu);

namespace {

constexpr const char* SCORES_ANIMATION_PAGE = "ScoresAnimation";
constexpr const char* CHAT_PAGE = "Chat";

bool IsInFriendsRoom()
{
    const Ref<ChatManager> manager = ChatManager::Instance();
    const std::optional<ChatRoom> room =
        manager && manager->Controller() ? manager->Controller()->CurrentRoom() : std::nullopt;
    // An empty optional equals neither room, so without a manager or controller the answer is
    // false.
    return room == ChatRoom::Friends || room == ChatRoom::Friend;
}

} // namespace

void PlayerContextMenu::ToggleAddToFriendsBtnState(AddToFriendsBtnStates state)
{
    const auto item =
        std::ranges::find(menuItems, std::string_view(FRIEND_ITEM),
                          [](const Ref<ContextMenuItem>& entry) -> std::string_view { return entry->Object().Name(); });
    // A menu without the friendship item is left wholly untouched, its message item included.
    if (item == menuItems.end())
        return;
    const bool removes = state == AddToFriendsBtnStates::removeFromFriends;
    // One key serves as both the label object's name and the localised text.
    const char* key = removes ? "lblRemoveFromFriends" : "lblAddToFriends";
    (*item)->textMesh->Object().SetName(key);
    (*item)->uiItem->SetClickMethod(removes ? "OnRemoveFromFriends" : "OnAddToFriends");
    (*item)->textMesh->SetText(Localizer::GetText(key));

    const std::string page = GUIPager::ActivePageName();
    if (page == SCORES_ANIMATION_PAGE)
        return;
    // Someone who can be removed gets the item everywhere but in the chat's friends rooms; someone
    // who can be added gets it only on the chat page.
    const bool showsMessage = removes ? !(page == CHAT_PAGE && IsInFriendsRoom()) : page == CHAT_PAGE;
    if (showsMessage)
        ShowMenuItem("SendMessage");
    else
        HideMenuItem("SendMessage");
}

void PlayerContextMenu::SetAddRemoveFriendsLabel(bool removeFromFriends)
{
    ToggleAddToFriendsBtnState(removeFromFriends ? AddToFriendsBtnStates::removeFromFriends
                                                 : AddToFriendsBtnStates::addToFriends);
}
