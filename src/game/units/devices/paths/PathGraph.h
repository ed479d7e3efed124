#pragma once

#include "game/Engine.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class PathNode;

/// What a drone asks of the waypoints of its map.
class IPathGraph {
public:
    /// One waypoint of a found path, or of a graph that was read from its file.
    struct Node {
        Vector3 position{0, 0, 0};
        float Radius = 0;
        bool isFixedY = false; ///< Left alone by the height tool.
    };

    /// Appends to `path` the finish point, then the nodes back towards the start, without the start's own node: walk it
    /// from its end. False when the finish can't be reached; the list then holds the way back from where it stopped.
    virtual bool FindPath(Vector3 start, Vector3 finish, std::vector<Node>& path) = 0;

    /// None only when the graph has no nodes.
    virtual std::optional<Node> GetNearestNode(Vector3 point) = 0;
    /// The first node whose sphere holds the point.
    virtual std::optional<Node> GetNode(Vector3 point) = 0;
    virtual std::optional<Node> GetCurrentOrNearestNode(Vector3 point) = 0;

protected:
    ~IPathGraph() = default;
};

/// A graph of the `PathNode`s placed below it, each linked to every node whose sphere overlaps its own. Used to lay out
/// waypoints by hand; the nodes write themselves as the lines of a graph file.
class PathGraph : public Component, public IPathGraph {
public:
    using Node = IPathGraph::Node;

    bool FindPath(Vector3 start, Vector3 finish, std::vector<Node>& path) override;
    std::optional<Node> GetNearestNode(Vector3 point) override;
    std::optional<Node> GetNode(Vector3 point) override;
    std::optional<Node> GetCurrentOrNearestNode(Vector3 point) override;

    const std::vector<Ref<PathNode>>& Nodes() const { return nodes; }
    const std::vector<Ref<PathNode>>& Links(int id) const;

    /// Builds the nodes and their links again from what lies below.
    void Rebuild();

    /// Puts every node that is not fixed `height` above the terrain under it, if there is terrain within 20 m.
    void CalculateNodesHeight(float height);

    /// Where the circles of two nodes cross, seen from above, as two (x, z) points; none when they don't.
    static std::optional<std::pair<Vector2, Vector2>> searchIntersection(const PathNode& a, const PathNode& b);

protected:
    void OnWake() override;

private:
    Ref<PathNode> NearestNode(Vector3 point) const;
    Ref<PathNode> HoldingNode(Vector3 point) const;
    Ref<PathNode> CurrentOrNearestNode(Vector3 point) const;

    std::vector<Ref<PathNode>> nodes;
    std::unordered_map<int, std::vector<Ref<PathNode>>> nodesLink;
};
