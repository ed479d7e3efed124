/*
 * Moves the agents once a frame through a shared crowd. A step first lets agents follow their
 * objects, then gathers crowd members and obstacle footprints, runs the crowd and finally writes
 * changed positions back. The lists hold plain pointers, so agents and obstacles must remove
 * themselves before they go.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

namespace {

const FrameHook step(Phase::Agents, [] { NavigationWorld::Get().Step(Time::Delta()); });

} // namespace

NavigationWorld& NavigationWorld::Get()
{
    // Never destroyed: objects may still go while the program's statics do.
    static NavigationWorld* const world = new NavigationWorld;
    return *world;
}

void NavigationWorld::SetMesh(std::shared_ptr<NavigationMesh> newMesh, LayerMask newGroundLayers)
{
    // Agents leave while the old mesh is still held, and are placed on the new one from their
    // objects' positions only after the swap.
    for (NavigationAgent* agent : agents)
        agent->LeaveMesh();
    mesh = std::move(newMesh);
    groundLayers = newGroundLayers;
    for (NavigationAgent* agent : agents)
        agent->StandAt(agent->Object().Position());
}

void NavigationWorld::Step(float seconds)
{
    // An agent without a member takes no part in the crowd. Both lists are fields so that their
    // storage is reused.
    members.clear();
    for (NavigationAgent* agent : agents) {
        agent->FollowObject();
        if (agent->member)
            members.push_back(agent->member.get());
    }
    if (members.empty())
        return;

    footprints.clear();
    for (const NavigationObstacle* obstacle : obstacles) {
        if (!IsCarriedByAgent(*obstacle))
            footprints.push_back(obstacle->WorldFootprint());
    }
    crowd.Step(members, footprints, seconds);

    for (NavigationAgent* agent : agents) {
        // Objects whose member stayed where it was are left untouched.
        if (agent->member && agent->member->Position() != agent->meshPosition)
            agent->MoveObject();
    }
}

/// A player who lets the game walk for him has both, and must not flee from himself.
bool NavigationWorld::IsCarriedByAgent(const NavigationObstacle& obstacle) const
{
    return std::ranges::any_of(
        agents, [&](const NavigationAgent* agent) { return agent->member && &agent->Object() == &obstacle.Object(); });
}

} // namespace engine
