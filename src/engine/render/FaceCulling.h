#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// The winding, on the screen, of the faces that the driver is told to cull.
enum class Winding : std::uint8_t { Clockwise, CounterClockwise };

/// Where the camera is, seen from the space of one joint: the point whose projection is undefined, as four
/// homogeneous coordinates (w is 0 for a camera that projects in parallel). Every triangle turns the same way on the
/// screen as it turns round this point, so which way it faces needs no projected corner.
Vector4 ProjectionCentre(const Matrix4& toClip);

/// Appends to `kept` the indices of the triangles of `parts` (all, when empty) that the driver would not cull as
/// turned away: those wound as `culled` on the screen are left out, but only when they are clearly so, since the
/// driver decides on corners rounded to its grid. `centres` holds one `ProjectionCentre` for each joint of the mesh
/// (the first for the vertices of the renderer's own object); a triangle whose corners move with different joints is
/// kept.
void GatherFacing(const Mesh& mesh, std::span<const IndexRange> parts, std::span<const Vector4> centres, Winding culled,
                  std::vector<std::uint32_t>& kept);

} // namespace engine
