/*
 * Builds convex shapes as lists of flat polygons. Box and Wedge list their corners in either
 * direction and let AddOutwardFace turn them, while the round shapes give Lathe an outline to turn
 * about y, with the direction already right. These paths end in AddFace, which removes coinciding
 * corners and faces without area, so the builders may produce degenerate faces freely. Tapered
 * passes a finished shape through AddFace once more.
 */
#include "engine/render/Primitives.h"

namespace engine::Primitives {
namespace {

/// Drops corners that have run together, and the face if that leaves no area.
void AddFace(Shape& shape, Face face)
{
    face.erase(std::unique(face.begin(), face.end()), face.end());
    // The pass above compares neighbours in the list, so the last corner has to be compared with
    // the first separately.
    if (face.size() > 1 && face.front() == face.back())
        face.pop_back();
    if (face.size() >= 3)
        shape.push_back(std::move(face));
}

/// For corners that go round either way: the face is turned away from `inside`.
void AddOutwardFace(Shape& shape, Face face, Vector3 inside = Vector3(0))
{
    // For a convex shape, any point within it will do as `inside`, but it must not lie in the
    // plane of the face, where the product is 0 and tells nothing about the direction.
    if (Dot(NormalOf(face), face.front() - inside) < 0)
        std::ranges::reverse(face);
    AddFace(shape, std::move(face));
}

/// Turns an outline of (share of the radius, height), from the bottom up, about y, and closes both ends.
Shape Lathe(const std::vector<Vector2>& outline, Vector3 size, int sides)
{
    const auto corner = [&](Vector2 ring, int side) {
        // The remainder makes the last column use exactly the corners of the first, without a
        // rounding gap. The half step puts corners on both sides of the x axis: with 4 sides they
        // stand at 45, 135, 225 and 315 degrees.
        const float angle = 2 * PI * (static_cast<float>(side % sides) + 0.5f) / static_cast<float>(sides);
        return Vector3(std::cos(angle) * ring.x * size.x / 2, ring.y, std::sin(angle) * ring.x * size.z / 2);
    };

    Shape shape;
    Face bottom;
    Face top;
    for (int side = 0; side < sides; ++side) {
        for (std::size_t ring = 1; ring < outline.size(); ++ring) {
            const Vector2& low = outline[ring - 1];
            const Vector2& high = outline[ring];
            // Where a ring has radius 0, its two corners coincide and AddFace leaves a triangle.
            AddFace(shape, {corner(low, side), corner(high, side), corner(high, side + 1), corner(low, side + 1)});
        }
        bottom.push_back(corner(outline.front(), side));
        // The top runs round the other way, so that it faces up while the bottom faces down. An
        // end of radius 0 is a single point, which AddFace drops.
        top.push_back(corner(outline.back(), sides - side));
    }
    AddFace(shape, bottom);
    AddFace(shape, top);
    return shape;
}

/// A quarter of an ellipse, from the full radius at height `from` to the axis at height `to`.
std::vector<Vector2> Arc(float from, float to, int sides)
{
    // As many rings as a quarter of the circle has sides, rounded: 12 sides give 3, plus the tip.
    const int rings = std::max(2, (sides + 2) / 4);
    std::vector<Vector2> arc;
    for (int ring = 0; ring < rings; ++ring) {
        const float angle = PI / 2 * static_cast<float>(ring) / static_cast<float>(rings);
        arc.emplace_back(std::cos(angle), Lerp(from, to, std::sin(angle)));
    }
    // The tip is set to exactly 0, as the cosine of a rounded quarter turn would leave a tiny
    // radius and corners that do not coincide.
    arc.emplace_back(0, to);
    return arc;
}

Shape RoundEnded(Vector3 size, float capHeight, int sides)
{
    const float end = size.y / 2;
    // Arc runs from the rim to the tip, so the lower one is reversed to make the outline climb. If
    // the caps take up the full height, as in Sphere, both rims are the same ring and the faces
    // between them vanish in AddFace.
    std::vector<Vector2> outline = Arc(capHeight - end, -end, sides);
    std::ranges::reverse(outline);
    std::ranges::copy(Arc(end - capHeight, end, sides), std::back_inserter(outline));
    return Lathe(outline, size, sides);
}

} // namespace

Vector3 NormalOf(const Face& face)
{
    // Sums the fan of triangles from the first corner, so a few corners in one line do no harm. A
    // face without area gets the up axis instead of a division by 0.
    Vector3 sum(0);
    for (std::size_t corner = 2; corner < face.size(); ++corner)
        sum += Cross(face[corner - 1] - face.front(), face[corner] - face.front());
    const float length = Length(sum);
    return length > 0 ? sum / length : Axis::UP;
}

Shape Box(Vector3 size, float bevel)
{
    const Vector3 outer = size / 2.0f;
    // The limit of 0.98 keeps some of each flat side, however large the bevel. With size 2 and
    // bevel 0.2, the corner at (1, 1, 1) becomes (1, 0.8, 0.8), (0.8, 1, 0.8) and (0.8, 0.8, 1).
    // With bevel 0 the three coincide, and the strips and corner triangles drop out, leaving six
    // faces.
    const Vector3 inner = outer - Clamp(bevel, 0, 0.98f * std::min({outer.x, outer.y, outer.z}));
    // Every corner of the box is three points, one on each face that meets there.
    const auto point = [&](Vector3 signs, int face) {
        Vector3 place = inner;
        place[face] = outer[face];
        return place * signs;
    };

    Shape shape;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const auto at = [&](float alongA, float alongB, float alongC, int face) {
            Vector3 signs(alongC);
            signs[a] = alongA;
            signs[b] = alongB;
            return point(signs, face);
        };
        for (const float side : {-1.0f, 1.0f}) {
            AddOutwardFace(shape, {at(side, -1, -1, a), at(side, 1, -1, a), at(side, 1, 1, a), at(side, -1, 1, a)});
            // The strips between side a and the sides of the next axis b. Over the three values of
            // a, this meets each of the 12 edges once.
            for (const float edge : {-1.0f, 1.0f})
                AddOutwardFace(
                    shape, {at(side, edge, -1, a), at(side, edge, -1, b), at(side, edge, 1, b), at(side, edge, 1, a)});
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        AddOutwardFace(shape, {point(signs, 0), point(signs, 1), point(signs, 2)});
    }
    return shape;
}

Shape Wedge(Vector3 size)
{
    const float x = size.x / 2, y = size.y / 2, z = size.z / 2;
    // The slope passes through the origin, so the default `inside` could not tell its two
    // directions apart. This point lies under the slope, within the wedge.
    const Vector3 inside(0, -y / 2, z / 2);
    Shape shape;
    AddOutwardFace(shape, {{-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {-x, -y, z}}, inside);
    AddOutwardFace(shape, {{-x, -y, -z}, {x, -y, -z}, {x, y, z}, {-x, y, z}}, inside);
    AddOutwardFace(shape, {{-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}}, inside);
    for (const float side : {-x, x})
        AddOutwardFace(shape, {{side, -y, -z}, {side, -y, z}, {side, y, z}}, inside);
    return shape;
}

Shape Sheet(Vector2 size)
{
    const float x = size.x / 2, y = size.y / 2;
    // Added as it stands, without AddOutwardFace, so the order of the corners alone makes it face
    // -z.
    return {Face{{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}}};
}

Shape Cylinder(Vector3 size, int sides)
{
    return Lathe({{1, -size.y / 2}, {1, size.y / 2}}, size, sides);
}

Shape Sphere(Vector3 size, int sides)
{
    return RoundEnded(size, size.y / 2, sides);
}

Shape Dome(Vector3 size, int sides)
{
    return Lathe(Arc(-size.y / 2, size.y / 2, sides), size, sides);
}

Shape Capsule(Vector3 size, int sides)
{
    return RoundEnded(size, std::min({size.x, size.y, size.z}) / 2, sides);
}

Shape Tapered(const Shape& shape, float height, Vector2 topScale)
{
    Shape tapered;
    for (Face face : shape) {
        for (Vector3& corner : face) {
            // The share runs from 0 at the foot to 1 at the top: with height 2 and a top scale of
            // 0.5, a corner at y 0 is scaled by 0.75.
            const Vector2 scale = Lerp(Vector2(1), topScale, InverseLerp(-height / 2, height / 2, corner.y));
            corner *= Vector3(scale.x, 1, scale.y);
        }
        AddFace(tapered, std::move(face));
    }
    return tapered;
}

} // namespace engine::Primitives
