/*
 * Answers questions about a rounded rectangle on the ground: how a point gets out of it, whether a
 * straight walk crosses it, and which octagon holds it. Points are first turned into the
 * rectangle's own frame, with the centre at zero and the sides along x and y, and moves and
 * corners are turned back at the end. The rounding is a radius added all round, so widening
 * changes that alone.
 */
#include "engine/navigation/Footprint.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Half the side of an octagon around the unit circle.
constexpr float HALF_OCTAGON_SIDE = 0.41421356f;

// Zero counts as positive, so a point on a centre line still gets a side to be pushed to.
Vector2 SignsOf(Vector2 point)
{
    return {point.x < 0 ? -1 : 1, point.y < 0 ? -1 : 1};
}

} // namespace

Footprint Footprint::Widened(float margin) const
{
    Footprint widened = *this;
    widened.radius += margin;
    return widened;
}

float Footprint::Reach() const
{
    return glm::length(halfSize) + radius;
}

Vector2 Footprint::ToLocal(Vector2 point) const
{
    return {glm::dot(point - centre, axis), glm::dot(point - centre, Across())};
}

Vector2 Footprint::WayOut(Vector2 point) const
{
    const Vector2 local = ToLocal(point);
    const Vector2 beyond = glm::abs(local) - halfSize;
    const Vector2 outside = glm::max(beyond, Vector2());
    const float distance = glm::length(outside);
    // Distance is zero all over the rectangle itself, so the second test keeps those points from
    // passing as outside when the radius is zero.
    if (distance >= radius && distance > 0)
        return {};

    // In the rounding, the point moves on outward: 0.6 beyond a side with radius 1, it moves 0.4.
    // Within the rectangle the nearer side wins: for half size (3, 1) and local point (2.5, 0),
    // beyond is (-0.5, -1), so it leaves along x by 0.5 plus the radius.
    Vector2 move;
    if (distance > 0)
        move = outside * (radius / distance - 1);
    else if (beyond.x > beyond.y)
        move.x = radius - beyond.x;
    else
        move.y = radius - beyond.y;
    move *= SignsOf(local);
    return axis * move.x + Across() * move.y;
}

bool Footprint::Blocks(Vector2 from, Vector2 to) const
{
    const Vector2 start = ToLocal(from);
    const Vector2 end = ToLocal(to);
    const auto isApartAlong = [&](Vector2 direction) {
        // Reach and both dot products grow alike with the direction's length, so no direction has
        // to be normalised. A walk that merely touches the edge counts as apart.
        const float reach = glm::dot(glm::abs(direction), halfSize) + radius * glm::length(direction);
        const float first = glm::dot(start, direction);
        const float second = glm::dot(end, direction);
        return std::min(first, second) >= reach || std::max(first, second) <= -reach;
    };
    const auto awayFromRectangle = [&](Vector2 point) { return point - glm::clamp(point, -halfSize, halfSize); };

    // Two convex shapes are apart if they are along one of these. A direction of no length tells nothing.
    const Vector2 directions[] = {
        {1, 0}, {0, 1}, {start.y - end.y, end.x - start.x}, awayFromRectangle(start), awayFromRectangle(end)};
    return std::ranges::none_of(directions,
                                [&](Vector2 direction) { return direction != Vector2() && isApartAlong(direction); });
}

std::array<Vector2, 8> Footprint::Outline() const
{
    // The points come in pairs, one pair to each corner of the rectangle, and not in order round
    // the octagon.
    std::array<Vector2, 8> outline;
    auto corner = outline.begin();
    for (const Vector2& side : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        for (const Vector2& rounding : {Vector2(1, HALF_OCTAGON_SIDE), Vector2(HALF_OCTAGON_SIDE, 1)}) {
            const Vector2 local = side * (halfSize + rounding * radius);
            *corner++ = centre + axis * local.x + Across() * local.y;
        }
    }
    return outline;
}

} // namespace engine
