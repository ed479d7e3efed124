/*
 * Moves a drone in two ways that share position, velocity and `desire`, the wanted horizontal
 * direction. Where it flies itself, MoveOnPosition plans a path, MoveDrone draws a move point
 * along it and derives `desire`, and the physics step turns that into acceleration. Where states
 * arrive from the network, ReadState queues them and Interpolate replays them with a delay. Height
 * and tilt are set directly in the frame update, apart from the physics push.
 */
#include "game/units/devices/drones/Drone.h"

#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/realtime/Realtime.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleController.h"
#include "game/core/logging/Log.h"
#include "game/units/devices/drones/DroneStrategy.h"
#include "game/units/devices/paths/PathGraphOptimized.h"
#include "game/units/effects/VehicleEffect.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this length a direction is taken as zero instead of being divided by almost nothing.
constexpr float MIN_DIRECTION = 1e-5f;
// Used as a floor for the squared distance, so the push stops growing below about 0.32.
constexpr float MIN_PUSH_DISTANCE = 0.1f;
constexpr double MIN_STATE_GAP = 0.0001;

} // namespace

void Drone::Describe(Fields& field)
{
    BaseTurret::Describe(field);
    field("throwForce", throwForce);
    field("verticalSpeed", verticalSpeed);
    field("height", height);
    field("rollSpeed", rollSpeed);
    field("yawSpeed", yawSpeed);
    field("rotateSpeed", rotateSpeed);
    field("accelerate", accelerate);
    field("finishDistance", finishDistance);
    field("maxSpeed", maxSpeed);
}

void Drone::OnWake()
{
    BaseTurret::OnWake();
    // The optimized graph wins if the map object has both kinds. With neither, Graph returns null
    // and the drone flies straight.
    if (const Ref<SceneObject> map = Scenes::FindByTag("Graph Map")) {
        if (const Ref<PathGraphOptimized> read = map->Get<PathGraphOptimized>())
            graphHolder = read;
        else if (const Ref<PathGraph> placed = map->Get<PathGraph>())
            graphHolder = placed;
    }
    // Starting at the drone keeps the first steering smooth and gives the hover height a base.
    movePoint = Object().Position();
    rb = Object().Get<PhysicsBody>();
    strategy = Object().Get<DroneStrategy>();
    // If several tagged triggers exist, the last one found is kept.
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>())
        if (collider->IsTrigger() && !collider->Object().Tag().empty())
            spacingTrigger = collider;
    if (isThrowing && rb)
        rb->AddForce(Object().Forward() * throwForce);
}

IPathGraph* Drone::Graph() const
{
    // The holder is a plain component, so the graph interface has to be reached by a cast across
    // the class.
    return graphHolder ? dynamic_cast<IPathGraph*>(graphHolder.Get()) : nullptr;
}

void Drone::ApplyParameter(const VehicleEffect& effect)
{
    // The effect's value replaces the top speed; it is not multiplied into it.
    if (effect.type == EffectDataParameterType::Speed)
        maxSpeed = effect.ModValue();
}

void Drone::OnUpdate()
{
    BaseTurret::OnUpdate();
    // The order counts: Interpolate may bring in a received `desire`, Tilt leans by it, and only
    // then does MoveDrone clear or recompute it. With MoveDrone first, a copy without a path of
    // its own would stay upright.
    Interpolate();
    Tilt();
    Vector3 position = Object().Position();
    // Closes a share of the gap in each frame: a speed of 1 at 0.02 s covers 2 percent. The clamp
    // keeps a long frame from overshooting.
    position.y += (GetNewHeight() - position.y) * std::clamp(verticalSpeed * Time::Delta(), 0.0f, 1.0f);
    Object().SetPosition(position);
    MoveDrone();
    if (Device::IsDevelopmentBuild())
        DebugLines::Draw(Object().Position(), movePoint, Color::WHITE);
}

void Drone::Tilt()
{
    const float yaw = EulerAngles(Object().Rotation()).y;
    // The yaw is applied first and the leans after it, about world axes, because `desire` is in
    // world axes too. A `desire.z` of 1 leans by 45 degrees; a zero `desire` brings the drone
    // upright.
    const Quaternion goal = glm::angleAxis(glm::radians(ANGLE_ANIMATION * desire.z), Vector3(1, 0, 0)) *
                            glm::angleAxis(glm::radians(-ANGLE_ANIMATION * desire.x), Vector3(0, 0, 1)) *
                            glm::angleAxis(glm::radians(yaw), Vector3(0, 1, 0));
    Object().SetRotation(glm::slerp(Object().Rotation(), goal, std::min(1.0f, Time::Delta() * rollSpeed)));
}

float Drone::GetNewHeight()
{
    // Bobs by 0.1 around the move point's height; the creation time shifts the phase, so drones
    // created at different moments do not bob in step.
    if (IsAppeared())
        return movePoint.y + DRIFTING_COEFF * std::sin(static_cast<float>(instantiationTime) + Time::Now());

    const Vector3 at = Object().Position();
    float goal = at.y;
    // Until it has appeared, the drone heads for `height` above the ground: at 10, with ground 5
    // below and a height of 2, the goal is 2 - 5 + 10 = 7. With no ground within 10 it keeps its
    // level.
    if (const auto ground =
            Physics::Raycast(at, {0, -1, 0}, MAX_LENGTH_HEIGHT_TEST, BattleController::TerrainLayerMask()))
        goal = height - ground->distance + at.y;
    // Kept so that the bobbing after the appearance starts from the same level.
    movePoint.y = goal;
    return goal;
}

void Drone::MoveOnPosition(Vector3 position)
{
    path.clear();
    IPathGraph* graph = Graph();
    // A map without waypoints lets the drone fly straight at the point.
    const bool found =
        graph ? graph->FindPath(Object().Position(), position, path) : (path.push_back({position, 0, false}), true);
    if (!found) {
        // The search leaves part of a way behind, which the drone must not follow.
        path.clear();
        Log::Error("Путь не найден", this);
        return;
    }
    // The path is flown from its last entry down to entry 0, the destination. A found path must
    // therefore hold at least one node.
    currentPathIndex = static_cast<int>(path.size()) - 1;
    newNode = path[currentPathIndex].position;
    pathFinished = false;
}

// Has two measures: a node on the way counts as reached within its own radius, and the last point
// by the finish distance.
bool Drone::CheckIsTargetAchived() const
{
    const Vector3 at = Object().Position();
    if (path.size() > 1 && currentPathIndex >= 0 && currentPathIndex < static_cast<int>(path.size())) {
        const float radius = path[currentPathIndex].Radius;
        return SquaredDistance(at, path[currentPathIndex].position) < radius * radius;
    }
    // The move point starts at the drone and trails the path: near it is not yet there, or a drone whose way is a
    // single point would never set off.
    const float finish = finishDistance * finishDistance;
    return SquaredDistance(at, movePoint) < finish && SquaredDistance(movePoint, newNode) < finish;
}

void Drone::MoveDrone()
{
    // Cleared first, so a drone that has arrived gets no further push.
    desire = {0, 0, 0};
    if (!pathFinished) {
        // Removing the reached node and stepping the index down keeps the index on the new last
        // entry: with three nodes, index 2 is erased and 1 comes next.
        if (CheckIsTargetAchived() && currentPathIndex >= 0 && currentPathIndex < static_cast<int>(path.size())) {
            path.erase(path.begin() + currentPathIndex);
            --currentPathIndex;
        }
        if (path.empty())
            pathFinished = true;
        else if (path.size() == 1)
            newNode = {path[0].position.x, newNode.y, path[0].position.z};
        else if (currentPathIndex >= 0)
            newNode = path[currentPathIndex].position;
    }
    if (!pathFinished) {
        // The move point glides after the node instead of jumping, which rounds the corners of the
        // path. It carries the height along, as GetNewHeight reads its y.
        movePoint += (newNode - movePoint) * std::clamp(Time::Delta() * rotateSpeed, 0.0f, 1.0f);
        Vector3 direction = movePoint - Object().Position();
        const float length = glm::length(direction);
        direction = length < MIN_DIRECTION ? Vector3(0, 0, 0) : direction / length;
        // The vertical part is dropped after normalising, as OnUpdate handles height: an offset of
        // (3, 4, 0) gives (0.6, 0, 0), a weaker push than a level one.
        desire = {direction.x, 0, direction.z};
    }
}

void Drone::OnPhysicsStep()
{
    // The push lasts one step, so it is given every step: given every frame, a drone on a slow machine would crawl.
    if (!rb)
        return;
    rb->AddAcceleration(desire * accelerate);
    // Shortens the velocity without turning it: a speed of 10 under a limit of 5 is halved on all
    // axes.
    if (const Vector3 velocity = rb->Velocity(); glm::length(velocity) > maxSpeed)
        rb->SetVelocity(glm::normalize(velocity) * maxSpeed);
}

void Drone::RotateModelToVelocity(SceneObject& model)
{
    // With no heading the model keeps its last turn.
    if (desire == Vector3(0, 0, 0))
        return;
    const float angle = SignedAngle(Object().Forward(), desire, Vector3(0, 1, 0));
    const Quaternion goal = glm::angleAxis(glm::radians(angle), Vector3(0, 1, 0));
    model.SetLocalRotation(glm::slerp(model.LocalRotation(), goal, std::min(1.0f, Time::Delta() * yawSpeed)));
}

void Drone::OnTriggerStayed(Collider& other)
{
    // Drones keep apart: the spacing triggers of two of them push each other away.
    if (!other.IsTrigger() || other.Object().GetInParents<Drone>() == this || !rb)
        return;
    if (!spacingTrigger || other.Object().Tag() != spacingTrigger->Object().Tag())
        return;
    const Vector3 away = Object().Position() - other.Object().Position();
    // The push falls with the square of the distance: at 2 it is a quarter of `accelerate`, and
    // the floor caps it at ten times that value.
    const float squared = std::max(glm::dot(away, away), MIN_PUSH_DISTANCE);
    const float length = glm::length(away);
    // Two drones on the same spot have no direction to part in, so no push is given.
    if (length > 0)
        rb->AddAcceleration(away / length * (accelerate / squared));
}

void Drone::WriteState(StateWriter& state)
{
    // ReadState must read the same three values in this order.
    state.Write(Object().Position(), rb ? rb->Velocity() : Vector3(0, 0, 0), desire);
}

void Drone::ReadState(StateReader& state, const Sent& sent)
{
    // Shifts from the back so that no entry is overwritten before it is copied. Entry 0 is then
    // the newest, and the oldest of the twenty falls out.
    for (int k = STATE_COUNT - 1; k >= 1; --k)
        states[k] = states[k - 1];
    states[0].pos = state.Read<Vector3>();
    states[0].vel = state.Read<Vector3>();
    states[0].desire = state.Read<Vector3>();
    states[0].timestamp = sent.time;
}

void Drone::Take(const DroneState& state)
{
    Object().SetPosition(state.pos);
    if (rb)
        rb->SetVelocity(state.vel);
    desire = state.desire;
}

void Drone::Interpolate()
{
    // No state has arrived yet, so there is nothing to replay and the drone keeps its own motion.
    if (states[0].timestamp == 0)
        return;
    const double renderTime = Realtime::NetworkTime() - INTERPOLATE_BACKTIME;
    // Even the newest state is older than the moment shown, so it is held as it is; nothing is
    // extrapolated.
    if (states[0].timestamp <= renderTime)
        return Take(states[0]);

    // Goes from the oldest pair to the newest without stopping, and the last match wins. With
    // states at 9.8, 9.9 and 10.1 and a moment of 10.0, the first pair is clamped to its end, then
    // the second overwrites it at half way. If every state is later than the moment, nothing
    // changes.
    for (int k = STATE_COUNT - 1; k >= 1; --k) {
        const DroneState& older = states[k];
        const DroneState& newer = states[k - 1];
        if (older.timestamp == 0 || older.timestamp > renderTime || newer.timestamp - older.timestamp <= MIN_STATE_GAP)
            continue;
        const float f = static_cast<float>(
            std::clamp((renderTime - older.timestamp) / (newer.timestamp - older.timestamp), 0.0, 1.0));
        Take({glm::mix(older.pos, newer.pos, f), glm::mix(older.vel, newer.vel, f),
              glm::mix(older.desire, newer.desire, f), 0});
    }
}
