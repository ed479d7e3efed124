#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Geometry.h"

namespace engine {

/// One of the nine points of a rectangle. A widget's anchor is the point of it that lies on its object.
NAMED_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// From (0, 0) for the bottom left to (1, 1) for the top right.
inline Vector2 AnchorFraction(Anchor anchor)
{
    const int index = static_cast<int>(anchor);
    const int column = index % 3;
    const int row = index / 3;
    return Vector2(column, 2 - row) / 2.f;
}

inline Vector2 AnchorPoint(const Rect& area, Anchor anchor)
{
    return area.Min() + area.Size() * AnchorFraction(anchor);
}

/// The rectangle with two opposite corners.
inline Rect AreaBetween(Vector2 a, Vector2 b)
{
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

/// The rectangle of that size whose anchor is at the origin. A negative length reaches the other way.
inline Rect AnchoredArea(Vector2 size, Anchor anchor)
{
    const Vector2 start = -size * AnchorFraction(anchor);
    return AreaBetween(start, start + size);
}

} // namespace engine
