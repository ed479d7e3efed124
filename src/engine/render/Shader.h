#pragma once

#include "engine/base/Enum.h"

#include <string>
#include <string_view>

namespace engine {

class ContentNode;

NAMED_ENUM(Shading, Lit, Unlit, Sky);
NAMED_ENUM(Blending, Opaque, Alpha, Additive);

/// A way to draw a surface. The shaders are listed in content/Shaders.yaml and live for the whole run, so two are
/// the same when their addresses are.
struct Shader {
    std::string name;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    bool twoSided = false;
    bool mask = false;    ///< Colours by "_Mask" with "_ColorR", "_ColorG" and "_ColorB".
    bool outline = false; ///< Draws "_OutlineColor" round the shape, "_Outline" wide.
    bool rim = false;     ///< Lights the edges with "_RimColor".

    /// None for an unknown name.
    static const Shader* Find(std::string_view name);
    /// "Lit": the vertices' colours times "_Color" and "_MainTex", under sun, sky and lights.
    static const Shader& Standard();
};

/// Lets a field hold a shader, which content names.
void ReadField(const Shader*& field, const ContentNode& node);

} // namespace engine
