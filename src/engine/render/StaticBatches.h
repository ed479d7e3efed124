#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Material;
class MeshRenderer;

/// The static renderers of the scene, joined into one mesh for each material, layer and neighbourhood. The sun's shadow
/// map needs only their shape, so those that cast shadows are joined once more by layer and neighbourhood alone.
class StaticBatches {
public:
    struct Piece {
        std::shared_ptr<Mesh> mesh;
        Matrix4 toWorld;

        bool operator==(const Piece&) const = default;
    };

    /// Where a piece lies in the joined mesh and in the world, so that a view can leave out those it cannot see.
    struct Span {
        IndexRange indices;
        Bounds bounds;
    };

    struct Batch {
        std::shared_ptr<Material> material; ///< None in a batch of shadow casters.
        int layer = 0;
        bool castShadows = true;
        std::vector<Piece> pieces;
        std::shared_ptr<Mesh> joined; ///< In world space.
        std::vector<Span> spans;      ///< One for each piece, in the same order.
    };

    /// Whether that renderer is drawn as part of a batch.
    static bool Takes(const MeshRenderer& renderer);

    /// Joins anew the batches whose pieces have changed.
    void Refresh();
    const std::vector<Batch>& Batches() const { return batches; }
    /// Their opaque shadow casters, whatever their materials.
    const std::vector<Batch>& ShadowCasters() const { return shadowCasters; }
    /// The box around them all, in world space: the scenery that the sun's shadows fall on. None without batches.
    const std::optional<Bounds>& Scenery() const { return scenery; }

private:
    std::vector<Batch> batches;
    std::vector<Batch> shadowCasters;
    std::optional<Bounds> scenery;
    std::uint64_t revision = 0;
};

} // namespace engine
