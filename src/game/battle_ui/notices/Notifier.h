#pragma once

#include "game/Engine.h"
#include "game/battle/BonusType.h"

#include <string>

/// The short notices in the middle of the battle's screen.
class Notifier : public Component {
public:
    static void ShowBonus(BonusType type, int amount);
    static void ShowBonus_OnMySideAtk(const std::string& victimName);
    static void ShowBonus_OnMySideAssistAtk(const std::string& victimName);
    static void ShowBonus_Extrakill(BonusType type);
};
