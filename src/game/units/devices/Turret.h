#pragma once

#include "game/units/devices/BaseTurret.h"

class TurretTower;

/// A gun put down or thrown by a soldier. It sits on the ground and its tower does the rest.
class Turret : public BaseTurret {
public:
    void Describe(Fields& field) override;

    /// Sets the tower's rate of fire and damage from the consumable's effects: shared with the armed drone.
    static void ApplyTowerParameter(TurretTower& tower, const VehicleEffect& effect);
    /// Stands it on the ground below it, upright to the slope, if there is ground within 20 m.
    void PutCorrectly();

protected:
    void OnWake() override;
    void ApplyParameter(const VehicleEffect& effect) override;

private:
    Ref<TurretTower> weapon;
};
