/*
 * Declares the menu of a member's row, which other code reaches through Instance.
 */
#pragma once

#include "game/matchmaking/squads/room/PhotonPlayerModel.h"
#include "game/social/menus/MenuBehaviour.h"
#include "game/ui/menus/ContextMenu.h"

// Adds only a type of its own, which is registered as a component.
class SquadContextMenu : public ContextMenu {};

/// The menu of a member's row.
class SquadMenuBehaviour : public MenuBehaviour {
public:
    static Ref<SquadMenuBehaviour> Instance() { return instance; }

    void Describe(Fields& field) override;
    void ShowContextMenu(SquadMember member);

private:
    void OnWake() override
    {
        MenuBehaviour::OnWake();
        instance = this;
    }
    void OnKickButton();
    void OnAddToFriends();
    void OnRemoveFromFriends();
    void ShowPlayerInfo();

    // Empty until a menu wakes, and a menu that wakes later replaces it.
    static inline Ref<SquadMenuBehaviour> instance;

    SquadMember selectedPlayer;
};
