#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"
#include "game/core/events/EventId.h"

class VehicleController;
struct EventInfo_II;

NAMED_ENUM(ShootingStates, noShoot, manual, automatic);

/// Turns a unit's trigger into bursts.
class ShootingController : public Component {
public:
    /// Chooses the state of its machine, which does nothing until then.
    void SetState(ShootingStates value) { state = value; }

    /// Only on the owner: they start and end a burst on every client.
    void Shoot();
    void StopFire();

private:
    void OnWake() override;
    void OnUpdate() override;
    void Announce(EventId toOthers, EventId locally) const;
    void DeathHandler(const EventInfo_II& kill);

    Ref<VehicleController> currentCreature;
    ShootingStates state = ShootingStates::noShoot;
    bool buttonPressed = false;
};
