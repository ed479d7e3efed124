#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace engine {

/// A rectangle, given by its corner with the least x and y.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vector2 center, Vector2 size)
    {
        return FromMinMax(center - size / 2.f, center + size / 2.f);
    }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The lower edges belong to the rectangle, the upper ones don't.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    /// Empty if they don't overlap.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A half-line. Its direction is made a unit vector.
struct Ray {
    Vector3 origin;
    Vector3 direction = Axis::FORWARD;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2.f, max - min}; }

    Vector3 Extents() const { return size / 2.f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }

    /// The faces count as inside.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// How far along the ray it enters the box, if it does; 0 if it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The least box that holds this one after it was moved, turned and scaled.
    Bounds Transformed(const Matrix4& matrix) const;

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Adds to the size along each axis.
    void Expand(float amount) { size += amount; }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace engine
