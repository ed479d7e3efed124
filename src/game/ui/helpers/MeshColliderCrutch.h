#pragma once

#include "game/Engine.h"

/// Gives its object's mesh collider the mesh that the object shows.
class MeshColliderCrutch : public Component {
    void OnWake() override;
};
