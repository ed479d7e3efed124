#pragma once

#include "engine/base/Math.h"

#include <array>

namespace engine {

/// The ground that something stands on: a rectangle with rounded corners, which may shrink to a disc.
/// Its points are the world's x and z.
struct Footprint {
    Vector2 centre;
    Vector2 axis{1, 0}; ///< Of unit length.
    Vector2 halfSize;   ///< Along and across the axis.
    float radius = 0;
    float bottom = 0;
    float top = 0;

    Footprint Widened(float margin) const;

    /// The radius of a circle that holds all of it.
    float Reach() const;

    /// The shortest move that takes a point out; zero for one that is outside.
    Vector2 WayOut(Vector2 point) const;
    bool Contains(Vector2 point) const { return WayOut(point) != Vector2(); }

    /// Whether a straight walk comes through it.
    bool Blocks(Vector2 from, Vector2 to) const;

    /// The corners of an octagon that just holds it.
    std::array<Vector2, 8> Outline() const;

private:
    Vector2 Across() const { return {-axis.y, axis.x}; }
    Vector2 ToLocal(Vector2 point) const;
};

} // namespace engine
