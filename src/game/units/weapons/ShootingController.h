#pragma once

#include "game/Engine.h"
#include "game/core/events/EventId.h"
#include "game/units/weapons/ShootingStates.h"

class VehicleController;
struct EventInfo_II;

/// Turns a unit's trigger into bursts. The gun repeats the shots by itself, on every client.
class ShootingController : public Component, public ShootingStateMachine::IStateMachineSlave {
public:
    using Machine = ShootingStateMachine::StateMachine<ShootingStates, Shooting::ShootState>;

    ShootingController();

    /// It does nothing until it is given a state.
    Machine& ShootingStateMachine() { return shootingStateMachine; }
    const Ref<VehicleController>& CurrentCreature() const { return currentCreature; }

    bool FirePrimaryBtn() const;
    bool FirePrimaryBtnDown() const;
    bool DoubleTap() const;
    bool PunchBtn() const;

    /// These three act only on the owner.
    void Shoot();
    void StopFire();
    void Punch();

private:
    void OnWake() override;
    void OnUpdate() override { shootingStateMachine.Update(); }
    void Announce(EventId toOthers, EventId locally) const;
    void DeathHandler(const EventInfo_II& kill);

    Machine shootingStateMachine;
    Ref<VehicleController> currentCreature;
};
