/*
 * Reads the layer rules once, when the table is first asked for, and keeps for each layer a mask
 * of those it meets.
 */
#include "engine/physics/LayerTable.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"

namespace engine {

const LayerTable& LayerTable::Get()
{
    static const LayerTable table;
    return table;
}

LayerTable::LayerTable()
{
    const auto file = Resources::ReadYaml("Physics");
    if (!file)
        throw ContentError("content/Physics.yaml is missing");

    queried = ~file->At("hiddenFromQueries").As<LayerMask>();
    met.fill(Layers::ALL);
    for (const ContentNode& rule : file->At("meetsOnly").Entries()) {
        const int layer = Layers::Find(rule.Key());
        if (layer < 0)
            rule.Fail("there is no layer '" + rule.Key() + "'");
        const auto allowed = rule.As<LayerMask>();
        for (int other = 0; other < Layers::COUNT; ++other) {
            if (!allowed.Has(other)) {
                // Cleared on both sides, so Meet gives the same answer in either order. Rules only
                // take away: one that leaves a layer out outweighs another that allows it.
                met[layer].bits &= ~(1 << other);
                met[other].bits &= ~(1 << layer);
            }
        }
    }
}

} // namespace engine
