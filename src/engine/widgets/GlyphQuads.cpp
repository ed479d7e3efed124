/*
 * Turns a laid-out text into textured quads, one for each visible glyph, and bars for struck-out
 * runs. Both functions scale the layout by `density` to pixels, choose a raster size from that,
 * fetch glyphs from the atlas and multiply by `toUnits` last. The quads refer to places in the
 * atlas that was passed in, so they must be drawn with its texture.
 */
#include "engine/widgets/GlyphQuads.h"

#include "engine/base/Numbers.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/GlyphAtlas.h"
#include "engine/widgets/TextLayout.h"

namespace engine {
namespace {

/// Up to this many pixels a glyph lies on the screen's pixels. Larger ones come in coarse steps and are scaled.
constexpr float LARGEST_EXACT_SIZE = 56;
constexpr float LARGEST_RASTER_SIZE = 256;
/// Of the font size, above the baseline: through the middle of digits and capitals.
constexpr float STRIKE_HEIGHT = 0.34f;
constexpr float STRIKE_THICKNESS = 0.07f;

// Small sizes go to the nearest half pixel, larger ones up to a multiple of 8 or 32, which keeps a
// growing text from filling the atlas with sizes. So 13.3 gives 13.5, 60 gives 64, 120 gives 128,
// and 300 stops at 256.
float RasterSize(float pixelSize)
{
    if (pixelSize <= LARGEST_EXACT_SIZE)
        return std::max(Round(pixelSize * 2) / 2, 1.f);
    const float step = pixelSize <= 2 * LARGEST_EXACT_SIZE ? 8 : 32;
    return std::min(std::ceil(pixelSize / step) * step, LARGEST_RASTER_SIZE);
}

} // namespace

bool AddGlyphQuads(GlyphAtlas& atlas, const TextLayout& layout, float density, Vector2 toUnits, Color color,
                   std::vector<Quad>& quads)
{
    const float pixelSize = layout.size * density;
    // Text below one pixel counts as done, since false would make the caller try again with a new
    // atlas. The negated test also catches a size that is not a number.
    if (!(pixelSize >= 1))
        return true;

    const float rasterSize = RasterSize(pixelSize);
    const bool isExact = pixelSize <= LARGEST_EXACT_SIZE;
    const float enlargement = isExact ? 1 : pixelSize / rasterSize;
    for (const TextLayout::Character& character : layout.characters) {
        if (character.glyph->isBlank)
            continue;
        const Vector2 exact = character.pen * density;
        const Vector2 pen(isExact ? std::floor(exact.x) : exact.x, Round(exact.y));
        // The fraction that `floor` cut off picks the shifted copy: at 10.7 the pen is 10 and the
        // shift 2, a glyph rasterised two thirds of a pixel along. Larger glyphs keep their exact
        // place and use shift 0.
        const auto* entry = atlas.Find(*character.glyph, rasterSize, ToInt((exact.x - pen.x) * GlyphAtlas::SHIFTS));
        if (!entry)
            return false;
        quads.push_back(Quad::Upright((pen + entry->pixels.Min() * enlargement) * toUnits,
                                      (pen + entry->pixels.Max() * enlargement) * toUnits, entry->region.Min(),
                                      entry->region.Max(), Pixel::From(character.color.value_or(color))));
    }
    return true;
}

void AddStrikeQuads(GlyphAtlas& atlas, const TextLayout& layout, const Glyph& dash, float density, Vector2 toUnits,
                    Color color, std::vector<Quad>& quads)
{
    const auto& characters = layout.characters;
    const float pixelSize = layout.size * density;
    // Without a stroke, because the text is tiny or the atlas is full, the loop never starts and
    // no bar is added.
    const auto* stroke = pixelSize >= 1 ? atlas.Find(dash, RasterSize(pixelSize), 0) : nullptr;
    for (size_t first = 0; stroke && first < characters.size();) {
        if (!characters[first].isStruck) {
            ++first;
            continue;
        }
        size_t last = first;
        // A run ends where the pen's height changes, so that a strike over two lines becomes two
        // bars.
        while (last + 1 < characters.size() && characters[last + 1].isStruck &&
               characters[last + 1].pen.y == characters[first].pen.y)
            ++last;
        const TextLayout::Character& end = characters[last];
        const float right = end.pen.x + end.glyph->advance * layout.size;
        const float middle = characters[first].pen.y + layout.size * STRIKE_HEIGHT;
        // At least one and a half pixels thick in all: a size of 16 at density 1 would give a half
        // of 0.56, and takes 0.75.
        const float half = std::max(layout.size * STRIKE_THICKNESS / 2, 0.75f / density);
        // Both corners sample this one point, so the whole bar has the stroke's solid coverage
        // however long it is.
        const Vector2 centre = stroke->region.Center();
        quads.push_back(Quad::Upright(Vector2(characters[first].pen.x, middle - half) * density * toUnits,
                                      Vector2(right, middle + half) * density * toUnits, centre, centre,
                                      Pixel::From(end.color.value_or(color))));
        first = last + 1;
    }
}

} // namespace engine
