#pragma once

#include "game/Engine.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

/// Moves a group of meshes in x and y so that their middle lies on this object.
class Centerer : public Component {
public:
    void Describe(Fields& field) override;

    void CalcCenter();
    void AlignObjects();

    std::vector<Ref<MeshRenderer>> renderers;
    Vector3 center;
};
