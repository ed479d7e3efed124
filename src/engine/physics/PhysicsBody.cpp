/*
 * Moves a scene object by simulation while its body is free, and keeps the object's pose and the
 * body's pose apart so that both the game and the simulation may write. Setters don't touch the
 * solid; they raise flags that the next BeginStep takes in, rebuilding the solid for changed parts
 * and configuring and placing it for other changes. PhysicsWorld calls BeginStep, steps the
 * simulation and then calls EndStep, and ShowBetweenSteps blends the last two poses. UpdateFreedom
 * lists the body with the world when it becomes free and drops its solid when it stops being so.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Limits.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(PhysicsBody);

namespace {

constexpr float LEAST_MASS = 1e-4f;
constexpr float GREATEST_MASS = 1e9f;
constexpr float GREATEST_SPEED = 2000;

Vector3 WithinSpeedLimit(Vector3 velocity)
{
    return glm::clamp(velocity, -GREATEST_SPEED, GREATEST_SPEED);
}

bool CanMove(const PlacedCollider& part)
{
    return part.IsSolid() && part.shape->Form().kind != ShapeForm::Kind::Triangles;
}

} // namespace

PhysicsBody::PhysicsBody() = default;

PhysicsBody::~PhysicsBody()
{
    // The parts point back at this body, so they must let go before it is gone; otherwise
    // LeaveBody would later write to a destroyed body.
    ReleaseParts();
    if (listed)
        PhysicsWorld::Get().RemoveFreeBody(*this);
}

void PhysicsBody::Describe(Fields& field)
{
    field("mass", mass);
    field("drag", drag);
    field("angularDrag", angularDrag);
    field("friction", friction);
    field("centerOfMass", centerOfMass);
    field("kinematic", kinematic);
    field("gravity", gravity);
    field("continuous", continuous);
    field("interpolated", interpolated);
    field("upright", upright);
    field("heightFrozen", heightFrozen);
}

void PhysicsBody::SetKinematic(bool value)
{
    kinematic = value;
    if (kinematic)
        velocity = angularVelocity = force = acceleration = Vector3();
    UpdateFreedom();
}

void PhysicsBody::SetCarried(bool value)
{
    carried = value;
    if (carried)
        velocity = angularVelocity = force = acceleration = Vector3();
    UpdateFreedom();
}

void PhysicsBody::SetMass(float value)
{
    if (!AcceptFinite(value, "a mass", this) || value == mass)
        return;
    mass = value;
    disturbed = true;
}

void PhysicsBody::SetDrag(float value)
{
    if (AcceptFinite(value, "a drag", this))
        drag = value;
}

void PhysicsBody::SetAngularDrag(float value)
{
    if (AcceptFinite(value, "a drag", this))
        angularDrag = value;
}

void PhysicsBody::SetFriction(float value)
{
    if (AcceptFinite(value, "a friction", this) && value != friction) {
        friction = std::max(value, 0.f);
        disturbed = true;
    }
}

Vector3 PhysicsBody::CenterOfMass() const
{
    if (centerOfMass)
        return *centerOfMass;
    PhysicsWorld::Get().Refresh();
    return MiddleOfParts();
}

void PhysicsBody::SetCenterOfMass(Vector3 value)
{
    if (!AcceptFinite(value, "a centre of mass", this) || centerOfMass == value)
        return;
    centerOfMass = WithinWorld(value);
    partsChanged = true;
}

void PhysicsBody::SetVelocity(Vector3 value)
{
    if (!AcceptFinite(value, "a velocity", this) || kinematic || carried)
        return;
    disturbed |= value != velocity;
    velocity = WithinSpeedLimit(value);
}

void PhysicsBody::SetAngularVelocity(Vector3 value)
{
    if (!AcceptFinite(value, "an angular velocity", this) || kinematic || carried)
        return;
    disturbed |= value != angularVelocity;
    angularVelocity = WithinSpeedLimit(value);
}

void PhysicsBody::AddForce(Vector3 value)
{
    // The sum is tested and not just the new value, so that many finite forces can't add up to an
    // infinite one.
    if (AcceptFinite(force + value, "a force", this) && !kinematic && !carried)
        force += value;
}

void PhysicsBody::AddAcceleration(Vector3 value)
{
    if (AcceptFinite(acceleration + value, "an acceleration", this) && !kinematic && !carried)
        acceleration += WithinWorld(value);
}

Vector3 PhysicsBody::Position()
{
    TakeWrittenPose();
    return listed ? present.position : Object().Position();
}

void PhysicsBody::SetPosition(Vector3 value)
{
    if (value == Position() || !AcceptFinite(value, "a position", this))
        return;
    Object().SetPosition(value);
    // Both poses are set, so that an interpolated object jumps to the new place and doesn't glide
    // there from the old one.
    present.position = previous.position = WithinWorld(value);
    disturbed = true;
}

Quaternion PhysicsBody::Rotation()
{
    TakeWrittenPose();
    return listed ? present.rotation : Object().Rotation();
}

void PhysicsBody::SetRotation(Quaternion value)
{
    if (!AcceptFinite(Dot(value, value), "a rotation", this))
        return;
    // Writing back what was read, as keeping a soldier upright does every frame, must not spoil the interpolation.
    constexpr float ROUNDING = 1e-5f;
    const Quaternion change = value * glm::conjugate(Rotation());
    // The vector part of the change has the length sin(angle / 2), so turns of less than about
    // 0.00002 radians are dropped. A quaternion and its negative, which mean the same rotation,
    // also count as equal.
    if (Length(Vector3(change.x, change.y, change.z)) < ROUNDING)
        return;
    Object().SetRotation(value);
    present.rotation = previous.rotation = Object().Rotation();
    disturbed = true;
}

void PhysicsBody::OnEnable()
{
    WatchObject();
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>())
        collider->OnRearranged();
    UpdateFreedom();
}

void PhysicsBody::OnDisable()
{
    ReleaseParts();
    UpdateFreedom();
}

void PhysicsBody::Change(bool& setting, bool value)
{
    disturbed |= std::exchange(setting, value) != value;
}

void PhysicsBody::UpdateFreedom()
{
    if (listed == IsFree())
        return;
    listed = IsFree();
    // A solid part has a fixed solid of its own while the body isn't free and belongs to the
    // body's solid while it is, so the parts have to be sorted again.
    for (PlacedCollider* part : parts)
        part->collider.OnRearranged();
    if (listed) {
        present = previous = shown = ObjectPose();
        partsChanged = true;
        PhysicsWorld::Get().AddFreeBody(*this);
    } else {
        solid.reset();
        PhysicsWorld::Get().RemoveFreeBody(*this);
    }
}

void PhysicsBody::ReleaseParts()
{
    for (PlacedCollider* part : std::exchange(parts, {})) {
        part->body = nullptr;
        part->collider.OnRearranged();
    }
}

PhysicsBody::Pose PhysicsBody::ObjectPose() const
{
    return {WithinWorld(Object().Position()), Object().Rotation()};
}

/// The two halves are taken apart, so that turning an interpolated object doesn't set its body back to where it is
/// shown.
void PhysicsBody::TakeWrittenPose()
{
    if (!std::exchange(objectMoved, false))
        return;
    const Pose written = ObjectPose();
    // An interpolated object may be shown at 0.5 while present is at 1. If the game only turns it,
    // its position still equals shown and present stays at 1.
    if (written.position != shown.position) {
        present.position = previous.position = written.position;
        disturbed = true;
    }
    if (written.rotation != shown.rotation) {
        present.rotation = previous.rotation = written.rotation;
        disturbed = true;
    }
    shown = written;
}

void PhysicsBody::Show(const Pose& pose)
{
    Object().SetPose(pose.position, pose.rotation);
    // The pose is read back instead of copied, since the object may return slightly different
    // numbers than it was given and TakeWrittenPose compares exactly. The flag is cleared last, as
    // SetPose is itself a move of the object.
    shown = ObjectPose();
    objectMoved = false;
}

Vector3 PhysicsBody::MiddleOfParts() const
{
    const Pose pose = ObjectPose();
    Vector3 moment;
    float volume = 0;
    for (const PlacedCollider* part : parts) {
        if (!CanMove(*part))
            continue;
        // This sums up a mean weighted by volume: a part of volume 1 at x = 0 and one of volume 3
        // at x = 4 give 12 / 4 = 3. The conjugate then turns it into the body's own axes. With no
        // volume at all, the middle is the object's position.
        moment += (part->shape->position - pose.position) * part->shape->Volume();
        volume += part->shape->Volume();
    }
    return volume > 0 ? glm::conjugate(pose.rotation) * moment / volume : Vector3();
}

/// Gives the simulation the solid colliders as they now lie around the centre of mass.
void PhysicsBody::Assemble(Simulation& simulation)
{
    const Pose pose = ObjectPose();
    const Quaternion toLocal = glm::conjugate(pose.rotation);
    const Vector3 center = centerOfMass ? *centerOfMass : MiddleOfParts();
    // Kept between calls: a body that turns is checked in every step.
    static std::vector<SolidPart> solidParts;
    for (const PlacedCollider* part : parts) {
        if (CanMove(*part))
            solidParts.push_back({part->id, part->layer, part->shape,
                                  toLocal * (part->shape->position - pose.position) - center,
                                  toLocal * part->shape->rotation});
    }
    constexpr float SAME_PLACE = 1e-3f;
    // A solid that still matches is kept, along with its state in the simulation. simulatedCenter
    // then stays as it was, because it must be the centre that the solid was built around. Both
    // ways out leave the shared list empty for the next body.
    if (solid && solid->IsMadeOf(solidParts) && Distance(center, simulatedCenter) < SAME_PLACE)
        return solidParts.clear();
    simulatedCenter = center;
    solid.reset();
    solid = std::make_unique<FreeSolid>(simulation, std::exchange(solidParts, {}));
    disturbed = true;
}

void PhysicsBody::Accelerate(float seconds)
{
    const Vector3 pull = gravity ? Physics::GRAVITY : Vector3();
    velocity += (pull + acceleration + force / std::max(mass, LEAST_MASS)) * seconds;
    // The factor is clamped at 0 so that strong drag stops the body and can't reverse it: drag 100
    // over 0.02 s would give 1 - 2 = -1. With drag 0.5 it is 0.99.
    velocity = WithinSpeedLimit(velocity) * std::clamp(1 - drag * seconds, 0.f, 1.f);
    angularVelocity *= std::clamp(1 - angularDrag * seconds, 0.f, 1.f);
    force = acceleration = Vector3();
    if (heightFrozen)
        velocity.y = 0;
    if (upright)
        angularVelocity.x = angularVelocity.z = 0;
}

bool PhysicsBody::BeginStep(Simulation& simulation, float seconds)
{
    TakeWrittenPose();
    // This comes before the check of disturbed, because a fresh solid raises that flag and must be
    // configured and placed in the same step. A newly listed body has partsChanged set, so from
    // here on there is a solid.
    if (std::exchange(partsChanged, false))
        Assemble(simulation);
    if (std::exchange(disturbed, false) || force != Vector3() || acceleration != Vector3()) {
        solid->Configure(
            {std::clamp(mass, LEAST_MASS, GREATEST_MASS), std::max(friction, 0.f), upright, heightFrozen, continuous});
        // The solid sits at the centre of mass, not at the object's position: with a centre of (0,
        // 1, 0) and no rotation, a body at y = 2 puts its solid at y = 3, and EndStep takes the 1
        // off again.
        solid->Place(present.position + present.rotation * simulatedCenter, present.rotation);
    }
    if (!solid->IsAwake())
        return false;
    Accelerate(seconds);
    solid->SetVelocities(velocity, angularVelocity);
    return true;
}

bool PhysicsBody::EndStep()
{
    // A body that falls asleep reports its last movement once more. From then on both poses are
    // equal and ShowBetweenSteps does nothing, so the Show that follows is what brings an
    // interpolated object to its final pose.
    const bool wasMoving = previous.position != present.position || previous.rotation != present.rotation;
    previous = present;
    velocity = solid->Velocity();
    angularVelocity = solid->AngularVelocity();
    if (!solid->IsAwake())
        return wasMoving;
    solid->StopAtWhatItSkipped();
    present.rotation = solid->Rotation();
    present.position = WithinWorld(solid->Position() - present.rotation * simulatedCenter);
    return true;
}

void PhysicsBody::ShowBetweenSteps(float blend)
{
    if (!interpolated)
        return;
    TakeWrittenPose();
    if (previous.position == present.position && previous.rotation == present.rotation)
        return;
    Show({Lerp(previous.position, present.position, blend), Lerp(previous.rotation, present.rotation, blend)});
}

} // namespace engine
