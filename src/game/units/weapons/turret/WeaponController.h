#pragma once

#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/turret/TurretController.h"

/// A turret's gun in a soldier's hands. It turns and reloads, but never fires.
class WeaponController : public TurretController {
public:
    WeaponController(VehicleController& unit, Ref<ClipPlayer> animation)
        : TurretController(unit, std::move(animation)), soldier(vehicle.As<SoldierController>())
    {
    }

    bool Fire() override { return false; }

    /// None if the unit is of another kind.
    const Ref<SoldierController>& Soldier() const { return soldier; }

private:
    Ref<SoldierController> soldier;
};
