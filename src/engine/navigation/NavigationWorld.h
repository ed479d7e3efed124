#pragma once

#include "engine/navigation/Crowd.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <vector>

namespace engine {

class NavigationAgent;
class NavigationObstacle;

/// The scene's navigation mesh with the agents and obstacles on it. The game uses `Navigation.h` instead.
class NavigationWorld {
public:
    static NavigationWorld& Get();

    const NavigationMesh* PresentMesh() const { return mesh.get(); }

    /// The layers of the colliders that the mesh was baked from.
    LayerMask GroundLayers() const { return groundLayers; }
    void SetMesh(std::shared_ptr<NavigationMesh> newMesh, LayerMask newGroundLayers = 0);

    void Add(NavigationAgent& agent) { agents.push_back(&agent); }
    void Remove(NavigationAgent& agent) { std::erase(agents, &agent); }
    void Add(NavigationObstacle& obstacle) { obstacles.push_back(&obstacle); }
    void Remove(NavigationObstacle& obstacle) { std::erase(obstacles, &obstacle); }

    void Step(float seconds);

private:
    bool IsCarriedByAgent(const NavigationObstacle& obstacle) const;

    std::shared_ptr<NavigationMesh> mesh;
    LayerMask groundLayers;
    std::vector<NavigationAgent*> agents;
    std::vector<NavigationObstacle*> obstacles;
    Crowd crowd;
    std::vector<CrowdMember*> members;
    std::vector<Footprint> footprints;
};

} // namespace engine
