#pragma once

#include "engine/base/Enum.h"
#include "game/ui/menus/ContextMenu.h"

NAMED_ENUM(AddToFriendsBtnStates, addToFriends, removeFromFriends);

/// The menu that opens over a player: its friendship item turns between adding and removing.
class PlayerContextMenu : public ContextMenu {
public:
    static constexpr const char* FRIEND_ITEM = "AddRemoveFriends";

    void ToggleAddToFriendsBtnState(AddToFriendsBtnStates state);
    void SetAddRemoveFriendsLabel(bool removeFromFriends);
};
