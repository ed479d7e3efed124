#pragma once

#include "game/Engine.h"

#include <memory>

class VehicleController;

namespace AimingStates {
class AutoAimingState;
} // namespace AimingStates

/// A gun's help with aiming: the state that steers, and the axis of the touch controls that it steers through.
class AutoAiming : public Tracked {
public:
    using StatePointer = std::shared_ptr<AimingStates::AutoAimingState>;

    static constexpr const char* AUTO_AIMING_AXIS = "AutoAimingAxis";

    /// Only the player's own unit is helped, and not while a mouse turns the camera.
    static bool IsOfferedTo(const VehicleController& unit);

    /// In between, every reading of the input gets `autoAimingAxisValue`.
    void ConnectAxis();
    void DisconnectAxis();

    float autoAimingAxisValue = 0;

    // A firearm leaves them all empty.
    StatePointer defaultAutoAimingState;
    StatePointer fullAutoAimingState;
    StatePointer withoutAutoAimingState;
    StatePointer currentAimingState;
    StatePointer onStartAimingState;

private:
    void WriteAxis();
};
