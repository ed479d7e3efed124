#pragma once

#include "engine/base/Math.h"

#include <vector>

/// The convex shapes that meshes are composed of. Each fills a box of `size` round the origin.
namespace engine::Primitives {

/// The corners of a flat, convex polygon, clockwise when seen from outside.
using Face = std::vector<Vector3>;
using Shape = std::vector<Face>;

Vector3 NormalOf(const Face& face);

Shape Box(Vector3 size, float bevel);
/// Rises towards +z.
Shape Wedge(Vector3 size);
/// Faces -z.
Shape Sheet(Vector2 size);

// These stand along y.
Shape Cylinder(Vector3 size, int sides);
Shape Sphere(Vector3 size, int sides);
Shape Dome(Vector3 size, int sides);
Shape Capsule(Vector3 size, int sides);

/// Scales x and z more and more from the foot of a shape of that height, up to `topScale` at its top.
Shape Tapered(const Shape& shape, float height, Vector2 topScale);

} // namespace engine::Primitives
