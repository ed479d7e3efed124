#pragma once

#include "engine/scene/Layers.h"

#include <array>

namespace engine {

/// Which layers meet in collisions and triggers, from `content/Physics.yaml`.
class LayerTable {
public:
    static const LayerTable& Get();

    LayerMask MetBy(int layer) const { return met[layer]; }
    bool Meet(int first, int second) const { return met[first].Has(second); }

    /// The layers that a query sees by default.
    LayerMask Queried() const { return queried; }

private:
    LayerTable();

    std::array<LayerMask, Layers::COUNT> met;
    LayerMask queried;
};

} // namespace engine
