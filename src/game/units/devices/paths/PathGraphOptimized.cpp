/*
 * Loads a waypoint graph from text into arrays that share one index per node, and answers node and
 * route queries from them. Waking or naming a graph leads through ReadGraph, which finds the file
 * and logs failures, to Read, which parses into locals and fills the members only when the whole
 * text is good. FindPath is a best-first search in the manner of A*; its scratch arrays are sized
 * by Read and reused by later searches, so searches on one object must not overlap. WalkBack then
 * turns the recorded predecessors into the route, finish side first.
 */
#include "game/units/devices/paths/PathGraphOptimized.h"

#include "engine/content/Fields.h"

#include "engine/base/Logger.h"
#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "game/core/logging/Log.h"
#include "game/startup/GameData.h"

#include <fmt/format.h>
#include <limits>
#include <stdexcept>

REGISTER_COMPONENT(PathGraphOptimized);

namespace {

// Line numbers in these messages count from 1, as a text editor shows them.
[[noreturn]] void Malformed(int line, std::string_view why)
{
    throw std::invalid_argument(fmt::format("line {}: {}", line, why));
}

float ReadFloat(const std::string& field, int line)
{
    const std::optional<float> value = Text::ParseFloat(field);
    if (!value)
        Malformed(line, fmt::format("'{}' is no number", field));
    return *value;
}

int ReadInt(const std::string& field, int line)
{
    const std::optional<int> value = Text::ParseInt(field);
    if (!value)
        Malformed(line, fmt::format("'{}' is no whole number", field));
    return *value;
}

} // namespace

void PathGraphOptimized::Describe(Fields& field)
{
    field("graphName", graphName);
}

void PathGraphOptimized::OnWake()
{
    ReadGraph();
}

void PathGraphOptimized::SetGraphName(std::string name)
{
    graphName = std::move(name);
    ReadGraph();
}

void PathGraphOptimized::ReadGraph()
{
    // The old graph goes first, so an empty name or a missing file leaves no nodes rather than
    // those of the previous map.
    Clear();
    if (graphName.empty())
        return;

    const std::string path = Format("{0}\\ways\\{1}", GameData::CurInterface(), graphName);
    const auto file = Resources::Load<TextFile>(path);
    if (!file) {
        Log::Error(fmt::format("PathGraphOptimized: there is no graph file {}", path), this);
        return;
    }
    try {
        Read(file->text);
    } catch (const std::invalid_argument& fault) {
        // A malformed file ends in the log and an empty graph; other kinds of exception pass
        // through to the caller.
        Log::Error(fmt::format("PathGraphOptimized: {} is malformed, {}", path, fault.what()), this);
    }
}

void PathGraphOptimized::Clear()
{
    isInit = false;
    nodesCount = 0;
    positions.clear();
    radiuses.clear();
    sqrRadiuses.clear();
    links.clear();
    nodes.clear();
    nodeG.clear();
    nodeF.clear();
    nodeDirect.clear();
    closedList.clear();
    openList.clear();
    openListCollection.clear();
}

void PathGraphOptimized::Read(std::string_view text)
{
    // Clearing before parsing means that a throw further down leaves the graph empty and isInit
    // false.
    Clear();
    const std::vector<std::string> lines = Text::Split(text, '\n');
    const int count = ReadInt(lines[0], 1);
    // Checked before anything is made, so that a wrong count can't ask for more memory than the file could fill.
    if (count < 0 || static_cast<std::size_t>(count) > (lines.size() - 1) / 2)
        Malformed(1, fmt::format("{} nodes do not fit in {} lines", count, lines.size()));

    std::vector<Node> read(count);
    std::vector<std::vector<int>> linked(count);
    for (int i = 0; i < count; ++i) {
        const int nodeLine = 2 + 2 * i;
        const std::vector<std::string> fields = Text::Split(lines[nodeLine - 1], ',');
        if (fields.size() < 4)
            Malformed(nodeLine, "a node needs x, y, z and a radius");
        read[i].position = {ReadFloat(fields[0], nodeLine), ReadFloat(fields[1], nodeLine),
                            ReadFloat(fields[2], nodeLine)};
        read[i].Radius = ReadFloat(fields[3], nodeLine);
        // The fifth field is optional; when absent or unreadable it means false instead of an
        // error.
        read[i].isFixedY = fields.size() > 4 && Text::ParseBool(Text::Trim(fields[4])).value_or(false);

        const std::vector<std::string> targets = Text::Split(lines[nodeLine], ',');
        const int k = ReadInt(targets[0], nodeLine + 1);
        // The first field is the number of links that follow: "2,5,7" passes with k = 2 and 3
        // fields, while "3,5,7" fails. Fields beyond the first k links are ignored.
        if (k < 0 || static_cast<std::size_t>(k) >= targets.size())
            Malformed(nodeLine + 1, fmt::format("{} links are not listed", k));
        for (int j = 1; j <= k; ++j) {
            const int target = ReadInt(targets[j], nodeLine + 1);
            // The search uses targets as indexes without checking them again, so a bad one has to
            // be stopped here.
            if (target < 0 || target >= count)
                Malformed(nodeLine + 1, fmt::format("there is no node {}", target));
            linked[i].push_back(target);
        }
    }

    // Nothing below rejects the text any more, so the members change together, and isInit is set
    // last.
    nodesCount = count;
    nodes = std::move(read);
    links = std::move(linked);
    for (const Node& node : nodes) {
        positions.push_back(node.position);
        radiuses.push_back(node.Radius);
        sqrRadiuses.push_back(node.Radius * node.Radius);
    }
    nodeG.resize(count);
    nodeF.resize(count);
    nodeDirect.resize(count);
    closedList.resize(count);
    openList.resize(count);
    openListCollection.reserve(count);
    Logger::Info(Format("PathGraphOptimized: Успешно считан. Точек:{0}", count), this);
    isInit = true;
}

int PathGraphOptimized::NearestIndex(Vector3 point) const
{
    // An empty graph also gives 0, which is no valid index then, so callers must check nodesCount
    // before using it.
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < nodesCount; ++i) {
        if (const float distance = SquaredDistance(point, positions[i]); distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

int PathGraphOptimized::CurrentOrNearestIndex(Vector3 point) const
{
    // Strictly inside, unlike `GetNode`: a point on a sphere's skin goes to the nearest centre.
    for (int i = 0; i < nodesCount; ++i)
        if (SquaredDistance(point, positions[i]) < sqrRadiuses[i])
            return i;
    return NearestIndex(point);
}

std::optional<IPathGraph::Node> PathGraphOptimized::GetNearestNode(Vector3 point)
{
    if (nodesCount == 0)
        return std::nullopt;
    const int i = NearestIndex(point);
    return Node{positions[i], radiuses[i], false};
}

std::optional<IPathGraph::Node> PathGraphOptimized::GetNode(Vector3 point)
{
    for (int i = 0; i < nodesCount; ++i)
        if (sqrRadiuses[i] >= SquaredDistance(point, positions[i]))
            return Node{positions[i], radiuses[i], false};
    return std::nullopt;
}

std::optional<IPathGraph::Node> PathGraphOptimized::GetCurrentOrNearestNode(Vector3 point)
{
    if (nodesCount == 0)
        return std::nullopt;
    const int i = CurrentOrNearestIndex(point);
    return Node{positions[i], radiuses[i], false};
}

std::optional<std::vector<IPathGraph::Node>> PathGraphOptimized::GetNodes()
{
    // Tries the file once more before giving up, so this works even before the component has
    // woken.
    if (!isInit)
        ReadGraph();
    if (!isInit) {
        Log::Error("PathGraph. Граф не был считан", this);
        return std::nullopt;
    }
    return nodes;
}

bool PathGraphOptimized::FindPath(Vector3 start, Vector3 finish, std::vector<Node>& path)
{
    const Node finishPoint{finish, 0, false};
    const int s = CurrentOrNearestIndex(start);
    const int e = CurrentOrNearestIndex(finish);
    // This also covers a graph without nodes: both indexes are 0, the path is the finish alone and
    // the arrays below are not touched.
    if (s == e) {
        path.push_back(finishPoint);
        return true;
    }

    openListCollection.clear();
    // The open flags mirror openListCollection, so membership is a lookup and not a scan; all of
    // them must be reset together. nodeF and nodeDirect may keep old values, since they are
    // written before a node is read from the open list.
    std::fill(nodeG.begin(), nodeG.end(), std::numeric_limits<float>::max());
    std::fill(closedList.begin(), closedList.end(), false);
    std::fill(openList.begin(), openList.end(), false);

    // Costs are sums of squared hops, and the estimate is taken from the node being expanded: both are as the drones
    // have always flown, and change which of two near-equal routes wins.
    nodeG[s] = 0;
    int a = s;
    int expanded = 0;
    while (a != e) {
        const float toFinish = SquaredDistance(positions[a], positions[e]);
        for (const int n : links[a]) {
            if (!closedList[n] && !openList[n]) {
                openListCollection.push_back(n);
                openList[n] = true;
            }
            // Squaring favours many short hops: two hops of 3 and 4 cost 9 + 16 = 25, while one
            // straight hop of 7 costs 49.
            const float cost = nodeG[a] + SquaredDistance(positions[a], positions[n]);
            // The start has cost 0 and hop costs are not negative, so it never gets a predecessor.
            if (nodeG[n] > cost) {
                nodeG[n] = cost;
                nodeF[n] = cost + toFinish;
                nodeDirect[n] = a;
            }
        }
        closedList[a] = true;
        // Stops when nothing is left to expand, and at the latest after nodesCount expansions. The
        // index a then stays at the node expanded last.
        if (++expanded == nodesCount || openListCollection.empty())
            break;

        std::size_t best = 0;
        // The strict comparison leaves ties to the node that was opened earlier.
        for (std::size_t i = 1; i < openListCollection.size(); ++i)
            if (nodeF[openListCollection[i]] < nodeF[openListCollection[best]])
                best = i;
        a = openListCollection[best];
        openList[a] = false;
        openListCollection.erase(openListCollection.begin() + static_cast<std::ptrdiff_t>(best));
    }

    const bool reached = a == e;
    if (reached)
        path.push_back(finishPoint);
    // Also runs after a failure, from wherever the search stopped, so the path may hold nodes
    // although the result is false.
    WalkBack(a, s, path);
    return reached;
}

void PathGraphOptimized::WalkBack(int from, int start, std::vector<Node>& path) const
{
    for (int steps = 0; from != start; from = nodeDirect[from]) {
        // A route that repeats no node has fewer steps than there are nodes, so more steps mean
        // that the predecessors form a loop, which would otherwise grow the path without end.
        if (++steps > nodesCount)
            throw std::runtime_error("Зацикливание");
        path.push_back(nodes[from]);
    }
}
