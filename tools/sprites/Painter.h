#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

struct Node;

struct Picture {
    std::string sheet;
    std::string name;
    glm::vec2 size{};    ///< In interface units.
    glm::vec4 borders{}; ///< Left, bottom, right and top, in interface units.
    glm::ivec2 resolution{};
    std::vector<glm::vec4> pixels; ///< Bottom row first; the colours are multiplied by their alpha.

    glm::vec4& At(int x, int y) { return pixels[y * resolution.x + x]; }
    const glm::vec4& At(int x, int y) const { return pixels[y * resolution.x + x]; }
};

/// Paints one entry of a description file; docs/interface.md lists what an entry may say.
Picture Paint(const Node& description, const Node& theme);
