/*
 * Ties a scene object to a crowd member that walks the mesh. The member exists only while the
 * agent is on the mesh: StandAt creates or moves it, and LeaveMesh drops it. MoveObject carries
 * the member's place over to the object and remembers where it left it, and FollowObject compares
 * against that to notice that something else has moved the object. The member refers to the traits
 * kept here, so a new speed or radius needs no handing over.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/content/Fields.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Limits.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(NavigationAgent);

namespace {

/// The mesh is only within this of the real ground, which would show as floating or sunken boots.
constexpr float MESH_HEIGHT_ERROR = 0.5f;

// The ray starts 0.5 above the mesh and is 1 long, so it finds ground up to 0.5 above or below.
// Where it hits nothing, the mesh's own height stands.
Vector3 OnGround(Vector3 meshPoint)
{
    const auto hit = Physics::Raycast(meshPoint + Axis::UP * MESH_HEIGHT_ERROR, Axis::DOWN, 2 * MESH_HEIGHT_ERROR,
                                      NavigationWorld::Get().GroundLayers(), TriggerRule::Skip);
    return hit ? WithY(meshPoint, hit->point.y) : meshPoint;
}

} // namespace

void NavigationAgent::Describe(Fields& field)
{
    field("speed", traits.speed);
    field("acceleration", traits.acceleration);
    field("radius", traits.radius);
    field("height", traits.height);
    field("avoidancePriority", traits.priority);
}

void NavigationAgent::SetSpeed(float value)
{
    if (AcceptFinite(value, "an agent's speed", this))
        traits.speed = std::clamp(value, 0.f, WORLD_EXTENT);
}

void NavigationAgent::SetRadius(float value)
{
    if (AcceptFinite(value, "an agent's radius", this))
        traits.radius = std::clamp(value, 0.f, WORLD_EXTENT);
}

void NavigationAgent::SetAreaMask(int value)
{
    // Standing again finds a place that the new mask allows, or takes the agent off the mesh if
    // none is near.
    if (std::exchange(traits.areaMask, value) != value && IsActiveAndEnabled())
        StandAt(Object().Position());
}

bool NavigationAgent::PlaceAt(Vector3 point)
{
    if (!AcceptFinite(point, "an agent's place", this) || !IsActiveAndEnabled() || !StandAt(point))
        return false;
    // Must come after StandAt, which keeps the path of a member that it moves and only marks it as
    // pending.
    member->ClearPath();
    return true;
}

bool NavigationAgent::SetDestination(Vector3 point)
{
    if (!AcceptFinite(point, "a destination", this) || !IsActiveAndEnabled())
        return false;
    // The path has to begin where the object is now. This may create the member or drop it, so the
    // member is tested only afterwards.
    FollowObject();
    if (!member)
        return false;
    if (const auto place = NavigationWorld::Get().PresentMesh()->Nearby(point, traits.areaMask))
        return member->HeadFor(*place);
    member->ClearPath();
    return false;
}

void NavigationAgent::ClearPath()
{
    if (member)
        member->ClearPath();
}

void NavigationAgent::SetStopped(bool value)
{
    if (!member)
        return;
    // Remembered here as well, because a new member starts out walking and StandAt has to pass
    // this on to it.
    stopped = value;
    member->SetStopped(stopped);
}

std::vector<Vector3> NavigationAgent::PathCorners(int ahead) const
{
    return member ? member->Corners(ahead) : std::vector<Vector3>();
}

void NavigationAgent::OnEnable()
{
    NavigationWorld::Get().Add(*this);
    StandAt(Object().Position());
}

void NavigationAgent::OnDisable()
{
    NavigationWorld::Get().Remove(*this);
    LeaveMesh();
}

bool NavigationAgent::StandAt(Vector3 point)
{
    const NavigationMesh* mesh = NavigationWorld::Get().PresentMesh();
    const auto place = mesh ? mesh->Nearby(point, traits.areaMask) : std::nullopt;
    if (!place) {
        // When the object's own position has no mesh nearby, the agent leaves the mesh. Noting the
        // position even so keeps FollowObject from searching again until the object moves.
        objectPosition = Object().Position();
        if (point == objectPosition)
            LeaveMesh();
        return false;
    }

    if (member)
        member->MoveTo(*place);
    else
        member = std::make_unique<CrowdMember>(*mesh, traits, *place);
    member->SetStopped(stopped);
    MoveObject();
    return true;
}

void NavigationAgent::LeaveMesh()
{
    member.reset();
    // Emptying the reference along with the release lets MoveObject look up the body and take it
    // again when the agent returns to the mesh.
    if (const Ref<PhysicsBody> body = std::exchange(carried, nullptr))
        body->SetCarried(false);
}

void NavigationAgent::FollowObject()
{
    if (Object().Position() != objectPosition)
        StandAt(Object().Position());
}

void NavigationAgent::MoveObject()
{
    if (!carried) {
        carried = Object().Get<PhysicsBody>();
        if (carried)
            carried->SetCarried(true);
    }
    meshPosition = member->Position();
    Object().SetPosition(OnGround(meshPosition));
    // Read back after the move, since FollowObject compares exactly and must see the position as
    // the object itself reports it. It can differ in height from the mesh position, which is kept
    // apart.
    objectPosition = Object().Position();
}

} // namespace engine
