#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

class RadarPoint;
struct EventInfo_I;
struct EventInfo_II;
struct EventInfo_III;
struct EventInfo_U;

namespace engine {
class Sprite;
} // namespace engine

/// A disc around the player's unit that turns with it, with a point for every other unit in range.
class RadarController : public Component {
public:
    /// The radar's radius, in interface units.
    static float MaxPointDistance() { return instance->maxPointDistance; }
    /// Interface units to the metre.
    static float DisplayRatio() { return instance->maxPointDistance / instance->maxVisibleDistance; }
    static float MinVisibleDistance() { return instance->minVisibleDistance; }
    static float MinHeightDelta() { return instance->minHeightDelta; }
    static float MaxHeightDelta() { return instance->maxHeightDelta; }

    void Describe(Fields& field) override;
    Ref<RadarPoint> GetItem(int playerId) const { return radarPoints.GetOr(playerId); }

private:
    void OnWake() override;
    void OnTankJoinedBattle(const EventInfo_I& player);
    void OnTankLeftTheGame(const EventInfo_I& player);
    void OnTankAvailabilityChanged(const EventInfo_II& change);
    void OnSecondaryWeaponUsed(const EventInfo_III& use);
    void OnBattleChatCommand(const EventInfo_U& command);

    static inline Ref<RadarController> instance;

    Ref<Sprite> sprRadarScreen;
    Ref<RadarPoint> radarPointPrefab;
    float maxVisibleDistance = 100;
    float minVisibleDistance = 0;
    float minHeightDelta = 0;
    float maxHeightDelta = 0;

    OrderedMap<int, Ref<RadarPoint>> radarPoints;
    float maxPointDistance = 0;
};
