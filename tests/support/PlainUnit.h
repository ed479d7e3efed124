#pragma once

#include "game/units/core/VehicleController.h"

/// The least that a kind of unit has to be: it stands still and has no gun.
class PlainUnit : public VehicleController {
public:
    Vector3 AimPoint() const override { return WeaponPosition(); }
    Vector3 CritAimPoint() const override { return WeaponPosition(); }
    Ref<SceneObject> ShotPoint() const override { return &Object(); }
    float RotationSpeed() const override { return 0; }
    float ZoomRotationSpeed() const override { return 0; }
    void MovePlayer() override {}
    void MoveClone() override {}
    void Punch() override {}
    void ResetGunPosition() override {}
    void Shoot(int, int, Vector3, Vector3, int, bool, Ref<Collider>) override {}

    bool IsCrashing() const override { return isCrashing; }

    bool isCrashing = false;

private:
    void OnAimingStatusChange(bool) override {}
};
