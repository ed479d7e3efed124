#pragma once

#include "engine/render/gl/Programs.h"

/// The one program family that draws meshes. Sun and sky light are worked out at the vertices, which suits flat faces.
namespace engine::SurfaceProgram {

constexpr int MAX_POINT_LIGHTS = 4;
/// Copies of one mesh in one call, each placed by its own `pose`.
constexpr int MAX_INSTANCES = 32;

enum Variant : unsigned {
    JOINTS = 1 << 0,
    DEPTH_ONLY = 1 << 1,
    OUTLINE = 1 << 2,
    LIT = 1 << 3,
    MAIN_TEXTURE = 1 << 4,
    DETAIL = 1 << 5,
    MASK = 1 << 6,
    RIM = 1 << 7,
    SHADOWS = 1 << 8,
    SOFT_SHADOWS = 1 << 9,
    POINT_LIGHTS = 1 << 10,
    ADDITIVE = 1 << 11,
    OPAQUE = 1 << 12,
    INSTANCES = 1 << 13,
};

extern const ProgramSource SOURCE;

} // namespace engine::SurfaceProgram
