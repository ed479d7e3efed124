#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace engine {

class Material;
class MeshRenderer;

/// The static renderers of the scene, joined into one mesh for each material, layer and neighbourhood.
class StaticBatches {
public:
    struct Piece {
        std::shared_ptr<Mesh> mesh;
        Matrix4 toWorld;

        bool operator==(const Piece&) const = default;
    };

    struct Batch {
        std::shared_ptr<Material> material;
        int layer = 0;
        bool castShadows = true;
        std::vector<Piece> pieces;
        std::shared_ptr<Mesh> joined; ///< In world space.
    };

    /// Whether that renderer is drawn as part of a batch.
    static bool Takes(const MeshRenderer& renderer);

    /// Joins anew the batches whose pieces have changed.
    void Refresh();
    const std::vector<Batch>& Batches() const { return batches; }

private:
    std::vector<Batch> batches;
    std::uint64_t revision = 0;
};

} // namespace engine
