#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <array>
#include <optional>
#include <string>

/// The buttons that the player can place, in the order in which they are stored.
NAMED_ENUM(LayoutButton, Fire, Zoom, Reload, Joystick, Bonus1, Bonus2, Bonus3, Punch);

inline constexpr int LAYOUT_BUTTON_COUNT = EnumNumber(LayoutButton::Punch) + 1;

/// A layout of the battle's buttons: their local positions and scales in the editor.
struct ButtonSettingsJSON {
    static constexpr const char* BTN_SETTINGS = "ButtonSettingsNewScale2340";
    static constexpr const char* DEF_BTN_SETTINGS = "DefaultButtonSettingsNewScale2340";

    /// Stores the layout, as the default or as the player's.
    static void ToJSON(const ButtonSettingsJSON& layout, bool isDefault);
    /// These give none for a layout that is missing or damaged.
    static std::optional<ButtonSettingsJSON> FromJson();
    static std::optional<ButtonSettingsJSON> DefaultSettings();
    static std::optional<ButtonSettingsJSON> Parse(std::string_view text);
    static bool CheckDefaultSettings();

    std::array<Vector3, LAYOUT_BUTTON_COUNT> positions{};
    std::array<Vector3, LAYOUT_BUTTON_COUNT> scales{};
};
