#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"
#include "game/units/visuals/EngineState.h"

class VehicleController;

NAMED_ENUM(VehicleRotationState, None, Idle, Left, Right);

/// Tells from the changes of a unit's speeds what its engine does, and announces each new state to this client.
class VehicleStateDispatcher {
public:
    void Init(Ref<VehicleController> unit);

    /// A change of less than `step` counts as steady.
    void RegisterMovement(float oldSpeed, float newSpeed, float step);
    void RegisterRotation(float oldSpeed, float newSpeed);

    void SetEngineState(EngineState state);
    void SetRotationState(VehicleRotationState state);

private:
    Ref<VehicleController> vehicleController;
    EngineState lastEngineState = EngineState::None;
    VehicleRotationState lastRotationState = VehicleRotationState::None;
};
