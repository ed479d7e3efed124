/*
 * Forces a respawn of this client's own unit when a part of it other than a weapon enters the
 * trigger.
 */
#include "game/battle/map/TankUnderground.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/units/core/VehicleController.h"
#include "game/units/kits/WeaponKit.h"

REGISTER_COMPONENT(TankUnderground);

void TankUnderground::OnTriggerEntered(Collider& other)
{
    const Ref<VehicleController> unit = other.Object().GetInParents<VehicleController>();
    if (!unit || !unit->IsMine() || other.Object().GetInParents<WeaponKit>())
        return;

    // Availability is read before the respawn and put back after it, so MakeRespawn cannot change
    // it.
    const bool wasAvailable = unit->IsAvailable();
    unit->MakeRespawn(/*forced=*/true, /*restoreLife=*/false, /*firstTime=*/false);
    unit->SetIsAvailable(wasAvailable);
}
