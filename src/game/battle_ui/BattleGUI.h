#pragma once

#include "game/Engine.h"

#include <string>

/// The root of the battle's interface.
class BattleGUI : public Component {
public:
    /// An empty text hides the status line.
    static void SetStatusText(const std::string& text);

    /// The statistics table or the settings.
    static bool IsWindowOnScreen();
    static void HideGunSight();
};
