#pragma once

#include "game/Engine.h"

/// The settings window of a battle.
class BattleSettings : public Component {
public:
    static bool OnScreen();
    static void SetActive(bool open);
};
