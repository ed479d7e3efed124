#pragma once

#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <vector>

namespace engine {

/// Gives a map its navigation mesh. When it wakes, it bakes that from the solid colliders of its subtree that are
/// switched on and have no body.
class NavigationGround : public Component {
public:
    void Describe(Fields& field) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    NavigationMesh::Walker walker;
    LayerMask layers = Layers::ALL;
    std::vector<Vector3> anchors; ///< If there are any, only ground that can be reached from one of them is kept.
    std::shared_ptr<NavigationMesh> mesh;
    LayerMask bakedLayers;
};

} // namespace engine
