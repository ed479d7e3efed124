#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Mesh;
class PhysicsBody;
class Shape;
struct PlacedCollider;
struct ShapeForm;

/// A shape that follows its object and is on that object's layer. It is solid, or a trigger that only reports what is
/// inside. Sizes are in the object's space; one that is not finite is refused with an error in the log.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& field) override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { Resize(center, value); }

    /// Also right for a collider that is switched off.
    Bounds WorldBounds() const;

    /// The body on its object or on the nearest ancestor that has one, or none.
    Ref<PhysicsBody> Body() const;

    /// Adds its surface in world space, three points a triangle.
    void AppendTriangles(std::vector<Vector3>& triangles) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { NoteChange(); }
    void OnRearranged() override;

    void NoteChange();
    void Resize(Vector3& size, Vector3 value);
    void Resize(float& size, float value);

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    /// The form at the object's world scale.
    virtual ShapeForm Form(Vector3 scale) const = 0;
    virtual Quaternion FormRotation() const { return NO_ROTATION; }

    /// Brings `shape` up to date, or replaces it if the form has changed. Tells whether anything did.
    bool Fit(std::shared_ptr<Shape>& shape) const;

    Vector3 center;
    bool trigger = false;
    std::unique_ptr<PlacedCollider> placed;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& field) override;

    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { Resize(size, value); }

private:
    ShapeForm Form(Vector3 scale) const override;

    Vector3 size{1, 1, 1};
};

/// Under an uneven scale it takes the largest.
class SphereCollider : public Collider {
public:
    void Describe(Fields& field) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }

private:
    ShapeForm Form(Vector3 scale) const override;

    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    void Describe(Fields& field) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }

    /// From tip to tip, along the object's y axis unless the field `lying` lays it along z.
    float Height() const { return height; }
    void SetHeight(float value) { Resize(height, value); }

private:
    ShapeForm Form(Vector3 scale) const override;
    Quaternion FormRotation() const override;

    float radius = 0.5f;
    float height = 2;
    bool lying = false;
};

/// The triangles of a mesh, for things that stand still: on a free body it stops nothing.
class MeshCollider : public Collider {
public:
    void Describe(Fields& field) override;

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value);

private:
    ShapeForm Form(Vector3 scale) const override;

    std::shared_ptr<Mesh> mesh;
};

} // namespace engine
