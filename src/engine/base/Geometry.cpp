/*
 * Works out overlaps, unions and ray hits from the least and greatest corners of rectangles and
 * boxes. Rect::Overlaps rests on Intersection, and Bounds::Contains on Intersects, so their edge
 * rules must change together.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Rect::Contains(Vector2 point) const
{
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const
{
    // Rectangles that only share an edge have an intersection of no width or height, so they don't
    // overlap.
    return !Intersection(other).IsEmpty();
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vector2 min = glm::max(Min(), other.Min());
    // Keeps the size from going negative: for x from 0 to 2 and from 5 to 7, both corners become
    // 5.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Union(const Rect& other) const
{
    return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(Vector3 point) const
{
    return Intersects({point, {}});
}

bool Bounds::Intersects(const Bounds& other) const
{
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const
{
    return glm::min(glm::max(point, Min()), Max());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const
{
    const Vector3 toMin = Min() - ray.origin;
    const Vector3 toMax = Max() - ray.origin;
    float entry = 0;
    float exit = INFINITE;
    for (int axis = 0; axis < 3; ++axis) {
        // Along this axis the ray never moves, so it misses unless it starts between the two
        // faces.
        if (ray.direction[axis] == 0) {
            if (toMin[axis] > 0 || toMax[axis] < 0)
                return std::nullopt;
            continue;
        }
        const float first = toMin[axis] / ray.direction[axis];
        const float second = toMax[axis] / ray.direction[axis];
        // The ray is inside from the last entry to the first exit; a box behind it has an exit
        // below 0.
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const
{
    Bounds result{MultiplyPoint(matrix, center), {}};
    // Each scaled column adds its absolute parts, so a 2 by 2 square turned by 45 degrees grows to
    // about 2.83.
    for (int axis = 0; axis < 3; ++axis)
        result.size += glm::abs(Vector3(matrix[axis]) * size[axis]);
    return result;
}

void Bounds::Encapsulate(Vector3 point)
{
    Encapsulate(Bounds{point, {}});
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

} // namespace engine
