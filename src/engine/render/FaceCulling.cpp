#include "engine/render/FaceCulling.h"

#include <algorithm>

namespace engine {
namespace {

/// How far from edge-on a triangle must be turned, as the sine of the angle between its plane and the line of sight,
/// before it is left out here: nearer than that, rounding could turn it the other way for the driver. The test itself
/// is exact for any matrix to clip space, a perspective, a mirror or one joint's pose alike. The rounding of the
/// transforms does not grow with the triangle: it moves each corner by a share of its distance from the camera (and a
/// rounded matrix moves the camera for all three corners alike), so against this angle it can turn only a triangle
/// some hundred-thousandth of that distance across, a hundredth of a pixel. Nor does the driver's snapping to its
/// sub-pixel grid: it can turn a triangle well under a pixel either way, but turned so it is a speck of that grid,
/// which shows only where a pixel's centre falls inside it.
constexpr float CLEARLY_TURNED = 0.02f;

double Determinant3(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c)
{
    return glm::dot(a, glm::cross(b, c));
}

} // namespace

Vector4 ProjectionCentre(const Matrix4& toClip)
{
    // The rows that give x, y and w on the screen; z plays no part in which way a triangle turns.
    const auto row = [&](int index) {
        return glm::dvec4(toClip[0][index], toClip[1][index], toClip[2][index], toClip[3][index]);
    };
    const glm::dvec4 rows[] = {row(0), row(1), row(3)};
    // The point that all three rows send to zero: the signed minors of the 3 x 4 matrix, so that the orientation of
    // three projected corners is the 4 x 4 determinant of the corners and this point.
    const auto minor = [&](int left, int middle, int right) {
        return Determinant3({rows[0][left], rows[1][left], rows[2][left]},
                            {rows[0][middle], rows[1][middle], rows[2][middle]},
                            {rows[0][right], rows[1][right], rows[2][right]});
    };
    return Vector4(-minor(1, 2, 3), minor(0, 2, 3), -minor(0, 1, 3), minor(0, 1, 2));
}

void GatherFacing(const Mesh& mesh, std::span<const IndexRange> parts, std::span<const Vector4> centres, Winding culled,
                  std::vector<std::uint32_t>& kept)
{
    const std::span<const MeshVertex> vertices = mesh.Vertices();
    const std::span<const std::uint32_t> indices = mesh.Indices();
    const IndexRange whole{0, static_cast<std::uint32_t>(indices.size())};
    if (parts.empty())
        parts = {&whole, 1};
    // Seen from the centre, a triangle that turns clockwise on the screen has its corners' cross product towards it.
    const float towardsCulled = culled == Winding::Clockwise ? 1.0f : -1.0f;
    constexpr float LEAST = CLEARLY_TURNED * CLEARLY_TURNED;

    std::size_t most = 0;
    for (const IndexRange& part : parts)
        most += part.count;
    // Written through a pointer and trimmed after: growing the vector three indices at a time cost more than the test.
    const std::size_t start = kept.size();
    kept.resize(start + most);
    std::uint32_t* out = kept.data() + start;
    for (const IndexRange& part : parts) {
        const std::uint32_t* index = indices.data() + part.first;
        const std::uint32_t* const end = index + part.count;
        for (; index + 3 <= end; index += 3) {
            const MeshVertex& a = vertices[index[0]];
            const MeshVertex& b = vertices[index[1]];
            const MeshVertex& c = vertices[index[2]];
            if (a.joint == b.joint && a.joint == c.joint && a.joint < centres.size()) {
                const Vector4& centre = centres[a.joint];
                const Vector3 normal = glm::cross(b.position - a.position, c.position - a.position);
                const Vector3 sight = Vector3(centre) - centre.w * a.position;
                const float turn = Dot(normal, sight) * towardsCulled;
                if (turn > 0 && turn * turn > LEAST * SquaredLength(normal) * SquaredLength(sight))
                    continue;
            }
            out = std::copy(index, index + 3, out);
        }
    }
    kept.resize(static_cast<std::size_t>(out - kept.data()));
}

} // namespace engine
