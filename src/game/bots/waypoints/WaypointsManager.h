#pragma once

#include "engine/base/Geometry.h"
#include "game/Engine.h"

#include <vector>

class InfluenceMap;

namespace engine {
class Collider;
} // namespace engine

/// The points of a map that bots can walk to, sampled from the navigation mesh as the scene starts.
class WaypointsManager : public Component {
public:
    static constexpr int MIN_VALID_POINTS_COUNT = 100;

    void Describe(Fields& field) override;

    static Ref<WaypointsManager> Instance() { return instance; }
    /// Whether there are enough points to choose from.
    static bool Inited() { return instance && instance->inited; }

    /// Three largest floats if none is near.
    static Vector3 GetClosestPoint(Vector3 position);

    /// Without enough points it searches the mesh itself, and at last takes a spawn point of the team.
    static Vector3 FindRandomPointNearPosition(Vector3 position, int radius, int teamId, bool haveTarget);

    // These three give the zero vector for "no point". Bots do walk there, so a map's origin must be walkable.
    static Vector3 FindEnemyTeamClosestPoint(int teamId);
    Vector3 GetRandomClosePosition(Vector3 position, float radius) const;
    Vector3 GetTeamClosePosition(int teamId, Vector3 position, float radius) const;

    const std::vector<Vector3>& ValidPositions() const { return validPositions; }

private:
    class PointGrid;

    void OnStart() override;
    void CalculateValidPositions();
    void CalculateStep(const Bounds& bounds, float y, PointGrid& kept);
    void DrawPoints() const;
    float InfluenceAt(Vector3 point) const;

    static inline Ref<WaypointsManager> instance;

    bool complexTerrain = false; ///< Sample at several heights.
    bool debugMode = false;
    float maxDistance = 2; ///< From a point of the grid to the mesh.
    float stepSize = 2;
    Ref<Collider> navMeshCollider; ///< Its bounds are sampled.

    bool inited = false;
    std::vector<Vector3> validPositions;
    Ref<InfluenceMap> map;
};
