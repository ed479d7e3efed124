#pragma once

#include <vector>

#include <glm/glm.hpp>

struct Node;

/// The coverage of an icon or a text, centred on the origin, with y up.
struct Stencil {
    glm::ivec2 size{};
    std::vector<float> coverage;

    /// Blends the four pixels around a point that is given in pixels from the centre.
    float At(glm::vec2 point) const;
};

Stencil IconStencil(const Node& fontFile, const Node& name, float pixels);
/// Takes printable ASCII only: words belong in labels, where they are translated.
Stencil TextStencil(const Node& fontFile, const Node& text, float pixels);
