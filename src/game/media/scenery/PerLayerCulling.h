#pragma once

#include "engine/base/Color.h"
#include "engine/content/Asset.h"
#include "game/Engine.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
} // namespace engine

struct LayerCullInfo {
    void Describe(Fields& field);

    std::string layerName;
    float cullDistance = 0;
    bool showGizmo = false;
    Color gizmoColor = Color::CYAN;
};

/// A view distance for each layer.
class PerLayerCulling : public Asset {
public:
    void Describe(Fields& field) override;

    /// The battle cameras call these two, but this game draws every layer as far as the camera sees.
    void Check(const Ref<Camera>&) {}
    void Apply() {}
    /// Adds the layers that are not listed yet, and brings the names up to date.
    void RefreshNames();

    float distanceMultiplier = 1;
    std::vector<int> ids;
    std::vector<LayerCullInfo> layers; ///< One for each of `ids`.
    float defaultCullDistance = 0;
};
