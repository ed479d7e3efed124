#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"
#include "game/battle/PlayerStat.h"

class StatTableRow;

namespace engine {
class Label;
}

/// The table of all players' results, with the respawn countdown and the ways out of the battle.
class StatTable : public Component {
public:
    NAMED_ENUM(TableState, AfterDeath, Quit, BattleEnd, ExitWaiting, None);

    static void Show(const PlayerStats& statistics, int ownId, TableState state);
    static void Hide();
    static void Refresh(const PlayerStats& statistics, int ownId);

    static bool OnScreen() { return instance && instance->onScreen; }
    /// The rows are slid out, and the player watches the battle.
    static bool IsHideRight() { return instance && instance->isHideRight; }
    static TableState State() { return instance ? instance->state : TableState::None; }
    static bool IsQuitPartActive();
    static bool IsExitCountdownActive();

    /// The player's place, and whether he had anybody to play against. The final report sends both.
    static int MyVehicleRank() { return myVehicleRank; }
    static void SetMyVehicleRank(int rank) { myVehicleRank = rank; }
    static bool IsEnoughPlayers() { return isEnoughPlayers; }
    static void SetIsEnoughPlayers(bool value) { isEnoughPlayers = value; }

    /// Raised when the respawn countdown ends.
    static inline Event<> OnStopTimer;

    static Ref<StatTable> Instance() { return instance; }
    const std::vector<Ref<StatTableRow>>& FriendRows() const;
    const std::vector<Ref<StatTableRow>>& EnemyRows() const;
    void OnExitToHangarClick();

    Ref<Label> VehInViewName;

private:
    static inline Ref<StatTable> instance;
    static inline int myVehicleRank = 0;
    static inline bool isEnoughPlayers = false;

    bool isHideRight = false;
    bool onScreen = false;
    TableState state = TableState::None;
};
