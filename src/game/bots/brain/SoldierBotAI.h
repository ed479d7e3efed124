#pragma once

#include "game/Engine.h"

#include <optional>

/// The brain of a bot soldier.
class SoldierBotAI : public Component {
public:
    float BotXAxisControl() const { return botXAxisControl; }
    float BotYAxisControl() const { return botYAxisControl; }
    float BotTurretAxisControl() const { return botTurretAxisControl; }

    /// Where its aiming behaviour aims; nothing until it has one.
    std::optional<Vector3> CurrentAimingPoint() const;

private:
    float botXAxisControl = 0;
    float botYAxisControl = 0;
    float botTurretAxisControl = 0;
};
