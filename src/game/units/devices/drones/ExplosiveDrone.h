#pragma once

#include "engine/scene/Layers.h"
#include "game/units/devices/drones/Drone.h"

#include <optional>

/// A drone that blows up at the end of its life, whatever ends it: near its target, shot down, or out of time.
class ExplosiveDrone : public Drone {
public:
    void Describe(Fields& field) override;

    float getDistanceToTarget() const { return distanceToTarget; }
    /// Hits each unit and each device in reach once. Only the owner's copy does it, and only once.
    void Explode();
    /// In reach, and nothing of the scenery between.
    bool CheckVictimAvailability(Vector3 point) const;

protected:
    void ApplyParameters() override;
    float GetNewHeight() override;
    void OnDestroyed() override;

private:
    void ExplodeLandMine(Collider& collider);
    void ExplodeTurret(BaseTurret& device, const Collider& collider);
    void ExplodePlayer(const Ref<VehicleController>& unit);

    LayerMask vehCheckMask;
    float distanceToTarget = 1;
    float sqrRadius = 0;
    bool isExloded = false;
    std::optional<IPathGraph::Node> _spawnNode;
};
