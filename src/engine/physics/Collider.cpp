/*
 * Turns collider components into shapes for the physics world. Enabling places a collider there
 * and keeps its record in `placed`, which is null while the collider is off. Setters and moves
 * only mark that record as stale; Fit then derives the shape from the fields and the object's
 * transform. Each subclass supplies its form at a given world scale, and the capsule a rotation as
 * well.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Fields.h"
#include "engine/physics/Limits.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shape.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

Collider::Collider() = default;

Collider::~Collider()
{
    // Still set only if the collider is destroyed without having been disabled first.
    if (placed)
        PhysicsWorld::Get().Remove(*placed);
}

void Collider::Describe(Fields& field)
{
    field("center", center);
    field("trigger", trigger);
}

void Collider::SetTrigger(bool value)
{
    if (std::exchange(trigger, value) != value)
        OnRearranged();
}

Bounds Collider::WorldBounds() const
{
    if (placed) {
        // A marked change may not have reached the stored bounds yet.
        PhysicsWorld::Get().Refresh();
        return placed->bounds;
    }
    // A collider that is off has no record, so a temporary shape is fitted just for this answer.
    std::shared_ptr<Shape> shape;
    Fit(shape);
    return shape->WorldBounds();
}

Ref<PhysicsBody> Collider::Body() const
{
    return Object().GetInParents<PhysicsBody>();
}

void Collider::AppendTriangles(std::vector<Vector3>& triangles) const
{
    std::shared_ptr<Shape> shape;
    Fit(shape);
    shape->AppendTriangles(triangles);
}

void Collider::OnEnable()
{
    WatchObject();
    placed = PhysicsWorld::Get().Place(*this);
}

void Collider::OnDisable()
{
    PhysicsWorld::Get().Remove(*placed);
    placed.reset();
}

void Collider::OnRearranged()
{
    // The flag tells this from a mere move, which marks the record without it.
    if (placed)
        placed->rearranged = true;
    NoteChange();
}

void Collider::NoteChange()
{
    if (placed)
        PhysicsWorld::Get().MarkStale(*placed);
}

void Collider::Resize(Vector3& size, Vector3 value)
{
    // A refused value leaves the old one in place and marks nothing.
    if (!AcceptFinite(value, "a collider's size", this))
        return;
    size = value;
    NoteChange();
}

void Collider::Resize(float& size, float value)
{
    if (!AcceptFinite(value, "a collider's size", this))
        return;
    size = value;
    NoteChange();
}

bool Collider::Fit(std::shared_ptr<Shape>& shape) const
{
    ShapeForm form = Form(WithinWorld(Object().WorldScale()));
    form.size = WithinWorld(form.size);
    form.radius = std::min(form.radius, WORLD_EXTENT);
    // Compared loosely, so that rounding in the world scale doesn't build a new shape each time.
    const bool reshaped = !shape || !shape->Form().IsNearly(form);
    if (reshaped)
        shape = std::make_shared<Shape>(std::move(form));

    const Vector3 place = Object().PointToWorld(center);
    // The shape must exist by now, because it keeps its own position when the new place is
    // refused.
    const Vector3 position = AcceptFinite(place, "a collider's place", this) ? WithinWorld(place) : shape->position;
    const Quaternion rotation = Object().Rotation() * FormRotation();
    const bool moved = position != shape->position || rotation != shape->rotation;
    shape->position = position;
    shape->rotation = rotation;
    return reshaped || moved;
}

void BoxCollider::Describe(Fields& field)
{
    Collider::Describe(field);
    field("size", size);
}

ShapeForm BoxCollider::Form(Vector3 scale) const
{
    // Half lengths, made positive for mirrored objects: size (1, 1, 1) at scale (2, -1, 1) gives
    // (1, 0.5, 0.5).
    return {.kind = ShapeForm::Kind::Box, .size = glm::abs(size * scale) / 2.f};
}

void SphereCollider::Describe(Fields& field)
{
    Collider::Describe(field);
    field("radius", radius);
}

ShapeForm SphereCollider::Form(Vector3 scale) const
{
    const Vector3 radii = glm::abs(scale * radius);
    // A sphere is a capsule given only a radius. Radius 0.5 at scale (1, 3, -2) becomes 1.5.
    return {.kind = ShapeForm::Kind::Capsule, .radius = std::max({radii.x, radii.y, radii.z})};
}

void CapsuleCollider::Describe(Fields& field)
{
    Collider::Describe(field);
    field("radius", radius);
    field("height", height);
    field("lying", lying);
}

ShapeForm CapsuleCollider::Form(Vector3 scale) const
{
    // The form is built upright and FormRotation lays it along z afterwards, so the object's z
    // scale has to act on the length here.
    if (lying)
        std::swap(scale.y, scale.z);
    const float worldRadius = std::max(std::abs(radius * scale.x), std::abs(radius * scale.z));
    // The height includes both caps: height 2 and radius 0.5 leave a half length of 0.5. A height
    // below twice the radius gives 0, which is a ball.
    const float halfLength = std::max(0.f, std::abs(height * scale.y) / 2 - worldRadius);
    return {.kind = ShapeForm::Kind::Capsule, .size = Axis::UP * halfLength, .radius = worldRadius};
}

Quaternion CapsuleCollider::FormRotation() const
{
    return lying ? AngleAxis(90, Axis::RIGHT) : NO_ROTATION;
}

void MeshCollider::Describe(Fields& field)
{
    Collider::Describe(field);
    field("mesh", mesh);
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> value)
{
    mesh = std::move(value);
    NoteChange();
}

ShapeForm MeshCollider::Form(Vector3 scale) const
{
    if (!mesh || mesh->Indices().empty())
        return {};
    // Here `size` carries the scale, signs included, and not half lengths as for the box.
    return {.kind = ShapeForm::Kind::Triangles, .size = scale, .mesh = mesh};
}

} // namespace engine
