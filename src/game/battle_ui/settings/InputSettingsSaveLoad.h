/*
 * Declares a component whose getters answer from memory and whose setters also write to the
 * preferences. Something else that writes the same keys later is not noticed here.
 */
#pragma once

#include "game/Engine.h"

/// The stored settings of the joystick and the turret, by type. Setters write through.
class InputSettingsSaveLoad : public Component {
public:
    float TurretSensibility() const { return turretSensibility; }
    float SensetivityX() const { return sensetivityX; }
    float SensetivityY() const { return sensetivityY; }
    float DeadZoneX() const { return deadZoneX; }
    float DeadZoneY() const { return deadZoneY; }
    int TurretTypeIndex() const { return turretTypeIndex; }

    void SetTurretSensibility(float value);
    void SetSensetivityX(float value);
    void SetSensetivityY(float value);
    void SetDeadZoneX(float value);
    void SetDeadZoneY(float value);
    void SetTurretTypeIndex(int index);
    void ResetToDefault();

private:
    void OnWake() override;

    // The fields hold 0 until OnWake has read the preferences, so a getter called earlier returns
    // 0 and not the default.
    float turretSensibility = 0;
    float sensetivityX = 0;
    float sensetivityY = 0;
    float deadZoneX = 0;
    float deadZoneY = 0;
    int turretTypeIndex = 0;
};
