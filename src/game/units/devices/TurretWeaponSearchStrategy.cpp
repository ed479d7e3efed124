#include "game/units/devices/TurretWeaponSearchStrategy.h"

#include "game/battle/BattleController.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/devices/TurretTower.h"

bool TurretWeaponSearchStrategy::GetTarget(ITargetable*& target) const
{
    const Ref<BaseTurret>& device = weapon.Turret();
    if (!device)
        return false;
    for (const auto& [id, unit] : BattleController::allVehicles) {
        if (unit && id != device->OwnerID() && !device->IsFriend(unit) && weapon.TargetIsAccessible(unit.Get())) {
            target = unit.Get();
            return true;
        }
    }
    for (const auto& [id, other] : BattleController::allTurrets) {
        if (other && other->OwnerID() != device->OwnerID() && !device->IsFriend(*other) &&
            weapon.TargetIsAccessible(other.Get())) {
            target = other.Get();
            return true;
        }
    }
    return false;
}
