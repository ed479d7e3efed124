/*
 * Tests which triangles GatherFacing leaves out because of the way they turn on the screen. The
 * first test runs it on a sphere under several cameras and placements, then checks each missing
 * triangle against the sign of ScreenArea. The second uses hand-made triangles to settle what
 * happens with mixed joints and index ranges. In both, ProjectionCentre and ScreenArea start from
 * the same model-to-clip matrix, so their answers can be compared.
 */
#include "engine/render/FaceCulling.h"

#include "engine/content/Fields.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

using namespace engine;

namespace {

std::shared_ptr<Mesh> Sphere()
{
    return Mesh::FromContent(ContentNode::Parse("{sphere: 2, sides: 24}", "mesh.yaml"));
}

/// Twice the area of the triangle on the screen, positive when it turns counter-clockwise; none when a corner is
/// behind the camera, where only the clipped piece shows.
std::optional<float> ScreenArea(const Matrix4& toClip, const Vector3& a, const Vector3& b, const Vector3& c)
{
    const auto project = [&](const Vector3& corner) { return toClip * Vector4(corner, 1); };
    const Vector4 corners[] = {project(a), project(b), project(c)};
    // Dividing by a negative w would mirror the corner through the centre and could flip the sign
    // of the area, and w of 0 has no place on the screen at all.
    for (const Vector4& corner : corners)
        if (corner.w <= 0)
            return std::nullopt;
    const auto place = [&](int index) { return Vector2(corners[index]) / corners[index].w; };
    const Vector2 first = place(1) - place(0), second = place(2) - place(0);
    // The cross product of two edges: corners (0,0), (1,0), (0,1) give 1 * 1 - 0 * 0 = 1, and
    // swapping the last two gives -1.
    return first.x * second.y - first.y * second.x;
}

} // namespace

TEST(FaceCulling, LeavesOutOnlyTrianglesTurnedAsCulled)
{
    const Matrix4 perspective = glm::perspective(1.0f, 16 / 9.0f, 0.1f, 100.0f);
    const Matrix4 parallel = glm::ortho(-4.0f, 4.0f, -3.0f, 3.0f, -20.0f, 20.0f);
    const Matrix4 fromFront = glm::lookAt(Vector3(1, 2, 6), Vector3(0), Vector3(0, 1, 0));
    const Matrix4 moved = glm::translate(Matrix4(1), Vector3(30, -2, 40));
    const struct {
        const char* why;
        Matrix4 viewProjection;
        Matrix4 toWorld;
        // Named by the turn on the screen, after toWorld. The mirrored case reverses the turn of
        // each triangle, and the check below follows because its area comes from the full matrix.
        Winding culled;
        // False for the all-zero matrix alone: it takes each corner to w = 0, so no triangle has a
        // turn and all must be kept.
        bool someLeftOut;
    } cases[] = {
        {"from outside", perspective * fromFront, Matrix4(1), Winding::CounterClockwise, true},
        {"the other winding", perspective * fromFront, Matrix4(1), Winding::Clockwise, true},
        {"far off, moved", perspective * glm::lookAt(Vector3(25, 0, 30), Vector3(30, -2, 40), Vector3(0, 1, 0)), moved,
         Winding::CounterClockwise, true},
        {"mirrored", perspective * fromFront, glm::scale(Matrix4(1), Vector3(-1, 1, 1)), Winding::Clockwise, true},
        {"from inside, corners behind", perspective * glm::lookAt(Vector3(0.2f), Vector3(1, 0, 0), Vector3(0, 1, 0)),
         Matrix4(1), Winding::CounterClockwise, true},
        {"in parallel", parallel * fromFront, Matrix4(1), Winding::CounterClockwise, true},
        {"a joint switched off", perspective * fromFront, Matrix4(0), Winding::CounterClockwise, false},
    };

    const auto mesh = Sphere();
    const auto vertices = mesh->Vertices();
    const auto indices = mesh->Indices();
    for (const auto& [why, viewProjection, toWorld, culled, someLeftOut] : cases) {
        const Matrix4 toClip = viewProjection * toWorld;
        // GatherFacing is given no matrix, so the placement of the mesh has to reach it through
        // this centre.
        const Vector4 centre = ProjectionCentre(toClip);
        std::vector<std::uint32_t> kept;
        GatherFacing(*mesh, {}, {&centre, 1}, culled, kept);
        // The walk below compares three indices at a time from &kept[next], and would read past
        // the end if the length were not a multiple of three.
        ASSERT_EQ(kept.size() % 3, 0) << why;
        EXPECT_EQ(kept.size() < indices.size(), someLeftOut) << why;

        // Kept triangles stay in their order; each left out one turns as culled wherever its corners can be seen.
        std::size_t next = 0;
        // Walks both lists together. With triangles A, B, C and A, C kept, A matches and moves
        // next to 3, B differs from C and so counts as left out, then C matches and moves next to
        // 6.
        for (std::size_t index = 0; index < indices.size(); index += 3) {
            if (next < kept.size() && std::equal(indices.begin() + index, indices.begin() + index + 3, &kept[next])) {
                next += 3;
                continue;
            }
            const auto corner = [&](std::size_t offset) { return vertices[indices[index + offset]].position; };
            const auto area = ScreenArea(toClip, corner(0), corner(1), corner(2));
            // A triangle with a corner at or behind the camera has no sign to compare, so leaving
            // it out is accepted here.
            if (area)
                EXPECT_EQ(*area > 0, culled == Winding::CounterClockwise) << why << ", triangle " << index / 3;
        }
        // A kept triangle that was altered or moved out of order would never match, and next would
        // stop short of the end.
        EXPECT_EQ(next, kept.size()) << why;
    }
}

TEST(FaceCulling, KeepsTrianglesAcrossJointsAndOutsideTheParts)
{
    // Two triangles facing away from a camera on -z, the second with a corner on another joint.
    std::vector<MeshVertex> vertices(6);
    const Vector3 corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (int index = 0; index < 6; ++index)
        vertices[index].position = corners[index % 3];
    vertices[5].joint = 1;
    const Mesh mesh(vertices, {0, 1, 2, 3, 4, 5, 0, 1, 2}, {"hand"});
    const Matrix4 toClip = glm::perspective(1.0f, 1.0f, 0.1f, 10.0f) *
                           glm::lookAt(Vector3(0.3f, 0.3f, -3), Vector3(0.3f, 0.3f, 0), Vector3(0, 1, 0));
    // One centre for each joint number the vertices use, 0 and 1. They are equal, so the second
    // triangle is kept for its mixed joints and not because the joints see it differently.
    const Vector4 centres[] = {ProjectionCentre(toClip), ProjectionCentre(toClip)};
    const auto area = ScreenArea(toClip, corners[0], corners[1], corners[2]);
    ASSERT_TRUE(area);
    // Read from the projected corners, so that the first call culls exactly the way these
    // triangles turn.
    const Winding turned = *area > 0 ? Winding::CounterClockwise : Winding::Clockwise;

    std::vector<std::uint32_t> kept;
    GatherFacing(mesh, {}, centres, turned, kept);
    EXPECT_THAT(kept, testing::ElementsAre(3, 4, 5));

    kept.clear();
    // The second and third triangles, as first index and count. The winding is now the opposite
    // one, so nothing in them is culled, and 0, 1, 2 appears once because the triangle at index 0
    // lies in neither range.
    const IndexRange parts[] = {{3, 3}, {6, 3}};
    GatherFacing(mesh, parts, centres, turned == Winding::Clockwise ? Winding::CounterClockwise : Winding::Clockwise,
                 kept);
    EXPECT_THAT(kept, testing::ElementsAre(3, 4, 5, 0, 1, 2));
}
