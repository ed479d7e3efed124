// Lays a grid of waypoints over each battle scene's map at a drone's flying height, keeps those whose spheres touch no
// scenery, links the neighbours that can see each other, keeps the largest connected part, and adds a waypoint over
// each spawn point that the grid leaves out of reach (in a corner between containers, say), linked to the nodes it can
// see; then writes the map's graph file.

#include "engine/content/ContentNode.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/device/Folders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <vector>

using namespace engine;

namespace {

constexpr std::string_view LEVEL_PREFIX = "Levels/Level_";

constexpr float SPACING = 3;
/// Neighbours overlap (2 × 1.6 > 3) and diagonal ones don't, and the sphere stays clear of the ground below it.
constexpr float RADIUS = 1.6f;
constexpr float FLYING_HEIGHT = 2.2f;
constexpr float CEILING = 60;
/// A drone's size: the line between two linked nodes is clear by this much.
constexpr float DRONE_RADIUS = 0.4f;
/// A spawn point with a grid node this near in sight is covered already; one that is not links to nodes this near.
constexpr float COVERED = SPACING;
constexpr float REACH = 3 * SPACING;
/// The spheres tried over a spawn point, from the grid's own down to one a drone still fits in.
constexpr float SPAWN_RADII[] = {RADIUS, 1.2f, 0.8f};
/// The finer grid searched round a spawn point that no grid node sees, out to `REACH` on every side.
constexpr float FINE_SPACING = 1;
constexpr float FINE_RADIUS = 0.8f;
constexpr int FINE_CELLS = static_cast<int>(REACH / FINE_SPACING);

struct Waypoint {
    Vector3 position;
    std::vector<int> links;
};

LayerMask Scenery()
{
    return Layers::Mask({"Default", "Terrain", "Trees"});
}

std::optional<Vector3> Place(float x, float z)
{
    const auto ground = Physics::Raycast({x, CEILING, z}, {0, -1, 0}, 2 * CEILING, Scenery(), TriggerRule::Skip);
    if (!ground)
        return std::nullopt;
    Vector3 centre = ground->point + Vector3(0, FLYING_HEIGHT, 0);
    if (!Physics::FindInSphere(centre, RADIUS, Scenery(), TriggerRule::Skip).empty())
        return std::nullopt;
    return centre;
}

bool InSight(Vector3 from, Vector3 to)
{
    const Vector3 way = to - from;
    return !Physics::SweepSphere(from, DRONE_RADIUS, way, glm::length(way), Scenery(), TriggerRule::Skip);
}

std::vector<Waypoint> Lay(Vector3 nearCorner, Vector3 span)
{
    const int columns = static_cast<int>(span.x / SPACING);
    const int rows = static_cast<int>(span.z / SPACING);
    std::vector<int> index(static_cast<std::size_t>(columns) * rows, -1);
    std::vector<Waypoint> points;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float x = nearCorner.x + (column + 0.5f) * SPACING;
            const float z = nearCorner.z + (row + 0.5f) * SPACING;
            if (const auto centre = Place(x, z)) {
                index[row * columns + column] = static_cast<int>(points.size());
                points.push_back({*centre, {}});
            }
        }
    }

    const auto join = [&](int a, int b) {
        if (a < 0 || b < 0 || glm::distance(points[a].position, points[b].position) >= 2 * RADIUS)
            return;
        if (!InSight(points[a].position, points[b].position))
            return;
        points[a].links.push_back(b);
        points[b].links.push_back(a);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int here = index[row * columns + column];
            if (column + 1 < columns)
                join(here, index[row * columns + column + 1]);
            if (row + 1 < rows)
                join(here, index[(row + 1) * columns + column]);
        }
    }
    return points;
}

/// Only the largest part that links together, renumbered, so that every node can be reached from every other.
std::vector<Waypoint> LargestPart(const std::vector<Waypoint>& points)
{
    std::vector<int> part(points.size(), -1);
    std::vector<int> sizes;
    for (std::size_t seed = 0; seed < points.size(); ++seed) {
        if (part[seed] >= 0)
            continue;
        const int id = static_cast<int>(sizes.size());
        sizes.push_back(0);
        std::vector<int> stack{static_cast<int>(seed)};
        part[seed] = id;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++sizes[id];
            for (const int next : points[at].links) {
                if (part[next] < 0) {
                    part[next] = id;
                    stack.push_back(next);
                }
            }
        }
    }
    if (sizes.empty())
        return {};

    const int largest = static_cast<int>(std::ranges::max_element(sizes) - sizes.begin());
    std::vector<int> renumbered(points.size(), -1);
    std::vector<Waypoint> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (part[i] == largest) {
            renumbered[i] = static_cast<int>(kept.size());
            kept.push_back(points[i]);
        }
    }
    for (Waypoint& point : kept)
        for (int& link : point.links)
            link = renumbered[link];
    return kept;
}

struct Node {
    Waypoint waypoint;
    float radius;
};

/// Where a drone hovers over (x, z), if a sphere of the radius there touches no scenery.
std::optional<Vector3> Hover(float x, float z, float radius)
{
    const auto ground = Physics::Raycast({x, CEILING, z}, {0, -1, 0}, 2 * CEILING, Scenery(), TriggerRule::Skip);
    if (!ground)
        return std::nullopt;
    Vector3 centre = ground->point + Vector3(0, FLYING_HEIGHT, 0);
    if (!Physics::FindInSphere(centre, radius, Scenery(), TriggerRule::Skip).empty())
        return std::nullopt;
    return centre;
}

std::vector<int> GridInSight(std::span<const Node> grid, Vector3 from, float reach)
{
    std::vector<int> seen;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const Vector3 to = grid[i].waypoint.position;
        if (glm::distance(from, to) <= reach && InSight(from, to))
            seen.push_back(static_cast<int>(i));
    }
    return seen;
}

/// A way from over a spawn point to the grid: its first point is over the spawn point, its last sees the grid nodes
/// it links to. Empty where a grid node already sees the spawn point from near, or where no way is found.
struct SpawnWay {
    std::vector<Node> points;
    std::vector<int> gridLinks;
};

/// The widest of the spawn spheres that a drone can hover in over a spawn point.
std::optional<Node> HoverOverSpawnPoint(Vector3 spawn)
{
    for (const float radius : SPAWN_RADII)
        if (const std::optional<Vector3> centre = Hover(spawn.x, spawn.z, radius))
            return Node{{*centre, {}}, radius};
    return std::nullopt;
}

/// Searched on a finer grid round the spawn point when the grid's own nodes can't see it, as in a corner between
/// containers; the way found is then cut to the points that can't see past each other.
SpawnWay WayFromSpawnPoint(std::span<const Node> grid, Vector3 spawn)
{
    const std::optional<Node> start = HoverOverSpawnPoint(spawn);
    if (!start)
        return {};
    const Vector3 centre = start->waypoint.position;
    if (!GridInSight(grid, centre, COVERED).empty())
        return {};
    if (std::vector<int> seen = GridInSight(grid, centre, REACH); !seen.empty())
        return {{*start}, std::move(seen)};

    constexpr int side = 2 * FINE_CELLS + 1;
    constexpr std::size_t cellCount = std::size_t{side} * side;
    const auto cellOf = [](int column, int row) { return row * side + column; };
    // Where a drone hovers in each cell of the finer grid; `open` says whether it fits there at all.
    std::vector<Vector3> places(cellCount);
    std::vector<bool> open(cellCount, false);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const std::optional<Vector3> place = Hover(spawn.x + (column - FINE_CELLS) * FINE_SPACING,
                                                       spawn.z + (row - FINE_CELLS) * FINE_SPACING, FINE_RADIUS);
            if (place) {
                places[cellOf(column, row)] = *place;
                open[cellOf(column, row)] = true;
            }
        }
    }
    const int first = cellOf(FINE_CELLS, FINE_CELLS);
    places[first] = centre;
    open[first] = true;

    std::vector<int> from(cellCount, -1);
    std::vector<int> queue{first};
    from[first] = first;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int at = queue[next];
        if (std::vector<int> seen = GridInSight(grid, places[at], REACH); !seen.empty()) {
            std::vector<Vector3> chain;
            for (int cell = at; cell != first; cell = from[cell])
                chain.push_back(places[cell]);
            chain.push_back(centre);
            std::ranges::reverse(chain);

            SpawnWay way{{*start}, std::move(seen)};
            for (std::size_t i = 0; i + 1 < chain.size();) {
                std::size_t j = chain.size() - 1;
                while (j > i + 1 && (glm::distance(chain[i], chain[j]) > REACH || !InSight(chain[i], chain[j])))
                    --j;
                way.points.push_back({{chain[j], {}}, FINE_RADIUS});
                i = j;
            }
            return way;
        }
        const int column = at % side;
        const int row = at / side;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int c = column + dx;
                const int r = row + dz;
                if (c < 0 || r < 0 || c >= side || r >= side)
                    continue;
                const int cell = cellOf(c, r);
                if (from[cell] >= 0 || !open[cell] || !InSight(places[at], places[cell]))
                    continue;
                from[cell] = at;
                queue.push_back(cell);
            }
        }
    }
    return {};
}

std::vector<Node> WithSpawnPoints(const std::vector<Waypoint>& grid, const std::vector<Vector3>& spawns)
{
    std::vector<Node> nodes;
    nodes.reserve(grid.size());
    for (const Waypoint& point : grid)
        nodes.push_back({point, RADIUS});
    const std::size_t gridSize = nodes.size();
    for (const Vector3& spawn : spawns) {
        SpawnWay way = WayFromSpawnPoint(std::span(nodes).first(gridSize), spawn);
        if (way.points.empty())
            continue;
        const int firstIndex = static_cast<int>(nodes.size());
        const int count = static_cast<int>(way.points.size());
        for (int i = 0; i < count; ++i) {
            std::vector<int>& links = way.points[i].waypoint.links;
            if (i > 0)
                links.push_back(firstIndex + i - 1);
            if (i + 1 < count)
                links.push_back(firstIndex + i + 1);
        }
        const int last = firstIndex + count - 1;
        for (const int link : way.gridLinks) {
            way.points.back().waypoint.links.push_back(link);
            nodes[link].waypoint.links.push_back(last);
        }
        std::ranges::move(way.points, std::back_inserter(nodes));
    }
    return nodes;
}

void Write(const std::vector<Node>& nodes, const std::filesystem::path& file)
{
    std::ofstream out(file, std::ios::binary);
    out << nodes.size() << '\n';
    for (const auto& [point, radius] : nodes) {
        out << fmt::format("{},{},{},{},False\n", point.position.x, point.position.y, point.position.z, radius);
        out << point.links.size();
        for (const int link : point.links)
            out << ',' << link;
        out << '\n';
    }
    if (!out)
        throw std::runtime_error(fmt::format("Can't write {}", file.string()));
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The map of a battle scene with the props that the scene adds to it, as the battle sees it; and the map's name.
std::pair<Ref<SceneObject>, std::string> SpawnMap(const ContentNode& scene)
{
    for (const ContentNode& object : scene.At("objects").Items()) {
        const ContentNode* use = object.Find("use");
        if (!use || !use->Scalar().starts_with(LEVEL_PREFIX))
            continue;
        const Ref<SceneObject> level = Resources::Spawn(use->Scalar());
        if (const ContentNode* children = object.Find("children")) {
            for (const ContentNode& child : children->Items()) {
                if (!child.Find("use"))
                    continue;
                const Ref<SceneObject> prop = Resources::Spawn(child.At("use").Scalar(), {.parent = level});
                if (const ContentNode* rotation = child.Find("rotation"))
                    prop->SetLocalEulerAngles(rotation->As<Vector3>());
            }
        }
        return {level, use->Scalar().substr(std::string_view("Levels/").size())};
    }
    return {};
}

/// Where the scene's players start, in both modes.
std::vector<Vector3> SpawnPoints(const ContentNode& scene)
{
    std::vector<Vector3> spawns;
    for (const ContentNode& object : scene.At("objects").Items()) {
        const ContentNode* use = object.Find("use");
        if (!use || !use->Scalar().ends_with("/Points"))
            continue;
        const Ref<SceneObject> points = Resources::Spawn(use->Scalar());
        for (const std::string_view list : {"SpawnPoints_T/0", "SpawnPoints_T/1", "SpawnPoints_D/0"})
            if (const Ref<SceneObject> team = points->Find(list))
                for (const Ref<SceneObject>& point : team->Children())
                    spawns.push_back(point->Position());
        points->DestroyNow();
    }
    return spawns;
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 2)
        throw std::invalid_argument("Usage: make-waygraphs FOLDER");

    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const Ref<SceneObject> farCorner = Resources::LoadTemplate("Levels/Corners")->Find("MapCornerTR");
    const Vector3 nearCorner = farCorner->Parent()->Position();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folders::Project() / "content/archives")) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".yaml" || file.parent_path().filename() != "Scenes")
            continue;
        const ContentNode scene = ContentNode::Parse(ReadFile(file), file.string());
        const auto [level, name] = SpawnMap(scene);
        if (!level)
            continue;

        FrameLoop::RunFrame();
        const std::vector<Node> nodes =
            WithSpawnPoints(LargestPart(Lay(nearCorner, farCorner->LocalPosition())), SpawnPoints(scene));
        level->DestroyNow();
        FrameLoop::RunFrame();
        Write(nodes, folder / fmt::format("{}.txt", name));
    }
    FrameLoop::Shutdown();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
