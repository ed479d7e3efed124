#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <memory>
#include <tuple>

namespace engine {

class FontFace;
class Texture;
struct Glyph;

/// The texture that holds every glyph on the screen, each rasterised at the size at which it is seen.
class GlyphAtlas {
public:
    /// A glyph is kept at this many places between two pixels, so that it can be both sharp and evenly spaced.
    static constexpr int SHIFTS = 3;

    struct Entry {
        Rect pixels; ///< Relative to the pen.
        Rect region; ///< Texture coordinates.
    };

    /// When the atlas has run full, an empty one takes its place here; those who still draw from the old one keep it.
    static const std::shared_ptr<GlyphAtlas>& Current();

    GlyphAtlas();

    /// Null when there is no room left.
    const Entry* Find(const Glyph& glyph, float pixelSize, int shift);
    const Texture& GetTexture() const { return *texture; }

private:
    std::shared_ptr<Texture> texture;
    std::map<std::tuple<FontFace*, std::uint32_t, float, int>, Entry> entries;
    glm::ivec2 cursor{0, 0};
    int rowHeight = 0;
    bool isFull = false;
};

} // namespace engine
