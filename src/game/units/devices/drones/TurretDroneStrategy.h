#pragma once

#include "game/units/devices/drones/DroneStrategy.h"

class TurretTower;

/// Keeps an armed drone over the nearest enemy while its gun does the shooting. Without an enemy it stays put.
class TurretDroneStrategy : public DroneStrategy {
protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    Ref<TurretTower> weapon;
    int targetId = 0; ///< The last one sent, so that the same enemy is sent once.
};
