#pragma once

class TurretController;

/// The ways in which a turret's gun steers towards a target.
namespace AimingStates {

class AutoAimingState {
public:
    explicit AutoAimingState(TurretController& turretController) : turretController(turretController) {}
    virtual ~AutoAimingState() = default;

    virtual void AutoAim() = 0;

protected:
    TurretController& turretController;
};

/// Towards the locked target.
class FullAutoAimingState final : public AutoAimingState {
public:
    using AutoAimingState::AutoAimingState;
    void AutoAim() override;
};

/// Towards the unit's target point.
class DefaultAutoAimingState final : public AutoAimingState {
public:
    using AutoAimingState::AutoAimingState;
    void AutoAim() override;
};

class WithoutAutoAimingState final : public AutoAimingState {
public:
    using AutoAimingState::AutoAimingState;
    void AutoAim() override {}
};

} // namespace AimingStates
