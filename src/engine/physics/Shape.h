#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <optional>
#include <vector>

class btCollisionShape;

namespace engine {

class Mesh;

/// What a collider is in the world's units, apart from where it is.
struct ShapeForm {
    enum class Kind { Box, Capsule, Triangles }; ///< A sphere is a capsule without length.

    Kind kind = Kind::Box;
    /// A box's half size; a mesh's scale; for a capsule, in y, half the distance between the centres of its ends.
    Vector3 size;
    float radius = 0;
    std::shared_ptr<Mesh> mesh;

    /// A box without any size, which also stands for a missing mesh, meets nothing.
    bool IsEmpty() const { return kind == Kind::Box && size == Vector3(); }
    bool IsNearly(const ShapeForm& other) const;
};

/// A form at a place in the world, and the geometric tests on it. It knows nothing of the scene.
class Shape {
public:
    struct Touch {
        float distance = 0;
        Vector3 point;
        Vector3 normal;
    };

    explicit Shape(ShapeForm form);
    ~Shape();

    const ShapeForm& Form() const { return form; }
    Bounds WorldBounds() const;
    float Volume() const;

    /// Both casts miss a shape that they start in. `maxDistance` is finite.
    std::optional<Touch> Raycast(const Ray& ray, float maxDistance) const;
    std::optional<Touch> SweepSphere(const Ray& ray, float radius, float maxDistance) const;

    /// A mesh is only its surface, and two meshes never overlap.
    bool Overlaps(const Shape& other) const;
    bool OverlapsSphere(Vector3 centre, float radius) const;

    /// Adds three points a triangle. Round shapes come as prisms.
    void AppendTriangles(std::vector<Vector3>& triangles) const;

    btCollisionShape& Native() const { return *native; }

    Vector3 position;
    Quaternion rotation;

private:
    struct Surface;

    std::optional<Touch> RaycastMesh(const Ray& ray, float maxDistance) const;
    std::optional<Touch> SweepSphereOverMesh(const Ray& ray, float radius, float maxDistance) const;

    ShapeForm form;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<btCollisionShape> native;
};

} // namespace engine
