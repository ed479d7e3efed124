#pragma once

#include "game/units/devices/drones/DroneStrategy.h"

class ExplosiveDrone;

/// Flies at the nearest enemy and blows up once close enough: at nine tenths of the template's distance.
class ExplosiveDroneStrategy : public DroneStrategy {
public:
    void Describe(Fields& field) override;

    bool IsTargetNear() const;

protected:
    void OnWake() override;
    void OnUpdate() override;
    /// On the owner's copy: blows the drone up when its target is near.
    void ExplodeIfNear();

    float percentOfDistanceToExplode = 0.9f;
    float sqrDistanceToTarget = 1;
    Ref<ExplosiveDrone> explosive;
};

/// A hovering mine: it waits until an enemy comes within its activation distance in plain sight, then chases him.
class ExplosiveDroneStrategyMine : public ExplosiveDroneStrategy {
public:
    static constexpr const char* RPC_ACTIVATE = "ActivateDrone";

    void Describe(Fields& field) override;

    void ActivateDrone() { isActivated = true; }
    bool IsActivated() const { return isActivated; }

protected:
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    bool SeesNear(const ITargetable& enemy) const;

    float distanceToActivate = 10;
    float sqrDistanceToActivate = 100;
    bool isActivated = false;
    bool firstFrame = true;
};
