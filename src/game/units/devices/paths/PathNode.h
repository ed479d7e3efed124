#pragma once

#include "game/Engine.h"

#include <string>
#include <vector>

class PathGraph;

/// One waypoint of a `PathGraph` that is laid out in the scene: a sphere around where it stands.
class PathNode : public Component {
public:
    static constexpr float NODE_DRAW_SIZE = 0.2f;

    void Describe(Fields& field) override;

    /// "x,y,z,radius,True": the node's line in a graph file.
    std::string ToString() const;

    int id = 0;
    float Radius = 1;
    std::vector<int> exclude; ///< Ids of the nodes that this one must not link to.
    Vector3 position{0, 0, 0};
    bool isFixedY = false;
    Ref<PathGraph> graph;

    // The last search's record.
    float G = 0;
    float H = 0;
    float F() const { return G + H; }
    Ref<PathNode> ParentNode;

protected:
    void OnWake() override { position = Object().Position(); }
    void OnStart() override;
};
