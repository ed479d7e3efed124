#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/GpuKey.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class ContentNode;

struct MeshVertex {
    Vector3 position{};
    Vector3 normal{0, 1, 0};
    Vector2 uv{};
    Pixel color = WHITE_PIXEL;
    Pixel mask;             ///< How much of "_ColorR", "_ColorG" and "_ColorB" it takes; alpha: how much of "_Mask".
    std::uint8_t joint = 0; ///< 0 for the renderer's own object, else 1 + an index of `Mesh::Joints`.
    std::uint8_t glow = 0;  ///< 255 shows the colour whatever the light.
};

/// A run of a mesh's indices: whole triangles, `count` indices from `first` on.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;

    bool operator==(const IndexRange&) const = default;
};

/// Triangles, clockwise when seen from outside. Its shape never changes: make a new mesh for a new one.
class Mesh {
public:
    static constexpr int MAX_JOINTS = 31;

    /// Throws on an index or joint that does not exist. Without `bounds` they are measured.
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, std::vector<std::string> joints = {},
         std::optional<Bounds> bounds = {});

    /// Composes one of primitives, as docs/drawing.md describes.
    static std::shared_ptr<Mesh> FromContent(const ContentNode& node);

    std::span<const MeshVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    /// The names of the objects that parts of the mesh move with. A vertex is in the space of its joint.
    const std::vector<std::string>& Joints() const { return joints; }
    const Bounds& LocalBounds() const { return bounds; }

    const GpuKey& Key() const { return key; }

    std::string name;

private:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::string> joints;
    Bounds bounds;
    GpuKey key;
};

/// Adds a moved, turned and scaled copy of `mesh` to the makings of another. A mirrored copy still faces outwards.
void AppendTransformed(const Mesh& mesh, const Matrix4& matrix, std::vector<MeshVertex>& vertices,
                       std::vector<std::uint32_t>& indices);

} // namespace engine
