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
    // Owners go by their records, not by their ids alone: a bot that comes in after the owner's removal may have his.
    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        if (unit && !device->IsOwner(*unit) && !device->IsFriend(unit) && weapon.TargetIsAccessible(unit.Get())) {
            target = unit.Get();
            return true;
        }
    }
    for (const auto& [viewId, other] : BattleController::allTurrets) {
        if (other && !device->HasOwnerOf(*other) && !device->IsFriend(*other) &&
            weapon.TargetIsAccessible(other.Get())) {
            target = other.Get();
            return true;
        }
    }
    return false;
}
