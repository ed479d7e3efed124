#pragma once

#include "engine/input/PlayerControls.h"
#include "engine/value/Value.h"
#include "game/Engine.h"

#include <map>

namespace Http {

/// Measures how much of a battle is played with each kind of controller.
class ControllerUsage : public Tracked {
public:
    void Start();
    /// The shares of the time since `Start`, by the kind's name; kinds that were never used are left out.
    Value Stop();

private:
    void Activate(ControllerKind kind);

    std::map<ControllerKind, double> activeTime;
    std::optional<ControllerKind> active;
    double activeSince = 0;
    double startTime = 0;
};

} // namespace Http
