#pragma once

#include "game/Engine.h"

struct EventInfo_II;

/// The base of a unit's death sequence. It announces that the sequence is done when the player's unit is killed.
class CrashableVehicleBase : public Component {
protected:
    void OnWake() override;
    virtual void OnTankKilled(const EventInfo_II& kill);
};

/// A soldier leaves no wreck, so he adds nothing to the sequence.
class MortalSoldier : public CrashableVehicleBase {};
