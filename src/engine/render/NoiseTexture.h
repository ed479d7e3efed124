#pragma once

#include "engine/render/Texture.h"

#include <vector>

namespace engine {

struct NoisePattern {
    int size = 128;
    int cells = 4; ///< Blotches across the texture; each further octave has twice as many.
    int octaves = 3;
    int seed = 0;
    float roughness = 0.5f;                                ///< How strong an octave is against the one before.
    std::vector<Color> colors{Color::BLACK, Color::WHITE}; ///< From the lowest value to the highest.
    bool steps = false;                                    ///< Hard edges, and the same area for every colour.
};

/// A mip-mapped texture that repeats without a seam.
Texture MakeNoiseTexture(const NoisePattern& pattern);

} // namespace engine
