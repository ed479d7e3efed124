#pragma once

#include "game/Engine.h"

class VehicleController;

/// The places where units appear on a map, in one battle mode.
class SpawnPoints : public Component {
public:
    /// Those of the running battle's mode.
    static Ref<SpawnPoints> Instance() { return instance; }

    /// A free place for the unit, on the ground.
    Vector3 GetRandomPoint(const VehicleController& unit, int teamId, bool forcedRespawn);

    /// Where the unit stands on the ground below `target`, or below itself.
    Vector3 GetCorrectPosition(const VehicleController& unit, Ref<SceneObject> target = nullptr) const;

private:
    static inline Ref<SpawnPoints> instance;
};
