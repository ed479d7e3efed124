#pragma once

#include "game/Engine.h"

class SoldierController;
class WeaponKit;

/// Makes the model of a battle soldier's weapon below itself, and so is where he holds it while he aims.
class WeaponsSpawner : public Component {
public:
    void Describe(Fields& field) override;

    void AssignSoldierController(Ref<SoldierController> soldier) { soldierController = std::move(soldier); }

    /// None for some frames after the start. It is bound to the soldier a frame after it is made.
    const Ref<WeaponKit>& CurrentWeapon() const { return currentWeapon; }

    /// Replaces the model with that of the soldier's present decal.
    void GetWeapon() { GetWeapon_Async(); }

private:
    void OnStart() override { Arm(); }
    Task<> Arm();
    Task<> GetWeapon_Async();

    Ref<SoldierController> soldierController;
    Ref<WeaponKit> currentWeapon;
};
