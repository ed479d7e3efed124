/*
 * Checks a mesh's indices and joints once, when it is made, so that its users can rely on them. It
 * also appends transformed copies of a mesh to lists from which another can be made.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace engine {
namespace {

Bounds Measure(std::span<const MeshVertex> vertices)
{
    if (vertices.empty())
        return {};
    // Starting from a vertex instead of zero keeps the origin out of the bounds of a mesh that
    // lies away from it.
    Vector3 min = vertices.front().position;
    Vector3 max = min;
    for (const MeshVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromMinMax(min, max);
}

} // namespace

Mesh::Mesh(std::vector<MeshVertex> itsVertices, std::vector<std::uint32_t> itsIndices,
           std::vector<std::string> itsJoints, std::optional<Bounds> statedBounds)
    : vertices(std::move(itsVertices)),
      indices(std::move(itsIndices)),
      joints(std::move(itsJoints)),
      bounds(statedBounds ? *statedBounds : Measure(vertices))
{
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](auto index) { return index >= vertices.size(); }))
        throw std::invalid_argument("A mesh's indices must name its vertices, three to a triangle");
    // Joint numbers start at 1, so with two joints 0, 1 and 2 are valid.
    if (joints.size() > MAX_JOINTS ||
        std::ranges::any_of(vertices, [&](const MeshVertex& vertex) { return vertex.joint > joints.size(); }))
        throw std::invalid_argument("A mesh has at most 31 joints, and its vertices must name those");
}

void AppendTransformed(const Mesh& mesh, const Matrix4& matrix, std::vector<MeshVertex>& vertices,
                       std::vector<std::uint32_t>& indices)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals upright on their faces under uneven scaling. The matrix
    // must be invertible, so no scale may be 0.
    const Matrix4 forNormals = glm::transpose(Inverse(matrix));
    for (MeshVertex vertex : mesh.Vertices()) {
        vertex.position = Vector3(matrix * Vector4(vertex.position, 1));
        vertex.normal = Normalized(MultiplyVector(forNormals, vertex.normal));
        vertices.push_back(vertex);
    }

    for (const std::uint32_t index : mesh.Indices())
        indices.push_back(first + index);
    // Mirroring turns clockwise triangles anticlockwise. Reversing the new run turns them back: 0
    // 1 2 3 4 5 becomes 5 4 3 2 1 0, still whole triangles.
    if (glm::determinant(matrix) < 0)
        std::reverse(indices.end() - std::ssize(mesh.Indices()), indices.end());
}

} // namespace engine
