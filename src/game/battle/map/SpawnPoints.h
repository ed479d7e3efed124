#pragma once

#include "game/Engine.h"

#include <vector>

class VehicleController;
struct EventInfo_I;
struct EventInfo_II;

/// The places where units appear on a map, in one battle mode. The master picks free ones, for the other players too.
///
/// A map has two of these, whose names end in "_T" (teams) and "_D" (deathmatch). The points are the children of their
/// children "0" and "1".
class SpawnPoints : public Component {
public:
    struct Point {
        Ref<SceneObject> transform;
        float pointsUsageTime = 0; ///< When this client last handed it out.
    };

    static constexpr float CHECK_SPHERE_RADIUS = 4;
    static constexpr float BLOCKING_POINT_TIME = 10;
    static constexpr int NO_POINT = -1;

    /// Those of the running battle's mode.
    static Ref<SpawnPoints> Instance() { return instance; }

    /// By team; in deathmatch everybody uses the first list.
    static const std::vector<std::vector<Point>>& PointsList() { return pointsList; }

    /// Throws for a team that has no points.
    Ref<SceneObject> GetRandomPoint(int vehicleId, int teamId, bool forcedRespawn);

    /// A free place for the unit, on the ground.
    Vector3 GetRandomPoint(const VehicleController& unit, int teamId, bool forcedRespawn);

    /// Where the unit stands on the ground below `target`, or below itself. Zero without a unit.
    Vector3 GetCorrectPosition(const Ref<VehicleController>& unit, Ref<SceneObject> target = nullptr) const;
    Vector3 GetCorrectPosition(const VehicleController& unit, Ref<SceneObject> target = nullptr) const;

    /// An index to send to that player; `NO_POINT` for a bot, for a player without a unit, and if none is free.
    int GetFreePoint(int playerId);

    /// If none is free, the one that was handed out longest ago.
    int GetFreePointLocal(int playerId, int teamId);

    /// Whether no unit is near.
    static bool CheckPointAccessibility(Vector3 position);

private:
    void OnWake() override;
    void OnDestroy() override;

    void CollectPoints();
    static int DrawFreePoint(int teamId);
    int TakeAnsweredPoint(int playerId, int teamId);

    void OnTankKilled(const EventInfo_II& kill);
    void OnTeamWin();
    void OnSpawnPointResponse(const EventInfo_I& answer);
    void SendPointTo(int playerId);

    static inline Ref<SpawnPoints> instance;
    static std::vector<std::vector<Point>> pointsList;
    static inline int checkLayerMask = 0;
    static inline int pointId = NO_POINT; ///< The master's last answer, until it is used.

    bool didSpawnForTutorial = false;
};
