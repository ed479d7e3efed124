/*
 * Describes the view distances per layer, and matches the two parallel lists with the engine's
 * named layers.
 */
#include "game/media/scenery/PerLayerCulling.h"

#include "engine/content/Fields.h"
#include "engine/scene/Layers.h"
#include "game/core/logging/DT.h"

REGISTER_ASSET(PerLayerCulling);

void LayerCullInfo::Describe(Fields& field)
{
    field("layerName", layerName);
    field("cullDistance", cullDistance);
    field("showGizmo", showGizmo);
    field("gizmoColor", gizmoColor);
}

void PerLayerCulling::Describe(Fields& field)
{
    field("distanceMultiplier", distanceMultiplier);
    field("ids", ids);
    field("layers", layers);
    field("defaultCullDistance", defaultCullDistance);
}

void PerLayerCulling::RefreshNames()
{
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        // A layer that is not listed gets the index ids.size(), which is where push_back puts it
        // below. With ids {0, 4}, layer 5 gets index 2, and that entry exists by the time its name
        // is written.
        const std::size_t index = std::ranges::find(ids, layer) - ids.begin();
        const bool isListed = index < ids.size();
        if (Layers::Name(layer).empty()) {
            if (isListed)
                DT::Log("Remove {0}", layer);
            continue;
        }
        if (!isListed) {
            // Both lists must grow together, since one index serves both.
            ids.push_back(layer);
            layers.emplace_back().cullDistance = defaultCullDistance;
        }
        layers.at(index).layerName = Layers::Name(layer);
    }
}
