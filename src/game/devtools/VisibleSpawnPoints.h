#pragma once

#include "game/Engine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

/// Shows the spawn points of a battle map: when the player's soldier comes into a battle, a red cube stands on every
/// point of team 0 and a blue one on every point of team 1. One lives for the whole run; its object holds only cubes.
class VisibleSpawnPoints : public Component {
public:
    struct SpawnContainers {
        std::string containerName;
        void Describe(Fields& field);
    };

    void Describe(Fields& field) override;

    /// Replaces the cubes with those of the groups of spawn points that are in the scene now.
    void ShowSpawnPoints();

private:
    void OnStart() override;
    void OnDestroy() override;
    void AddCubes(const SceneObject& points, const std::shared_ptr<Material>& material);

    static inline Ref<VisibleSpawnPoints> instance;

    std::vector<SpawnContainers> containerNames;
    std::shared_ptr<Material> materialRed;
    std::shared_ptr<Material> materialBlue;
    Vector3 scale{1, 1, 1};
    Ref<SceneObject> cube;
};
