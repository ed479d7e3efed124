/*
 * Samples the walkable surface inside a collider's volume once at start, and answers requests for
 * random or nearby points from the stored list. PointGrid thins the samples out while they are
 * gathered. If there are enough points and the teams have sides, an influence map is added, whose
 * sign tells whose ground a point lies on. Searches that find nothing give the zero vector, which
 * GetTeamClosePosition takes as a signal to search again without regard to sides.
 */
#include "game/bots/waypoints/WaypointsManager.h"

#include "engine/content/Fields.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugLines.h"
#include "game/battle/map/SpawnPoints.h"
#include "game/bots/BotDispatcher.h"
#include "game/bots/influence/InfluenceMap.h"
#include "game/core/tools/Chance.h"
#include "game/startup/GameData.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>

REGISTER_COMPONENT(WaypointsManager);

namespace {

// Up to this distance from 0 on either side, GetTeamClosePosition accepts a point for both teams.
constexpr float NEUTRAL_INFLUENCE = 0.1f;

std::optional<Vector3> NearestWalkable(Vector3 point, float maxDistance)
{
    return Navigation::NearestPoint(point, maxDistance, Navigation::AreaMask("Walkable"));
}

// Decides both whether the influence map is made and whether FindRandomPointNearPosition uses it.
// The two must agree, because InfluenceAt needs the map.
bool TeamsHaveSides()
{
    return GameData::IsGame(Game::Halvering) && GameData::IsTeamMode();
}

bool IsSideOf(int teamId, float influence)
{
    // Team 0 holds zero and below, and any other team what is above: an influence of 0.3 is on the
    // side of team 1, and 0 on that of team 0.
    return (teamId == 0) == (influence <= 0);
}

/// Each point that fits is as likely as any other.
Vector3 DrawPoint(const std::vector<Vector3>& points, const auto& fits)
{
    const int count = static_cast<int>(std::ranges::count_if(points, fits));
    if (count == 0)
        return {};
    int toSkip = MiscToolsCommon::random().Range(0, count);
    // The counter goes down only at points that fit, because && stops before it at the others. A
    // draw of 2 therefore passes over two fitting points and gives the third. The test must answer
    // alike in both passes, or the search could run off the end.
    return *std::ranges::find_if(points, [&](Vector3 point) { return fits(point) && toSkip-- == 0; });
}

} // namespace

/// Keeps points apart. Its cells are as wide as the spacing, so only nine of them can hold a rival.
class WaypointsManager::PointGrid {
public:
    explicit PointGrid(float spacing) : spacing(spacing) {}

    // Refuses a point closer than the spacing to a kept one; exactly the spacing apart is allowed.
    // Height plays no part in the cell but counts in the distance, so points on floors far enough
    // above one another share a cell, which is why the map allows equal keys.
    bool TryAdd(Vector3 point)
    {
        // With a spacing of 1.8, an x of 3.7 falls in cell 2 and one of -0.5 in cell -1. Rounding
        // towards zero instead would make the cell around 0 twice as wide.
        const int x = ToInt(std::floor(point.x / spacing));
        const int z = ToInt(std::floor(point.z / spacing));
        for (int column = x - 1; column <= x + 1; ++column) {
            // Keys are ordered by column and then by z, so one range covers the three neighbouring
            // cells of a column.
            const auto end = cells.upper_bound({column, z + 1});
            for (auto other = cells.lower_bound({column, z - 1}); other != end; ++other) {
                if (SquaredDistance(other->second, point) < spacing * spacing)
                    return false;
            }
        }
        cells.emplace(std::pair(x, z), point);
        return true;
    }

private:
    float spacing;
    std::multimap<std::pair<int, int>, Vector3> cells;
};

void WaypointsManager::Describe(Fields& field)
{
    field("complexTerrain", complexTerrain);
    field("debugMode", debugMode);
    field("maxDistance", maxDistance);
    field("stepSize", stepSize);
    field.Required("navMeshCollider", navMeshCollider);
}

void WaypointsManager::OnStart()
{
    // The first manager to start stays the instance that the static methods use.
    if (!instance)
        instance = this;
    // A step of 0 would keep the sampling loops from ending. Written this way, the test also stops
    // a NaN.
    if (!(stepSize > 0))
        return Logger::Error("The step between navigation points must be above 0", this);

    SceneObject& volume = navMeshCollider->Object();
    const bool wasActive = volume.IsActiveSelf();
    // The volume is active while its bounds are read, and gets its former state back afterwards.
    volume.SetActive(true);
    const auto start = std::chrono::steady_clock::now();
    CalculateValidPositions();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    Logger::Info(Format("UpdatePositions took {0:N4}ms", took.count()));
    volume.SetActive(wasActive);
    if (debugMode)
        DrawPoints();
}

void WaypointsManager::CalculateValidPositions()
{
    const Bounds bounds = navMeshCollider->WorldBounds();
    // A little under one step, so that neighbouring samples a full step apart both stay, while
    // samples that were moved to nearly the same place leave one point. With a step of 2 the
    // spacing is 1.8.
    PointGrid kept(0.9f * stepSize);
    if (complexTerrain) {
        // All layers share one grid, so a floor reached from two heights is not stored twice.
        // Without complex terrain there is a single layer at the middle height, and ground farther
        // from it than maxDistance is not found.
        for (float y = bounds.Min().y; y <= bounds.Max().y; y += stepSize)
            CalculateStep(bounds, y, kept);
    } else {
        CalculateStep(bounds, bounds.center.y, kept);
    }
    // Leaves before the map is made and `inited` is set. The few points stay in the list.
    if (CountOf(validPositions) <= MIN_VALID_POINTS_COUNT)
        return Logger::Warning(Format("The map has only {0} navigation points", CountOf(validPositions)), this);

    if (TeamsHaveSides()) {
        const Vector3 size = bounds.Max() - bounds.Min();
        map = Object().Add<InfluenceMap>();
        // Size and origin are rounded to whole units, as InfluenceAt does with the coordinates
        // that it looks up.
        map->Init(RoundToInt(size.x), RoundToInt(size.z), RoundToInt(bounds.Min().x), RoundToInt(bounds.Min().z));
    }
    inited = true;
}

void WaypointsManager::CalculateStep(const Bounds& bounds, float y, PointGrid& kept)
{
    for (float x = bounds.Min().x; x <= bounds.Max().x; x += stepSize) {
        for (float z = bounds.Min().z; z <= bounds.Max().z; z += stepSize) {
            if (const auto point = NearestWalkable({x, y, z}, maxDistance); point && kept.TryAdd(*point))
                validPositions.push_back(*point);
        }
    }
}

void WaypointsManager::DrawPoints() const
{
    constexpr float RADIUS = 0.4f;
    for (const Vector3& point : validPositions) {
        for (const Vector3& axis : {Axis::RIGHT, Axis::UP, Axis::FORWARD})
            DebugLines::Draw(point - axis * RADIUS, point + axis * RADIUS, Color(0, 1, 0, 1), INFINITE);
    }
}

Vector3 WaypointsManager::GetClosestPoint(Vector3 position)
{
    // The limit is on the squared distance, so the reach is about 1.73. The first stored point
    // within it is taken, even if a later one is nearer.
    const auto isNear = [position](Vector3 point) { return SquaredDistance(point, position) <= 3; };
    if (instance) {
        if (const auto found = std::ranges::find_if(instance->validPositions, isNear);
            found != instance->validPositions.end())
            return *found;
    }
    return isNear({}) ? Vector3() : Vector3(std::numeric_limits<float>::max());
}

Vector3 WaypointsManager::GetRandomClosePosition(Vector3 position, float radius) const
{
    return DrawPoint(validPositions, [=](Vector3 point) { return SquaredLength(point - position) < radius * radius; });
}

float WaypointsManager::InfluenceAt(Vector3 point) const
{
    return map->GetValue(RoundToInt(point.x), RoundToInt(point.z));
}

Vector3 WaypointsManager::GetTeamClosePosition(int teamId, Vector3 position, float radius) const
{
    const Vector3 found = DrawPoint(validPositions, [&](Vector3 point) {
        if (SquaredLength(point - position) > radius * radius)
            return false;
        const float influence = InfluenceAt(point);
        // For team 0, an influence of 0.05 is on the other side but still neutral, so the point
        // fits; 0.3 does not.
        return IsSideOf(teamId, influence) || std::abs(influence) <= NEUTRAL_INFLUENCE;
    });
    return SamePosition(found, {}) ? GetRandomClosePosition(position, radius) : found;
}

Vector3 WaypointsManager::FindEnemyTeamClosestPoint(int teamId)
{
    // There is no map when the teams have no sides or the points were too few; the answer is then
    // the zero vector.
    if (!instance || !instance->map)
        return {};
    return DrawPoint(instance->validPositions, [=](Vector3 point) {
        const float influence = instance->InfluenceAt(point);
        return !IsSideOf(teamId, influence) || std::abs(influence) >= NEUTRAL_INFLUENCE;
    });
}

Vector3 WaypointsManager::FindRandomPointNearPosition(Vector3 position, int radius, int teamId, bool haveTarget)
{
    if (Inited()) {
        const auto reach = static_cast<float>(radius);
        // Sides matter only to a bot that has a target; others draw from all points within reach.
        return TeamsHaveSides() && haveTarget ? instance->GetTeamClosePosition(teamId, position, reach)
                                              : instance->GetRandomClosePosition(position, reach);
    }

    // Without a prepared list, random offsets in whole units are tried against the navigation
    // data, and after ten misses a spawn point serves as the answer.
    constexpr int TRIES = 10;
    constexpr float SEARCH_DISTANCE = 60;
    const auto scatter = [=] { return static_cast<float>(MiscToolsCommon::random().Range(-radius, radius)); };
    for (int i = 0; i < TRIES; ++i) {
        if (const auto point = NearestWalkable(position + Vector3{scatter(), position.y, scatter()}, SEARCH_DISTANCE))
            return *point;
    }
    return SpawnPoints::Instance()->GetRandomPoint(BotDispatcher::DEFAULT_BOT_ID, teamId, false)->Position();
}
