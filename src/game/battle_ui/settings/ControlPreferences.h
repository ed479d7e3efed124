#pragma once

#include "game/Engine.h"

/// The keys under which the settings of the controls are stored.
namespace ControlPreferences {

inline constexpr const char* TURRET_ROTATION_SENSITIVITY = "TurretRotationSensitivity";
inline constexpr const char* SENSITIVITY_X = "MoveJXSensibility";
inline constexpr const char* SENSITIVITY_Y = "MoveJYSensibility";
inline constexpr const char* DEAD_ZONE_X = "MoveJDeadZoneX";
inline constexpr const char* DEAD_ZONE_Y = "MoveJDeadZoneY";
/// An integer: 0 for a floating joystick, anything else for a fixed one.
inline constexpr const char* CONTROL_TYPE = "TurretControlType";

inline constexpr float DEFAULT_TURRET_SENSITIVITY = 0.5f;

// What the settings show and reset to. Until they have stored something, the joystick has values of its own.
inline constexpr float PAGE_SENSITIVITY = 0.5f;
inline constexpr float PAGE_DEAD_ZONE_X = 0.07f;
inline constexpr float PAGE_DEAD_ZONE_Y = 0.3f;

} // namespace ControlPreferences
