/*
 * Derives an engine state and a rotation state from pairs of old and new speeds, and sends an
 * event when a state differs from the last one. `Init` must come first, because the events carry
 * the unit's player id. It also resets both states to `None`, so the next real state is announced
 * even if it equals the one before.
 */
#include "game/units/engine_sound/VehicleStateDispatcher.h"

#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

#include <cmath>

namespace {

bool IsStationary(float oldSpeed, float newSpeed)
{
    constexpr float NEARLY_ZERO = 1e-6f;
    return std::abs(oldSpeed) < NEARLY_ZERO && std::abs(newSpeed) < NEARLY_ZERO;
}

// For the negative direction, negate both speeds.

bool Gains(float oldSpeed, float newSpeed)
{
    // A start from 0 counts as a gain in the direction of the new speed.
    return oldSpeed >= 0 && newSpeed > oldSpeed;
}

bool Brakes(float oldSpeed, float newSpeed)
{
    // Coming to rest at 0 is still braking. A change of sign, such as 3 to -1, is neither a gain
    // nor braking in either direction, so the last state stays.
    return newSpeed >= 0 && newSpeed < oldSpeed;
}

} // namespace

void VehicleStateDispatcher::Init(Ref<VehicleController> unit)
{
    vehicleController = std::move(unit);
    lastEngineState = EngineState::None;
    lastRotationState = VehicleRotationState::None;
}

void VehicleStateDispatcher::RegisterMovement(float oldSpeed, float newSpeed, float step)
{
    const bool isSteady = std::abs(newSpeed - oldSpeed) < step;
    if (IsStationary(oldSpeed, newSpeed)) {
        SetEngineState(EngineState::Idle);
        if (isSteady)
            return;
    }

    // With a step of 0.5, 2 to 2.1 is Movement, 2 to 3 is ForwardAcceleration and 3 to 2 is
    // ForwardBrake. A small loss such as 3 to 2.9 matches no branch and keeps the last state.
    if (Gains(oldSpeed, newSpeed))
        SetEngineState(isSteady ? EngineState::Movement : EngineState::ForwardAcceleration);
    else if (Gains(-oldSpeed, -newSpeed))
        SetEngineState(isSteady ? EngineState::ReverseMovement : EngineState::BackwardAcceleration);
    else if (!isSteady && Brakes(oldSpeed, newSpeed))
        SetEngineState(EngineState::ForwardBrake);
    else if (!isSteady && Brakes(-oldSpeed, -newSpeed))
        SetEngineState(EngineState::BackwardBrake);
}

void VehicleStateDispatcher::RegisterRotation(float oldSpeed, float newSpeed)
{
    // A turn that slows down matches none of these tests and keeps its direction until both speeds
    // are about 0.
    if (IsStationary(oldSpeed, newSpeed))
        SetRotationState(VehicleRotationState::Idle);
    if (Gains(oldSpeed, newSpeed))
        SetRotationState(VehicleRotationState::Right);
    if (Gains(-oldSpeed, -newSpeed))
        SetRotationState(VehicleRotationState::Left);
}

void VehicleStateDispatcher::SetEngineState(EngineState state)
{
    if (state != lastEngineState)
        Dispatcher::Send(EventId::EngineStateChanged, EventInfo_II(vehicleController->PlayerId(), EnumNumber(state)));
    lastEngineState = state;
}

void VehicleStateDispatcher::SetRotationState(VehicleRotationState state)
{
    if (state != lastRotationState) {
        Dispatcher::Send(EventId::VehicleRotationStateChanged,
                         EventInfo_II(vehicleController->PlayerId(), EnumNumber(state)));
    }
    lastRotationState = state;
}
