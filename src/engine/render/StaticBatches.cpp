#include "engine/render/StaticBatches.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <tuple>

namespace engine {
namespace {

/// Small enough that much of a map can be culled, large enough that a view needs few draw calls.
constexpr float CELL_SIZE = 32;

std::vector<StaticBatches::Batch> GroupRenderers()
{
    std::vector<StaticBatches::Batch> batches;
    std::map<std::tuple<const Material*, int, bool, int, int>, std::size_t> places;
    for (const Drawable* drawable : Drawable::Shown()) {
        const MeshRenderer* renderer = drawable->AsMeshRenderer();
        if (!renderer || !StaticBatches::Takes(*renderer))
            continue;

        const auto material = renderer->SharedMaterial() ? renderer->SharedMaterial() : Material::Default();
        const int layer = renderer->Object().Layer();
        const Vector3 cell = renderer->WorldBounds().center / CELL_SIZE;
        const auto [place, isNew] = places.try_emplace(
            {material.get(), layer, renderer->castShadows, FloorToInt(cell.x), FloorToInt(cell.z)}, batches.size());
        if (isNew)
            batches.push_back({.material = material, .layer = layer, .castShadows = renderer->castShadows});
        batches[place->second].pieces.push_back({renderer->SharedMesh(), renderer->Object().LocalToWorld()});
    }
    return batches;
}

std::shared_ptr<Mesh> Join(const std::vector<StaticBatches::Piece>& pieces)
{
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const auto& [mesh, toWorld] : pieces)
        AppendTransformed(*mesh, toWorld, vertices, indices);
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

} // namespace

bool StaticBatches::Takes(const MeshRenderer& renderer)
{
    return renderer.IsStatic() && renderer.SharedMesh() && renderer.SharedMesh()->Joints().empty() &&
           renderer.SharedMaterials().size() <= 1;
}

void StaticBatches::Refresh()
{
    if (std::exchange(revision, MeshRenderer::StaticRevision()) == MeshRenderer::StaticRevision())
        return;

    const std::vector<Batch> before = std::exchange(batches, GroupRenderers());
    for (Batch& batch : batches) {
        const auto same = std::ranges::find(before, batch.pieces, &Batch::pieces);
        batch.joined = same != before.end() ? same->joined : Join(batch.pieces);
    }
}

} // namespace engine
