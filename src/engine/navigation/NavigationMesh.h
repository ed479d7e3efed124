#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// The ground that a walker can reach, as polygons, and the searches on it. It knows nothing of the scene.
/// Every point given to it must be finite.
class NavigationMesh {
public:
    static constexpr int WALKABLE_AREA = 0;

    /// Who the mesh is made for.
    struct Walker {
        float radius = 0.5f;
        float height = 1.8f;
        float climb = 0.3f;
        float slope = 40; ///< In degrees.
    };

    /// A point of the mesh with the polygon that holds it.
    struct Place {
        unsigned polygon = 0;
        Vector3 point;
    };

    /// Takes three points a triangle. With `anchors`, only ground that is connected to one of them is kept, which
    /// leaves out roofs and the insides of solid things. Gives none when there is nowhere to stand.
    static std::unique_ptr<NavigationMesh> Bake(std::span<const Vector3> triangles, const Walker& walker,
                                                std::span<const Vector3> anchors = {});
    ~NavigationMesh();

    std::optional<Place> Nearest(Vector3 point, float maxDistance, int areaMask) const;

    /// Takes the end of a path, or the place of an agent, to the mesh nearby.
    std::optional<Place> Nearby(Vector3 point, int areaMask) const;

    /// The polygons that lead from one place to the other; empty when nothing does.
    std::vector<unsigned> FindPolygons(const Place& from, const Place& to, int areaMask) const;

    /// The corners of the shortest way, from its start to its end; empty when there is none.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to, int areaMask) const;

    /// Whether one can walk straight from the place to the point.
    bool IsStraightWalk(const Place& from, Vector3 to, int areaMask) const;

    dtNavMeshQuery& Query() const { return *query; }

private:
    NavigationMesh(unsigned char* data, int size);
    void KeepConnectedTo(std::span<const Vector3> anchors);

    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
};

} // namespace engine
