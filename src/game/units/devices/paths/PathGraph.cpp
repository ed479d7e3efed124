/*
 * Builds a waypoint graph from the PathNode components below the object and searches it for
 * routes. Rebuild numbers the nodes, stores their positions and links those whose spheres overlap;
 * the lookups and FindPath work from that stored state, so a moved node counts only after another
 * Rebuild or, for height, CalculateNodesHeight. The search keeps its costs and parents in the
 * nodes themselves, so two searches over the same nodes must not overlap.
 */
#include "game/units/devices/paths/PathGraph.h"

#include "engine/content/Fields.h"

#include "engine/physics/Physics.h"
#include "game/units/devices/paths/PathNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

REGISTER_COMPONENT(PathGraph);

namespace {

constexpr float HEIGHT_TEST_LENGTH = 20;

bool Holds(const PathNode& node, Vector3 point)
{
    return SquaredDistance(point, node.position) <= node.Radius * node.Radius;
}

IPathGraph::Node AsPoint(const PathNode& node)
{
    return {node.position, node.Radius, false};
}

} // namespace

void PathGraph::OnWake()
{
    Rebuild();
}

void PathGraph::Rebuild()
{
    nodes.clear();
    nodesLink.clear();
    for (const Ref<PathNode>& node : Object().GetAllInChildren<PathNode>()) {
        // The id is the node's index in the order the children are found. The exclude lists hold
        // these ids, so adding, removing or reordering children can change which node an exclusion
        // means.
        node->id = static_cast<int>(nodes.size());
        node->Object().SetName(Format("node {0}", node->id));
        node->position = node->Object().Position();
        nodes.push_back(node);
    }

    // Exclusion goes one way only: a node may refuse a neighbour that still links back to it.
    for (const Ref<PathNode>& from : nodes) {
        // Indexing creates the entry, so a node without neighbours still gets an empty list.
        std::vector<Ref<PathNode>>& linked = nodesLink[from->id];
        for (const Ref<PathNode>& to : nodes) {
            if (to == from || std::ranges::find(from->exclude, to->id) != from->exclude.end())
                continue;
            // Spheres that merely touch are not linked: with radii 3 and 4, centres 6 apart link
            // and centres 7 apart don't.
            if (glm::distance(from->position, to->position) < from->Radius + to->Radius)
                linked.push_back(to);
        }
    }
}

const std::vector<Ref<PathNode>>& PathGraph::Links(int id) const
{
    static const std::vector<Ref<PathNode>> none;
    const auto found = nodesLink.find(id);
    return found == nodesLink.end() ? none : found->second;
}

Ref<PathNode> PathGraph::NearestNode(Vector3 point) const
{
    Ref<PathNode> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<PathNode>& node : nodes) {
        // The first node is taken whatever its distance, so a graph with nodes always yields one.
        if (const float distance = SquaredDistance(point, node->position); !nearest || distance < best) {
            best = distance;
            nearest = node;
        }
    }
    return nearest;
}

Ref<PathNode> PathGraph::HoldingNode(Vector3 point) const
{
    // Where spheres overlap, the lowest id wins, not the closest centre.
    const auto found = std::ranges::find_if(nodes, [&](const Ref<PathNode>& node) { return Holds(*node, point); });
    return found == nodes.end() ? nullptr : *found;
}

Ref<PathNode> PathGraph::CurrentOrNearestNode(Vector3 point) const
{
    const Ref<PathNode> holding = HoldingNode(point);
    return holding ? holding : NearestNode(point);
}

std::optional<IPathGraph::Node> PathGraph::GetNearestNode(Vector3 point)
{
    const Ref<PathNode> node = NearestNode(point);
    return node ? std::optional(AsPoint(*node)) : std::nullopt;
}

std::optional<IPathGraph::Node> PathGraph::GetNode(Vector3 point)
{
    const Ref<PathNode> node = HoldingNode(point);
    return node ? std::optional(AsPoint(*node)) : std::nullopt;
}

std::optional<IPathGraph::Node> PathGraph::GetCurrentOrNearestNode(Vector3 point)
{
    const Ref<PathNode> node = CurrentOrNearestNode(point);
    return node ? std::optional(AsPoint(*node)) : std::nullopt;
}

bool PathGraph::FindPath(Vector3 start, Vector3 finish, std::vector<Node>& path)
{
    const Ref<PathNode> first = CurrentOrNearestNode(start);
    const Ref<PathNode> last = CurrentOrNearestNode(finish);
    if (!first || !last)
        return false;
    // Within one node no waypoint is needed, and the path is the finish alone.
    if (first == last) {
        path.push_back({finish, 0, false});
        return true;
    }

    std::vector<Ref<PathNode>> open;
    std::vector<Ref<PathNode>> closed;
    const auto listed = [&](const Ref<PathNode>& node) {
        return std::ranges::find(open, node) != open.end() || std::ranges::find(closed, node) != closed.end();
    };
    // Costs left by the last search would block cheaper routes in this one. ParentNode needs no
    // reset: the walk back visits only nodes given a parent in this search, and it stops at first.
    for (const Ref<PathNode>& node : nodes)
        node->G = std::numeric_limits<float>::max();
    first->G = 0;
    first->H = glm::distance(first->position, finish);

    Ref<PathNode> current = first;
    do {
        for (const Ref<PathNode>& next : Links(current->id)) {
            // A closed node is not opened again, though its cost and parent may still improve
            // below.
            if (!listed(next))
                open.push_back(next);
            if (const float cost = current->G + glm::distance(current->position, next->position); next->G > cost) {
                next->ParentNode = current;
                next->G = cost;
                next->H = glm::distance(next->position, finish);
            }
        }
        // Everything linked from the start has been expanded without meeting last; current stays
        // at the node expanded last.
        if (open.empty())
            break;
        auto best = open.begin();
        for (auto entry = open.begin() + 1; entry != open.end(); ++entry)
            if ((*entry)->F() < (*best)->F())
                best = entry;
        current = *best;
        open.erase(best);
        closed.push_back(current);
    } while (current != last);

    const bool reached = current == last;
    if (reached)
        path.push_back({finish, 0, false});
    // Following parents gives the nodes from the finish side to the start. After a failure this
    // still appends the way back from current, so the caller must look at the result and not at
    // whether the path is empty.
    for (Ref<PathNode> node = current; node && node != first; node = node->ParentNode)
        path.push_back(AsPoint(*node));
    return reached;
}

void PathGraph::CalculateNodesHeight(float height)
{
    const LayerMask terrain = Layers::Mask({"Terrain"});
    for (const Ref<PathNode>& node : nodes) {
        if (node->isFixedY)
            continue;
        const Vector3 at = node->Object().Position();
        if (const auto hit = Physics::Raycast(at, {0, -1, 0}, HEIGHT_TEST_LENGTH, terrain)) {
            // Terrain at height 3 with a height of 5 puts the node at 8. The stored position must
            // follow, because searches read it and not the object's; links are left until the next
            // Rebuild.
            node->Object().SetPosition({at.x, hit->point.y + height, at.z});
            node->position = node->Object().Position();
        }
    }
}

std::optional<std::pair<Vector2, Vector2>> PathGraph::searchIntersection(const PathNode& a, const PathNode& b)
{
    const float ra = a.Radius;
    const float rb = b.Radius;
    const float d = glm::distance(a.position, b.position);
    if (d > ra + rb || d < std::min(ra, rb) || d == 0)
        return std::nullopt;

    // The offset from a to the line through both crossings, negative when it lies towards b. With
    // both radii 5 and centres at x 0 and 6 on one level, t is -36 / 12 = -3 and h is the root of
    // 25 - 9, which is 4: the crossings are (3, -4) and (3, 4).
    const float t = (rb * rb - ra * ra - d * d) / (2 * d);
    // The clamp keeps a value slightly below zero from turning the root into NaN.
    const float h = std::sqrt(std::max(0.0f, ra * ra - t * t));
    const Vector3 A = a.position;
    const Vector3 B = b.position;
    const float x = A.x + t * (A.x - B.x) / d;
    const float z = A.z + t * (A.z - B.z) / d;
    const float dx = h * (B.z - A.z) / d;
    const float dz = h * (B.x - A.x) / d;
    return std::pair{Vector2(x + dx, z - dz), Vector2(x - dx, z + dz)};
}
