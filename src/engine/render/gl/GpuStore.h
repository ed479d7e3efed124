#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

/// The copies of textures and meshes in video memory.
class GpuStore {
public:
    GpuStore();

    /// Binds the texture to a unit, uploading what has changed. None binds plain white.
    void Bind(const Texture* texture, int unit);
    /// `outlined` adds the directions in which an outline pushes the vertices. Copies tell the program their number.
    /// Given `parts`, only those runs of its indices are drawn.
    void Draw(const Mesh& mesh, bool outlined = false, int copies = 1, std::span<const IndexRange> parts = {});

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

    struct StoredMesh {
        unsigned layout = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
        unsigned outline = 0;
        /// The runs of indices that were drawn last, gathered into a buffer of their own. A still camera asks for the
        /// same runs every frame, so they are sent to the driver only when they change.
        unsigned partIndices = 0;
        std::vector<IndexRange> drawnParts;
    };

    void Apply(const Sampling& sampling) const;
    static StoredMesh Upload(const Mesh& mesh);
    /// Binds a buffer that holds just those runs of the mesh's indices, and returns how many it holds.
    int BindParts(StoredMesh& stored, const Mesh& mesh, std::span<const IndexRange> parts);
    void Sent(int triangles);

    // Holding the token keeps its address from being used again; the owner is gone when ours is the last.
    std::unordered_map<std::shared_ptr<char>, StoredTexture> textures;
    std::unordered_map<std::shared_ptr<char>, StoredMesh> meshes;
    Texture white{1, 1};
    float maxAnisotropy = 0;
    std::vector<std::uint32_t> gathered;
    int sentSinceFlush = 0;
};

} // namespace engine
