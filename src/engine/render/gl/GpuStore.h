#pragma once

#include "engine/render/FaceCulling.h"
#include "engine/render/Mesh.h"

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

/// What a draw with back faces culled tells the store, so that it can leave out beforehand what the driver would cull.
struct Culling {
    Matrix4 viewProjection;
    /// What the program's `pose` holds: the renderer's own object, then each joint.
    std::span<const Matrix4> pose;
    Winding culled = Winding::CounterClockwise;
};

/// The copies of textures and meshes in video memory.
class GpuStore {
public:
    GpuStore();

    /// Binds the texture to a unit, uploading what has changed. None binds plain white.
    void Bind(const Texture* texture, int unit);
    /// `outlined` adds the directions in which an outline pushes the vertices. Copies tell the program their number.
    /// Given `parts`, only those runs of its indices are drawn. Given `culling`, a single copy is sent without the
    /// triangles that the driver would cull: it shades fewer vertices and sets up fewer triangles, for the same
    /// picture.
    void Draw(const Mesh& mesh, bool outlined = false, int copies = 1, std::span<const IndexRange> parts = {},
              const Culling* culling = nullptr);

    /// Frees the copies of what no longer exists.
    void Sweep();

private:
    struct Sampling {
        TextureFilter filter;
        TextureWrap wrap;
        bool mipmaps;
        int anisotropy;

        bool operator==(const Sampling&) const = default;
    };

    struct StoredTexture {
        unsigned id = 0;
        Sampling sampling{};
    };

    /// Some of a mesh's triangles, gathered into a buffer of their own. A still camera asks for the same ones every
    /// frame, so they are sent to the driver only when they change.
    struct Selection {
        unsigned buffer = 0;
        std::vector<IndexRange> parts;
        /// Of each joint, where the camera was, when turned-away triangles were left out; else none.
        std::vector<Vector4> centres;
        Winding culled = Winding::CounterClockwise;
        int count = 0;
        unsigned lastUse = 0;
    };

    struct StoredMesh {
        unsigned layout = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
        unsigned outline = 0;
        /// One for the view and one for the sun's shadow map, which see a batch in different parts. A mesh that more
        /// renderers draw chooses anew for each: one kept a renderer would spare about 0.25 million instructions a
        /// drawn frame in the hangar and 0.12 million in the fight (some 100 a triangle), too little to be worth it.
        std::array<Selection, 2> selections;
    };

    void Apply(const Sampling& sampling) const;
    static StoredMesh Upload(const Mesh& mesh);
    /// Binds a buffer that holds just those runs of the mesh's indices, without the triangles turned away from
    /// `centres` when there are any, and returns how many it holds.
    int BindSelection(StoredMesh& stored, const Mesh& mesh, std::span<const IndexRange> parts,
                      std::span<const Vector4> centres, Winding culled);
    void Sent(int triangles);

    // Holding the token keeps its address from being used again; the owner is gone when ours is the last.
    std::unordered_map<std::shared_ptr<char>, StoredTexture> textures;
    std::unordered_map<std::shared_ptr<char>, StoredMesh> meshes;
    Texture white{1, 1};
    float maxAnisotropy = 0;
    std::vector<std::uint32_t> gathered;
    std::vector<Vector4> centres;
    unsigned selectionsMade = 0;
    int sentSinceFlush = 0;
};

} // namespace engine
