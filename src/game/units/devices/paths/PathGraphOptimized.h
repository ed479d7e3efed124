#pragma once

#include "game/units/devices/paths/PathGraph.h"

#include <string>
#include <string_view>
#include <vector>

/// The waypoints of a map, read from the graph file that the build makes of its scenery. Searching allocates nothing
/// but the caller's path.
class PathGraphOptimized : public Component, public IPathGraph {
public:
    using Node = IPathGraph::Node;

    void Describe(Fields& field) override;

    bool FindPath(Vector3 start, Vector3 finish, std::vector<Node>& path) override;
    std::optional<Node> GetNearestNode(Vector3 point) override;
    std::optional<Node> GetNode(Vector3 point) override;
    std::optional<Node> GetCurrentOrNearestNode(Vector3 point) override;

    /// Reads the graph of that name.
    void SetGraphName(std::string name);
    /// A copy of the nodes; none, with an error, when there is no graph.
    std::optional<std::vector<Node>> GetNodes();

    bool IsInit() const { return isInit; }
    int NodesCount() const { return nodesCount; }
    const std::vector<int>& Links(int node) const { return links[node]; }

    /// Takes a graph file's text; throws `std::invalid_argument` for a malformed one and then keeps no nodes.
    void Read(std::string_view text);

protected:
    void OnWake() override;

private:
    void ReadGraph();
    void Clear();
    int NearestIndex(Vector3 point) const;
    int CurrentOrNearestIndex(Vector3 point) const;
    /// The route back from `from` to `start`, without `start`.
    void WalkBack(int from, int start, std::vector<Node>& path) const;

    std::string graphName;
    bool isInit = false;
    int nodesCount = 0;
    std::vector<Vector3> positions;
    std::vector<float> radiuses;
    std::vector<float> sqrRadiuses;
    std::vector<std::vector<int>> links;
    std::vector<Node> nodes;

    // A search's scratch, made when the graph is read.
    std::vector<float> nodeG;
    std::vector<float> nodeF;
    std::vector<int> nodeDirect; ///< The node each one was reached from.
    std::vector<bool> closedList;
    std::vector<bool> openList;
    std::vector<int> openListCollection;
};
