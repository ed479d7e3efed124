#pragma once

#include "game/units/devices/drones/Drone.h"

class TurretTower;

/// A drone with a gun, which hovers over the nearest enemy and fires as a turret does.
class TurretDrone : public Drone {
public:
    void Describe(Fields& field) override;

    const Ref<TurretTower>& GetWeapon() const { return weapon; }

protected:
    void OnWake() override;
    void OnUpdate() override;
    void ApplyParameter(const VehicleEffect& effect) override;

private:
    Ref<TurretTower> weapon;
};
