/*
 * Passes each question on to the mesh that the navigation world presents at that moment, and turns
 * a refused point or an absent mesh into an empty answer.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Limits.h"

namespace engine::Navigation {

int AreaMask(std::string_view name)
{
    return name == "Walkable" ? 1 << NavigationMesh::WALKABLE_AREA : 0;
}

std::optional<Vector3> NearestPoint(Vector3 point, float maxDistance, int areaMask)
{
    const NavigationMesh* mesh = NavigationWorld::Get().PresentMesh();
    // The point is tested before the mesh, so a bad one is reported even when there is no mesh.
    if (!AcceptFinite(point, "a point to navigate from") || !mesh)
        return std::nullopt;
    const auto place = mesh->Nearest(point, maxDistance, areaMask);
    return place ? std::optional(place->point) : std::nullopt;
}

std::vector<Vector3> FindPath(Vector3 from, Vector3 to, int areaMask)
{
    const NavigationMesh* mesh = NavigationWorld::Get().PresentMesh();
    if (!AcceptFinite(from, "a point to navigate from") || !AcceptFinite(to, "a destination") || !mesh)
        return {};
    return mesh->FindPath(from, to, areaMask);
}

} // namespace engine::Navigation
