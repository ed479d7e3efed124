/*
 * Collects the spawn points of the running mode into a static list, by team and index, and chooses
 * among them. After a kill or a team win, an index is drawn for a player and sent to him as a
 * SpawnPointResponse. A client that is not the master keeps it in pointId until GetRandomPoint
 * spends it on his own unit. Without a usable answer he draws a point himself.
 */
#include "game/battle/map/SpawnPoints.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/realtime/Realtime.h"
#include "game/battle/BattleController.h"
#include "game/bots/BotDispatcher.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tools/Chance.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>

REGISTER_COMPONENT(SpawnPoints);

namespace {

constexpr int MAX_DRAWS = 100;
constexpr float GROUND_RAY_LIFT = 2;
constexpr float GROUND_RAY_LENGTH = 100;
constexpr float GROUND_CLEARANCE = 0.05f;

std::vector<SpawnPoints::Point> PointsBelow(const SceneObject& parent)
{
    std::vector<SpawnPoints::Point> points;
    for (const Ref<SceneObject>& child : parent.Children())
        points.push_back({child});
    return points;
}

} // namespace

std::vector<std::vector<SpawnPoints::Point>> SpawnPoints::pointsList;

void SpawnPoints::OnWake()
{
    checkLayerMask = Layers::Mask({"Friend", "Enemy", "Player", "TankBumper"}) | BotDispatcher::BotsCommonMask();
    // The object of the other mode switches itself off here, before it can take over the instance,
    // the list or the events. In team mode "_T" goes on and "_D" stops.
    if (!Object().Name().ends_with(GameData::IsTeamMode() ? "_T" : "_D"))
        return Object().SetActive(false);

    instance = this;
    pointId = NO_POINT;
    CollectPoints();
    Dispatcher::Subscribe(EventId::TeamWin, BIND(OnTeamWin));
    Dispatcher::Subscribe(EventId::SpawnPointResponse, BIND(OnSpawnPointResponse));
    Dispatcher::Subscribe(EventId::TankKilled, BIND(OnTankKilled));
}

void SpawnPoints::OnDestroy()
{
    // The list is static, so an object that is not the current instance must not clear the points
    // of the one that is.
    if (instance == this)
        pointsList.clear();
}

void SpawnPoints::CollectPoints()
{
    pointsList.clear();
    const Ref<SceneObject> first = Object().Find("0");
    const Ref<SceneObject> second = Object().Find("1");
    // Deathmatch needs only "0". If a needed parent is missing, the list stays empty and lookups
    // by team find nothing.
    if (!first || (GameData::IsTeamMode() && !second)) {
        return Logger::Error("SpawnPoints Parent not found! The object SpawnPoints must contains object <0> in both "
                             "modes and object <1> only in team mode.");
    }

    pointsList.push_back(PointsBelow(*first));
    if (second)
        pointsList.push_back(PointsBelow(*second));
}

bool SpawnPoints::CheckPointAccessibility(Vector3 position)
{
    return Physics::FindInSphere(position, CHECK_SPHERE_RADIUS, checkLayerMask).empty();
}

// Tries random points up to 100 times and stamps the one it takes. As the draws can repeat,
// NO_POINT does not prove that each point was tried.
int SpawnPoints::DrawFreePoint(int teamId)
{
    std::vector<Point>& points = ItemAt(pointsList, teamId);
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        const int index = CollectionExtensions::GetRandomItemIndex(points);
        Point& point = ItemAt(points, index);
        // The cheap time test comes first and spares the physics search for blocked points. A
        // point taken at 50 is blocked up to and including 60.
        if (point.pointsUsageTime + BLOCKING_POINT_TIME < Time::Now() &&
            CheckPointAccessibility(point.transform->Position())) {
            point.pointsUsageTime = Time::Now();
            return index;
        }
    }
    return NO_POINT;
}

int SpawnPoints::GetFreePoint(int playerId)
{
    const Ref<VehicleController> unit = BattleController::FindVehicle(playerId);
    return unit && !unit->IsBot() ? DrawFreePoint(unit->TeamId()) : NO_POINT;
}

int SpawnPoints::GetFreePointLocal(int /*playerId*/, int teamId)
{
    if (const int index = DrawFreePoint(teamId); index != NO_POINT)
        return index;

    std::vector<Point>& points = ItemAt(pointsList, teamId);
    // The fallback looks only at the times, so a unit may still stand there. Times of 40, 25 and
    // 31 give index 1, and its new stamp moves it to the back of the queue.
    const auto oldest = std::ranges::min_element(points, {}, &Point::pointsUsageTime);
    oldest->pointsUsageTime = Time::Now();
    return static_cast<int>(oldest - points.begin());
}

int SpawnPoints::TakeAnsweredPoint(int playerId, int teamId)
{
    // An answer serves once; the exchange keeps the next respawn from using it again. In a team
    // with five points, 0 to 4 are accepted, while 5 or NO_POINT leads to a local draw.
    const int answer = std::exchange(pointId, NO_POINT);
    if (answer >= 0 && answer < CountOf(ItemAt(pointsList, teamId)))
        return answer;

    Logger::Error("Warning in SpawnPoints");
    return GetFreePointLocal(playerId, teamId);
}

Ref<SceneObject> SpawnPoints::GetRandomPoint(int vehicleId, int teamId, bool /*forcedRespawn*/)
{
    // The flag is touched only in the tutorial, whose first spawn is fixed at the first point of
    // the first list.
    if (ProfileInfo::Instance()->IsBattleTutorial() && !std::exchange(didSpawnForTutorial, true))
        return ItemAt(ItemAt(pointsList, 0), 0).transform;

    // Index 0 remains for units of others on a client that is not the master and has an id of his
    // own.
    int index = 0;
    if (Realtime::IsMaster()) {
        index = GetFreePointLocal(vehicleId, teamId);
        // The master draws for himself, so an answer left from before must not be used later.
        pointId = NO_POINT;
    } else if (!BotDispatcher::IsBotId(vehicleId) && vehicleId == BattleController::MyPlayerId()) {
        index = TakeAnsweredPoint(vehicleId, teamId);
    } else if (BattleController::MyPlayerId() == -1) {
        index = GetFreePointLocal(vehicleId, teamId);
    }
    return ItemAt(ItemAt(pointsList, teamId), index).transform;
}

Vector3 SpawnPoints::GetRandomPoint(const VehicleController& unit, int teamId, bool /*forcedRespawn*/)
{
    return GetCorrectPosition(unit, GetRandomPoint(unit.PlayerId(), teamId, false));
}

Vector3 SpawnPoints::GetCorrectPosition(const Ref<VehicleController>& unit, Ref<SceneObject> target) const
{
    return unit ? GetCorrectPosition(*unit, std::move(target)) : Vector3();
}

Vector3 SpawnPoints::GetCorrectPosition(const VehicleController& unit, Ref<SceneObject> target) const
{
    const Vector3 place = target ? target->Position() : unit.Object().Position();
    // The ray starts 2 above the place, so ground slightly higher than the place is still found,
    // and it reaches 98 below it. Without ground the place is returned unchanged.
    const auto ground = Physics::Raycast(place + Axis::UP * GROUND_RAY_LIFT, Axis::DOWN, GROUND_RAY_LENGTH,
                                         BattleController::TerrainLayerMask());
    if (!ground)
        return place;

    const Ref<Collider> body = unit.BodyCollider();
    // The origin may lie above the body's lowest point. With ground at 10 and an origin 1.2 above
    // that point, the unit is put at 11.25, just clear of the ground.
    const float originAboveFeet = body ? std::abs(unit.Object().Position().y - body->WorldBounds().Min().y) : 0;
    return WithY(place, ground->point.y + originAboveFeet + GROUND_CLEARANCE);
}

void SpawnPoints::OnTankKilled(const EventInfo_II& kill)
{
    const int victimId = kill.int1;
    if ((Realtime::IsMaster() || !GameData::IsTeamMode()) && !BotDispatcher::IsBotId(victimId))
        SendPointTo(victimId);
}

void SpawnPoints::OnTeamWin()
{
    if (!Realtime::IsMaster())
        return;

    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        // The master's main unit needs no message, since GetRandomPoint draws for it directly.
        if (unit && !unit->IsMain() && !unit->IsBot())
            SendPointTo(playerId);
    }
}

void SpawnPoints::SendPointTo(int playerId)
{
    // NO_POINT is sent as well; the receiver's range check turns it into a local draw.
    Dispatcher::Send(EventId::SpawnPointResponse, EventInfo_I(GetFreePoint(playerId)), EventTargetType::ToSpecific,
                     playerId);
}

void SpawnPoints::OnSpawnPointResponse(const EventInfo_I& answer)
{
    if (!Realtime::IsMaster())
        pointId = answer.int1;
}
