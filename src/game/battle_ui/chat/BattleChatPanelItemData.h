#pragma once

#include "game/Engine.h"

#include <string>

class VehicleController;
struct EventInfo_U;

/// A quick-chat command or a kill, as a line or a bubble shows it.
struct BattleChatPanelItemData {
    /// These two are stamped with the present time.
    static BattleChatPanelItemData OfCommand(const EventInfo_U& command);
    static BattleChatPanelItemData OfKill(int killerId, int victimId, int shellType);

    bool IsLive() const;
    std::string Country() const;
    std::string PlayerNickname() const;
    std::string Message() const;

    int photonPlayerId = 0; ///< The sender, or the killer.
    int messageId = 0;      ///< The command, or the victim.
    double showingTime = 0;
    bool isNecrolog = false;
    int whatKilledme = -1; ///< A `ShellType`.
    Ref<VehicleController> veh;
};
