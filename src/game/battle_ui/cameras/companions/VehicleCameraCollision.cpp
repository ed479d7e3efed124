/*
 * Changes the visibility of the player's unit when the trigger meets one of its colliders. Until
 * the main tank appears there is no unit, and contacts do nothing.
 */
#include "game/battle_ui/cameras/companions/VehicleCameraCollision.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(VehicleCameraCollision);

void VehicleCameraCollision::OnWake()
{
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
}

void VehicleCameraCollision::OnMainTankAppeared()
{
    myVehicle = BattleController::MyVehicle();
}

void VehicleCameraCollision::ShowOwnerOf(const Collider& collider, bool visible)
{
    const Ref<SceneObject> parent = collider.Object().Parent();
    // The collider must sit directly under the unit's object or its turret. Leaving the trigger
    // shows the unit only if it is available.
    if (myVehicle && parent && (parent.Get() == &myVehicle->Object() || parent == myVehicle->Turret()))
        myVehicle->SetIsVisible(visible && myVehicle->IsAvailable());
}
