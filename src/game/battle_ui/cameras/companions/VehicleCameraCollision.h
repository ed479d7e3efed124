#pragma once

#include "engine/physics/ContactListener.h"
#include "game/Engine.h"

class VehicleController;

namespace engine {
class Collider;
} // namespace engine

/// Hides the player's unit while the camera's trigger is inside it.
class VehicleCameraCollision : public Component, public ContactListener {
public:
    void OnTriggerEntered(Collider& other) override { ShowOwnerOf(other, false); }
    void OnTriggerExited(Collider& other) override { ShowOwnerOf(other, true); }

private:
    void OnWake() override;
    void OnMainTankAppeared();
    void ShowOwnerOf(const Collider& collider, bool visible);

    Ref<VehicleController> myVehicle;
};
