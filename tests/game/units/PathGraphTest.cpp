/*
 * Checks two path graphs: one read from text or by map name, the other built from node objects
 * placed in a scene. Both answer FindPath with the route written backwards, from the exact finish
 * point through the nodes towards the start, whose own node is left out. The text holds the node
 * count, then two lines for each node: position, radius and an optional flag, then the number of
 * links and their targets. A graph that could not be read still answers, with a straight flight to
 * the finish.
 */
#include "game/units/devices/paths/PathGraph.h"
#include "game/units/devices/paths/PathGraphOptimized.h"
#include "game/units/devices/paths/PathNode.h"
#include "support/Frames.h"

#include <gtest/gtest.h>
#include <stdexcept>

using Node = IPathGraph::Node;
using Points = std::vector<Vector3>;

namespace {

/// A square of four nodes 5 apart, and a far node 10 from the first, linked only from the first:
/// 0 (0,0,0) - 1 (5,0,0) - 2 (10,0,0), 0 - 3 (0,0,5), 0 -> 2 straight, 0 -> 4 (0,0,-10) one way.
constexpr std::string_view LINE_GRAPH = "5\n"
                                        "0,0,0,1\n4,1,3,2,4\n"
                                        "5,0,0,1,TRUE\r\n2,0,2\n"
                                        "10,0,0,1,false\n2,1,0\n"
                                        "0,0,5,1\n1,0\n"
                                        "0,0,-10,1\n0\n";

// The graph sits on a scene object of its own, so tests share no nodes. Malformed text throws out
// of here, which is why the test of bad files calls Read itself.
Ref<PathGraphOptimized> ReadGraph(std::string_view text)
{
    const auto graph = SceneObject::Create("Graph Map")->Add<PathGraphOptimized>();
    graph->Read(text);
    return graph;
}

// Drops radius and flag, so that a whole route can be compared with a list of points.
Points Positions(const std::vector<Node>& path)
{
    Points positions;
    for (const Node& node : path)
        positions.push_back(node.position);
    return positions;
}

} // namespace

TEST(PathGraphOptimized, FindsTheCheapestRouteBySquaredHops)
{
    const auto graph = ReadGraph(LINE_GRAPH);
    std::vector<Node> path;
    ASSERT_TRUE(graph->FindPath({0, 0, 0}, {10.5f, 0, 0}, path));
    EXPECT_EQ(Positions(path), (Points{{10.5f, 0, 0}, {10, 0, 0}, {5, 0, 0}}))
        << "two hops of 5 cost 50, one of 10 costs 100; the start node is left out";
    // The first entry is the asked-for point itself and not node 2, whose radius is 1.
    EXPECT_EQ(path[0].Radius, 0);

    path.clear();
    ASSERT_TRUE(graph->FindPath({0.2f, 0, 0}, {-0.5f, 0, 0}, path));
    EXPECT_EQ(Positions(path), (Points{{-0.5f, 0, 0}})) << "start and finish in one node";
}

TEST(PathGraphOptimized, LinksGoOneWayAndAFailedSearchKeepsTheWayBack)
{
    const auto graph = ReadGraph(LINE_GRAPH);
    std::vector<Node> path;
    EXPECT_TRUE(graph->FindPath({0, 0, 0}, {0, 0, -10}, path));
    path.clear();
    // The start node is the only one expanded, and as the start is left out of a route, nothing is
    // written.
    EXPECT_FALSE(graph->FindPath({0, 0, -10}, {0, 0, 0}, path)) << "node 4 has no way out";
    EXPECT_TRUE(path.empty());

    // Nodes 0 and 1 link to each other and node 2 stands alone. The search ends at node 1, so the
    // way back holds node 1 without the start, although the result is false.
    const auto island = ReadGraph("3\n0,0,0,1\n1,1\n5,0,0,1\n1,0\n50,0,0,1\n0\n");
    path.clear();
    EXPECT_FALSE(island->FindPath({0, 0, 0}, {50, 0, 0}, path));
    EXPECT_EQ(Positions(path), (Points{{5, 0, 0}})) << "the way back from the last node expanded, without the finish";
}

TEST(PathGraphOptimized, ReadsFlagsAndTellsTheSkinOfASphereApart)
{
    const auto graph = ReadGraph(LINE_GRAPH);
    const auto nodes = graph->GetNodes();
    ASSERT_TRUE(nodes);
    EXPECT_FALSE((*nodes)[0].isFixedY) << "four fields";
    EXPECT_TRUE((*nodes)[1].isFixedY) << "any letter case, and a carriage return";
    EXPECT_FALSE((*nodes)[2].isFixedY);
    // Links keep the order of the file and are not sorted.
    EXPECT_EQ(graph->Links(0), (std::vector<int>{1, 3, 2, 4}));

    // Exactly 1 from the centre of node 1, whose radius is 1: GetNode counts the surface as part
    // of the node.
    const Vector3 onTheSkin{6, 0, 0};
    EXPECT_EQ(graph->GetNode(onTheSkin)->position, Vector3(5, 0, 0)) << "held";
    EXPECT_EQ(graph->GetCurrentOrNearestNode({4.2f, 0, 0})->position, Vector3(5, 0, 0));
    EXPECT_EQ(graph->GetCurrentOrNearestNode({1, 0, 0})->position, Vector3(0, 0, 0))
        << "on the skin of both, inside neither: the nearest, and the first of equals";
    // Halfway between nodes 0 and 1, 2.5 from either and so outside both radii; GetNode does not
    // fall back on the nearest.
    EXPECT_FALSE(graph->GetNode({2.5f, 0, 0}));
}

TEST(PathGraphOptimized, AMalformedFileLeavesAGraphWithoutNodes)
{
    const struct {
        const char* why;
        std::string_view text;
    } cases[] = {
        {"a link to a node that does not exist", "2\n0,0,0,1\n1,2\n5,0,0,1\n0\n"},
        {"more nodes than lines", "1000000000\n0,0,0,1\n0\n"},
        {"a negative count", "-1\n"},
        {"too few links listed", "1\n0,0,0,1\n2,0\n"},
        {"a position that is no number", "1\n0,x,0,1\n0\n"},
        {"no radius", "1\n0,0,0\n0\n"},
        {"nothing", ""},
    };
    for (const auto& [why, text] : cases) {
        // A fresh graph for each case, so that nothing read earlier can hide a failure.
        const auto graph = SceneObject::Create("Graph Map")->Add<PathGraphOptimized>();
        EXPECT_THROW(graph->Read(text), std::invalid_argument) << why;
        EXPECT_FALSE(graph->IsInit()) << why;
        std::vector<Node> path;
        EXPECT_TRUE(graph->FindPath({0, 0, 0}, {30, 0, 0}, path)) << "a drone flies straight: " << why;
        EXPECT_EQ(Positions(path), (Points{{30, 0, 0}})) << why;
    }
}

TEST(PathGraphOptimized, EveryMapHasAGraphWhoseNodesAllReachEachOther)
{
    for (const char* name : {"Level_Lumbrook_1", "Level_Lumbrook_2", "Level_Lumbrook_3"}) {
        // The log must be captured before the name is set, since setting the name is what reads
        // the map's graph and writes the message.
        CapturedLog log;
        const auto graph = SceneObject::Create("Graph Map")->Add<PathGraphOptimized>();
        graph->SetGraphName(name);
        // This has to hold before the routes are tried: a graph without nodes answers true to
        // every search, and the count below would then stay at 0.
        ASSERT_TRUE(graph->IsInit()) << name;
        EXPECT_TRUE(log.Has(fmt::format("PathGraphOptimized: Успешно считан. Точек:{}", graph->NodesCount()))) << name;
        EXPECT_GT(graph->NodesCount(), 200) << name;

        const auto nodes = *graph->GetNodes();
        int unreachable = 0;
        for (const Node& node : nodes) {
            std::vector<Node> path;
            // Each failed search adds one, so a failure reports how many nodes the first one
            // cannot reach.
            unreachable += !graph->FindPath(nodes.front().position, node.position, path);
        }
        EXPECT_EQ(unreachable, 0) << name;
    }
}

TEST(PathGraph, LinksOverlappingNodesAndHonoursExclusionOneWay)
{
    const auto graph = SceneObject::Create("Graph")->Add<PathGraph>();
    // Nodes become children of the graph's object and are numbered in the order they are placed.
    // The node is returned so that the caller can still set its exclusions before Rebuild.
    const auto place = [&](Vector3 at, float radius) {
        const auto node = SceneObject::Create("Node", &graph->Object())->Add<PathNode>();
        node->Object().SetPosition(at);
        node->Radius = radius;
        return node;
    };
    place({0, 0, 0}, 3)->exclude = {2};
    place({5, 0, 0}, 3);
    place({10, 0, 0}, 3);
    place({0, 0, 5.9f}, 3);
    // Links are worked out here from positions, radii and exclusions, so all of these must be set
    // first.
    graph->Rebuild();

    EXPECT_EQ(graph->Nodes()[2]->Object().Name(), "node 2");
    // The same field order as a node's line in the text format: position, radius, flag.
    EXPECT_EQ(graph->Nodes()[2]->ToString(), "10,0,0,3,False");
    EXPECT_EQ(graph->Links(0), (std::vector{graph->Nodes()[1], graph->Nodes()[3]}))
        << "5.9 is less than 3 + 3; node 2 is excluded";
    EXPECT_EQ(graph->Links(2), std::vector{graph->Nodes()[1]}) << "10 is not less than 6";

    std::vector<Node> path;
    // The start is 3 from node 0 but also 2.9 from node 3, so it lies in both. Node 0 is taken:
    // from node 3 the route would have to pass through node 0 and list it.
    ASSERT_TRUE(graph->FindPath({0, 0, 3}, {10, 0, 1}, path)) << "a point on the skin of node 0 is in it";
    EXPECT_EQ(Positions(path), (Points{{10, 0, 1}, {10, 0, 0}, {5, 0, 0}}));
    EXPECT_EQ(graph->GetNode({13, 0, 0})->position, Vector3(10, 0, 0));

    // Circles of radius 3 with centres 5 apart cross 2.5 along the line between them and about
    // 1.66 to either side, since 2.5² + 1.66² is about 9. With centres 10 apart they do not meet,
    // and the result is empty.
    const auto crossing = PathGraph::searchIntersection(*graph->Nodes()[0], *graph->Nodes()[1]);
    ASSERT_TRUE(crossing);
    EXPECT_NEAR(glm::distance(Vector2(crossing->first), Vector2(0, 0)), 3, 1e-4f);
    EXPECT_NEAR(glm::distance(Vector2(crossing->second), Vector2(5, 0)), 3, 1e-4f);
    EXPECT_FALSE(PathGraph::searchIntersection(*graph->Nodes()[0], *graph->Nodes()[2]));
}
