#pragma once

#include "game/core/StateMachine.h"

class ShootingController;

NAMED_ENUM(ShootingStates, noShoot, manual, automatic);

/// What pulls a unit's trigger.
namespace Shooting {

/// Entering and leaving change nothing: a burst outlasts its state, and a state remembers its trigger.
class ShootState : public ShootingStateMachine::State<ShootingController> {
public:
    using State::State;

    void BeforeStateChange() override {}
    void OnStateChanged() override {}

protected:
    /// Starts a burst when the trigger is pulled, and ends it when it is let go.
    void FollowTrigger(bool isPulled);

private:
    bool buttonPressed = false;
};

class NoShootState final : public ShootState {
public:
    using ShootState::ShootState;
    void Update() override {}
};

/// The fire button. Only in this state does the punch button work.
class ManualShootState final : public ShootState {
public:
    using ShootState::ShootState;
    void Update() override;
};

/// A target under the sight, or the fire button.
class AutomaticShootingState final : public ShootState {
public:
    using ShootState::ShootState;
    void Update() override;
};

} // namespace Shooting
