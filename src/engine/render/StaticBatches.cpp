/*
 * Regroups the static renderers when their revision has changed and joins the meshes of each group
 * into one. Refresh calls GroupRenderers, which walks the shown drawables and fills two lists, one
 * to draw and one of shadow casters. A group whose pieces equal those of an old one takes over its
 * joined mesh and spans, and the others go through Join. The getters show the state of the last
 * Refresh, so it has to run first.
 */
#include "engine/render/StaticBatches.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <tuple>

namespace engine {
namespace {

/// Small enough that much of a map can be culled, large enough that a view needs few draw calls.
constexpr float CELL_SIZE = 64;

using Grouping = std::map<std::tuple<const Material*, int, bool, int, int>, std::size_t>;

void AddToGroup(std::vector<StaticBatches::Batch>& batches, Grouping& places, const MeshRenderer& renderer,
                const std::shared_ptr<Material>& material)
{
    const int layer = renderer.Object().Layer();
    // Height plays no part in the cell. Rounding down keeps the two sides of zero apart: a centre
    // at x = -10 falls in cell -1, one at x = 10 in cell 0.
    const Vector3 cell = renderer.WorldBounds().center / CELL_SIZE;
    // The size is the index that the push_back below gives a new batch, so the two steps belong
    // together.
    const auto [place, isNew] = places.try_emplace(
        {material.get(), layer, renderer.castShadows, FloorToInt(cell.x), FloorToInt(cell.z)}, batches.size());
    if (isNew)
        batches.push_back({.material = material, .layer = layer, .castShadows = renderer.castShadows});
    batches[place->second].pieces.push_back({renderer.SharedMesh(), renderer.Object().LocalToWorld()});
}

/// The batches to draw, and those of shadow casters.
std::pair<std::vector<StaticBatches::Batch>, std::vector<StaticBatches::Batch>> GroupRenderers()
{
    std::vector<StaticBatches::Batch> batches;
    std::vector<StaticBatches::Batch> casters;
    Grouping places;
    Grouping casterPlaces;
    for (const Drawable* drawable : Drawable::Shown()) {
        const MeshRenderer* renderer = drawable->AsMeshRenderer();
        if (!renderer || !StaticBatches::Takes(*renderer))
            continue;

        const auto material = renderer->SharedMaterial() ? renderer->SharedMaterial() : Material::Default();
        AddToGroup(batches, places, *renderer, material);
        if (renderer->castShadows && material->GetShader().blending == Blending::Opaque)
            AddToGroup(casters, casterPlaces, *renderer, nullptr);
    }
    return {std::move(batches), std::move(casters)};
}

void Join(StaticBatches::Batch& batch)
{
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    batch.spans.clear();
    for (const auto& [mesh, toWorld] : batch.pieces) {
        // Spans count in the joined mesh: pieces of 36 and 60 indices get {0, 36} and {36, 60}.
        const auto first = static_cast<std::uint32_t>(indices.size());
        AppendTransformed(*mesh, toWorld, vertices, indices);
        const auto count = static_cast<std::uint32_t>(indices.size()) - first;
        batch.spans.push_back({{first, count}, mesh->LocalBounds().Transformed(toWorld)});
    }
    batch.joined = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

} // namespace

bool StaticBatches::Takes(const MeshRenderer& renderer)
{
    // A piece is moved by one matrix and a batch has one material, so meshes with joints and
    // renderers with several materials stay out.
    return renderer.IsStatic() && renderer.SharedMesh() && renderer.SharedMesh()->Joints().empty() &&
           renderer.SharedMaterials().size() <= 1;
}

void StaticBatches::Refresh()
{
    if (std::exchange(revision, MeshRenderer::StaticRevision()) == MeshRenderer::StaticRevision())
        return;

    auto [newBatches, newCasters] = GroupRenderers();
    const auto join = [](std::vector<Batch>& fresh, const std::vector<Batch>& before) {
        for (Batch& batch : fresh) {
            // The old pieces still hold their meshes, so an equal pointer cannot be a new mesh at
            // a reused address. The same pieces in another order count as changed.
            const auto same = std::ranges::find(before, batch.pieces, &Batch::pieces);
            if (same == before.end()) {
                Join(batch);
                continue;
            }
            batch.joined = same->joined;
            batch.spans = same->spans;
        }
    };
    join(newBatches, batches);
    join(newCasters, shadowCasters);
    batches = std::move(newBatches);
    shadowCasters = std::move(newCasters);

    scenery.reset();
    for (const Batch& batch : batches) {
        if (scenery)
            scenery->Encapsulate(batch.joined->LocalBounds());
        else
            scenery = batch.joined->LocalBounds();
    }
}

} // namespace engine
