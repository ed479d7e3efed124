// Lays a grid of waypoints over each battle scene's map at a drone's flying height, keeps those whose spheres touch no
// scenery, links the neighbours that can see each other, and writes the largest connected part as the map's graph file.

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
#include <optional>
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

void Write(const std::vector<Waypoint>& points, const std::filesystem::path& file)
{
    std::ofstream out(file, std::ios::binary);
    out << points.size() << '\n';
    for (const Waypoint& point : points) {
        out << fmt::format("{},{},{},{},False\n", point.position.x, point.position.y, point.position.z, RADIUS);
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
        const std::vector<Waypoint> points = LargestPart(Lay(nearCorner, farCorner->LocalPosition()));
        level->DestroyNow();
        FrameLoop::RunFrame();
        Write(points, folder / fmt::format("{}.txt", name));
    }
    FrameLoop::Shutdown();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
