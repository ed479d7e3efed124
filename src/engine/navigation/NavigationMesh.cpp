/*
 * Turns loose triangles into a single-tile Detour mesh by way of Recast and answers searches on
 * it. A bake passes through solid cells, standing room with regions, outlines, polygons and
 * sampled heights, and the constructor then takes over the packed data. A failed stage throws,
 * while a map with nowhere to stand gives null. Searches work on a `Place`, so a raw point goes
 * through `Nearest` or `Nearby` first. They share one query object whose search nodes are
 * overwritten by the next path search, so they must not run at the same time.
 */
#include "engine/navigation/NavigationMesh.h"

#include "engine/navigation/AreaFilter.h"
#include "engine/physics/Limits.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

constexpr float CELL_SIZE = 0.25f;
constexpr float CELL_HEIGHT = 0.1f;
constexpr float MAX_EXTENT = 1000;
// Region sizes are counts of cells: 16 cells of 0.25 by 0.25 cover 1 square unit, and 400 cover
// 25. Smaller islands are dropped, and regions below the second size are merged with neighbours
// where possible.
constexpr int SMALLEST_REGION_CELLS = 16;
constexpr int MERGED_REGION_CELLS = 400;
// Outline error and edge length are in cells too, so they come to 0.275 and 12 units, while the
// two height values below are in world units.
constexpr float OUTLINE_ERROR_CELLS = 1.1f;
constexpr int LONGEST_EDGE_CELLS = 48;
constexpr float HEIGHT_SAMPLE_SPACING = 2;
constexpr float HEIGHT_ERROR = 0.15f;
constexpr float NEARBY_DISTANCE = 5;
constexpr int MAX_SEARCH_NODES = 8192;
constexpr int MAX_PATH_POLYGONS = 1024;
constexpr int ALL_AREAS = -1;
// Must not be zero: Detour filters refuse a polygon without flags, and `KeepConnectedTo` reads
// zero as "not reached yet".
constexpr unsigned short WALKABLE_FLAG = 1 << NavigationMesh::WALKABLE_AREA;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

[[noreturn]] void Fail(const char* stage)
{
    throw std::runtime_error(std::string("The navigation mesh cannot be baked: ") + stage);
}

void Require(bool done, const char* stage)
{
    if (!done)
        Fail(stage);
}

/// Meshes differ in their winding, so either face of a triangle may be its top.
bool IsGentle(std::span<const Vector3, 3> triangle, float slope)
{
    // The length of the cross product stays on the right-hand side instead of being divided out,
    // so a triangle without area compares 0 > 0 and counts as steep rather than dividing by zero.
    const Vector3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    return std::abs(normal.y) > std::cos(glm::radians(slope)) * glm::length(normal);
}

/// The walker's height and climb in cells.
struct WalkerCells {
    int height = 0;
    int climb = 0;
};

WalkerCells ToCells(const NavigationMesh::Walker& walker)
{
    // Height is rounded up so that a gap slightly too low is not accepted. Climb goes to the
    // nearest cell, so 0.3 / 0.1 gives 3 even if the quotient falls just short of it.
    return {static_cast<int>(std::ceil(walker.height / CELL_HEIGHT)),
            static_cast<int>(std::round(walker.climb / CELL_HEIGHT))};
}

/// The solid cells of the triangles, each marked walkable where the walker could stand on it.
Owned<rcHeightfield> Rasterize(rcContext& context, std::span<const Vector3> triangles,
                               const NavigationMesh::Walker& walker)
{
    // Reads the points as one packed run of floats, and needs at least one point, which `Bake` has
    // checked.
    Vector3 low, high;
    rcCalcBounds(&triangles[0].x, static_cast<int>(triangles.size()), &low.x, &high.x);
    Require(high.x - low.x <= MAX_EXTENT && high.z - low.z <= MAX_EXTENT, "the map is too large");
    // Ground at the lowest height now lies in the middle of the first cell instead of on its edge,
    // where rounding could shift it.
    low.y -= CELL_HEIGHT / 2;
    high.y += walker.height;

    int width = 0, depth = 0;
    rcCalcGridSize(&low.x, &high.x, CELL_SIZE, &width, &depth);
    const WalkerCells cells = ToCells(walker);

    Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, CELL_SIZE, CELL_HEIGHT), "cells");
    // One or two points left over at the end make no triangle and are ignored. Steep triangles are
    // still rasterized, since they must block the way even though nobody stands on them.
    for (size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const auto triangle = triangles.subspan(first).first<3>();
        const unsigned char area = IsGentle(triangle, walker.slope) ? RC_WALKABLE_AREA : RC_NULL_AREA;
        Require(
            rcRasterizeTriangle(&context, &triangle[0].x, &triangle[1].x, &triangle[2].x, area, *solid, cells.climb),
            "triangles");
    }
    // The order matters: the headroom filter would unmark the ground just below a low step, and
    // the step could then no longer be recognised as climbable from it.
    rcFilterLowHangingWalkableObstacles(&context, cells.climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, cells.height, *solid);
    return solid;
}

/// The cells in which the walker can stand, grouped into regions.
Owned<rcCompactHeightfield> FindStandingRoom(rcContext& context, std::span<const Vector3> triangles,
                                             const NavigationMesh::Walker& walker)
{
    const WalkerCells cells = ToCells(walker);
    Owned<rcCompactHeightfield> room(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    {
        // The solid cells are the largest thing a bake holds, so they go before the regions take their room.
        const auto solid = Rasterize(context, triangles, walker);
        Require(rcBuildCompactHeightfield(&context, cells.height, cells.climb, *solid, *room), "regions");
    }
    // Erosion keeps the walker's centre a radius from walls: 0.5 / 0.25 takes away 2 cells. The
    // regions are grown from the distance field, so that has to be built after the erosion and
    // before them.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(walker.radius / CELL_SIZE)), *room) &&
                rcBuildDistanceField(&context, *room) &&
                rcBuildRegions(&context, *room, 0, SMALLEST_REGION_CELLS, MERGED_REGION_CELLS),
            "regions");
    return room;
}

// The result only borrows the arrays of both meshes, so they must outlive its use. Sizes of the
// walker are in world units here, not in cells.
dtNavMeshCreateParams Describe(const rcPolyMesh& polygons, const rcPolyMeshDetail& heights,
                               const NavigationMesh::Walker& walker)
{
    dtNavMeshCreateParams description{};
    description.verts = polygons.verts;
    description.vertCount = polygons.nverts;
    description.polys = polygons.polys;
    description.polyAreas = polygons.areas;
    description.polyFlags = polygons.flags;
    description.polyCount = polygons.npolys;
    description.nvp = polygons.nvp;
    description.detailMeshes = heights.meshes;
    description.detailVerts = heights.verts;
    description.detailVertsCount = heights.nverts;
    description.detailTris = heights.tris;
    description.detailTriCount = heights.ntris;
    description.walkableHeight = walker.height;
    description.walkableRadius = walker.radius;
    description.walkableClimb = walker.climb;
    std::copy_n(polygons.bmin, 3, description.bmin);
    std::copy_n(polygons.bmax, 3, description.bmax);
    description.cs = CELL_SIZE;
    description.ch = CELL_HEIGHT;
    description.buildBvTree = true;
    return description;
}

} // namespace

std::unique_ptr<NavigationMesh> NavigationMesh::Bake(std::span<const Vector3> triangles, const Walker& walker,
                                                     std::span<const Vector3> anchors)
{
    if (triangles.empty())
        return nullptr;

    // False turns off Recast's logging and timing.
    rcContext context(false);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    {
        // Each stage's input is let go as soon as the next has been built from it.
        const auto room = FindStandingRoom(context, triangles, walker);
        Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildContours(&context, *room, OUTLINE_ERROR_CELLS, LONGEST_EDGE_CELLS, *outlines) &&
                    rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons),
                "polygons");
        // The outlines are finished with here, but the room is still needed to sample heights
        // inside the polygons.
        outlines.reset();
        Require(rcBuildPolyMeshDetail(&context, *polygons, *room, HEIGHT_SAMPLE_SPACING, HEIGHT_ERROR, *heights),
                "polygons");
    }
    // Detour refuses a mesh without polygons, so this comes first and makes it an ordinary result
    // instead of an exception.
    if (polygons->npolys == 0)
        return nullptr;
    std::fill_n(polygons->areas, polygons->npolys, WALKABLE_AREA);
    std::fill_n(polygons->flags, polygons->npolys, WALKABLE_FLAG);

    dtNavMeshCreateParams description = Describe(*polygons, *heights, walker);
    unsigned char* data = nullptr;
    int size = 0;
    // Detour indexes vertices with 16 bits and fails at 65535 or more of them.
    Require(dtCreateNavMeshData(&description, &data, &size), "too many polygons");

    // The constructor is private, which `std::make_unique` could not call.
    std::unique_ptr<NavigationMesh> baked(new NavigationMesh(data, size));
    if (!anchors.empty())
        baked->KeepConnectedTo(anchors);
    return baked;
}

NavigationMesh::NavigationMesh(unsigned char* data, int size)
    : mesh(std::make_unique<dtNavMesh>()), query(std::make_unique<dtNavMeshQuery>())
{
    // DT_TILE_FREE_DATA makes the mesh the owner of `data`. The query keeps a plain pointer to the
    // mesh, which is declared before it and therefore destroyed after it.
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)) &&
                dtStatusSucceed(query->init(mesh.get(), MAX_SEARCH_NODES)),
            "no memory");
}

// Defined here because the header only declares the Detour types, and their deletion needs the
// full ones.
NavigationMesh::~NavigationMesh() = default;

// Floods outwards from the anchors' polygons and leaves the rest without flags, so they stay in
// the mesh but no filter lets them through.
void NavigationMesh::KeepConnectedTo(std::span<const Vector3> anchors)
{
    std::vector<dtPolyRef> open;
    for (const Vector3& anchor : anchors) {
        // All anchors are looked up before the flags are cleared, as afterwards no polygon could
        // be found.
        const auto place = Nearby(anchor, ALL_AREAS);
        if (!place)
            Fail("an anchor is far from any walkable ground");
        open.push_back(place->polygon);
    }

    // The constant overload of `getTile` is the public one; the polygons behind its pointer can
    // still be changed.
    const dtMeshTile& tile = *std::as_const(*mesh).getTile(0);
    const std::span polygons(tile.polys, tile.header->polyCount);
    for (dtPoly& polygon : polygons)
        polygon.flags = 0;
    while (!open.empty()) {
        dtPoly& polygon = polygons[mesh->decodePolyIdPoly(open.back())];
        open.pop_back();
        // A polygon may be pushed by several neighbours. Only its first visit finds zero flags and
        // goes on to its links, which ends the loop on cycles.
        if (std::exchange(polygon.flags, WALKABLE_FLAG) != 0)
            continue;
        for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile.links[link].next)
            open.push_back(tile.links[link].ref);
    }
}

std::optional<NavigationMesh::Place> NavigationMesh::Nearest(Vector3 point, float maxDistance, int areaMask) const
{
    // Written as a negation so that a NaN distance is refused as well.
    if (!(maxDistance >= 0) || point != WithinWorld(point))
        return std::nullopt;

    const dtQueryFilter filter = AreaFilter(areaMask);
    // The cap is twice the widest map, so even an infinite distance gives Detour a finite box.
    const Vector3 reach(std::min(maxDistance, 2 * MAX_EXTENT));
    Place place;
    query->findNearestPoly(&point.x, &reach.x, &filter, &place.polygon, &place.point.x);
    // The search covers a box, whose corner lies about 8.7 away for a distance of 5, so the true
    // distance is checked again. Polygon 0 means that nothing was found.
    if (place.polygon == 0 || glm::distance(place.point, point) > maxDistance)
        return std::nullopt;
    return place;
}

std::optional<NavigationMesh::Place> NavigationMesh::Nearby(Vector3 point, int areaMask) const
{
    return Nearest(point, NEARBY_DISTANCE, areaMask);
}

std::vector<unsigned> NavigationMesh::FindPolygons(const Place& from, const Place& to, int areaMask) const
{
    const dtQueryFilter filter = AreaFilter(areaMask);
    std::array<dtPolyRef, MAX_PATH_POLYGONS> polygons;
    int count = 0;
    query->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, polygons.data(), &count,
                    MAX_PATH_POLYGONS);
    // Detour also returns a partial path, towards the closest polygon it reached or cut off at the
    // array's end. Only one that ends in the target polygon counts.
    if (count == 0 || polygons[count - 1] != to.polygon)
        return {};
    return {polygons.begin(), polygons.begin() + count};
}

std::vector<Vector3> NavigationMesh::FindPath(Vector3 from, Vector3 to, int areaMask) const
{
    const auto start = Nearby(from, areaMask);
    const auto end = Nearby(to, areaMask);
    if (!start || !end)
        return {};
    const std::vector<unsigned> polygons = FindPolygons(*start, *end, areaMask);
    if (polygons.empty())
        return {};

    // Leaves room for a turn at each shared edge plus both ends: 3 polygons share 2 edges, which
    // makes at most 4 points in 5 slots.
    std::vector<Vector3> corners(polygons.size() + 2);
    int count = 0;
    query->findStraightPath(&start->point.x, &end->point.x, polygons.data(), static_cast<int>(polygons.size()),
                            &corners[0].x, nullptr, nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

bool NavigationMesh::IsStraightWalk(const Place& from, Vector3 to, int areaMask) const
{
    const dtQueryFilter filter = AreaFilter(areaMask);
    dtRaycastHit hit{};
    // `t` is the fraction of the way at which a wall was hit, and a huge number when there was
    // none. The ray is cast in the horizontal plane, so the height of `to` is not compared.
    return dtStatusSucceed(query->raycast(from.polygon, &from.point.x, &to.x, &filter, 0, &hit)) && hit.t >= 1;
}

} // namespace engine
