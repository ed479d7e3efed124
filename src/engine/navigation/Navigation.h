#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>
#include <vector>

/// Questions about the scene's navigation mesh. Without a mesh nothing is found, and a point that is not finite is
/// refused with an error in the log.
namespace engine::Navigation {

inline constexpr int ALL_AREAS = -1;

/// The bit of an area, of which there is "Walkable"; 0 for any other name.
int AreaMask(std::string_view name);

std::optional<Vector3> NearestPoint(Vector3 point, float maxDistance, int areaMask = ALL_AREAS);

/// The corners of the shortest way, of which the first is the start. Both ends are first taken to the mesh nearby.
/// Empty when there is no way.
std::vector<Vector3> FindPath(Vector3 from, Vector3 to, int areaMask = ALL_AREAS);

} // namespace engine::Navigation
