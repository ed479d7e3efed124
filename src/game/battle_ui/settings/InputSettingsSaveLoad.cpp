/*
 * Keeps the joystick and turret settings both in memory and in the preferences. They are read once
 * on waking, and after that each setter changes the field and the stored value together, so the
 * getters need no further read.
 */
#include "game/battle_ui/settings/InputSettingsSaveLoad.h"

#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "game/battle_ui/settings/ControlPreferences.h"

using namespace ControlPreferences;

REGISTER_COMPONENT(InputSettingsSaveLoad);

namespace {

/// Not the key that the camera goes by.
constexpr const char* TURRET_SENSIBILITY = "TurretSensibility";

} // namespace

void InputSettingsSaveLoad::OnWake()
{
    // A key that was never stored gives the page's default, and reading it does not store that
    // default.
    turretSensibility = Preferences::GetFloat(TURRET_SENSIBILITY, DEFAULT_TURRET_SENSITIVITY);
    sensetivityX = Preferences::GetFloat(SENSITIVITY_X, PAGE_SENSITIVITY);
    sensetivityY = Preferences::GetFloat(SENSITIVITY_Y, PAGE_SENSITIVITY);
    deadZoneX = Preferences::GetFloat(DEAD_ZONE_X, PAGE_DEAD_ZONE_X);
    deadZoneY = Preferences::GetFloat(DEAD_ZONE_Y, PAGE_DEAD_ZONE_Y);
    turretTypeIndex = Preferences::GetInt(CONTROL_TYPE);
}

void InputSettingsSaveLoad::SetTurretSensibility(float value)
{
    // The assignment is itself the argument, so the field and the store get the same value. The
    // value is neither clamped nor checked.
    Preferences::SetFloat(TURRET_SENSIBILITY, turretSensibility = value);
}

void InputSettingsSaveLoad::SetSensetivityX(float value)
{
    Preferences::SetFloat(SENSITIVITY_X, sensetivityX = value);
}

void InputSettingsSaveLoad::SetSensetivityY(float value)
{
    Preferences::SetFloat(SENSITIVITY_Y, sensetivityY = value);
}

void InputSettingsSaveLoad::SetDeadZoneX(float value)
{
    Preferences::SetFloat(DEAD_ZONE_X, deadZoneX = value);
}

void InputSettingsSaveLoad::SetDeadZoneY(float value)
{
    Preferences::SetFloat(DEAD_ZONE_Y, deadZoneY = value);
}

void InputSettingsSaveLoad::SetTurretTypeIndex(int index)
{
    Preferences::SetInt(CONTROL_TYPE, turretTypeIndex = index);
}

// Goes through the setters, so the defaults are written out as well. Afterwards every key exists,
// and readers with fallback values of their own get these instead.
void InputSettingsSaveLoad::ResetToDefault()
{
    SetTurretSensibility(DEFAULT_TURRET_SENSITIVITY);
    SetSensetivityX(PAGE_SENSITIVITY);
    SetSensetivityY(PAGE_SENSITIVITY);
    SetDeadZoneX(PAGE_DEAD_ZONE_X);
    SetDeadZoneY(PAGE_DEAD_ZONE_Y);
    SetTurretTypeIndex(0);
}
