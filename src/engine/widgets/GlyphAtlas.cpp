/*
 * Packs glyphs into one texture as they are first asked for, in rows from left to right, each as
 * high as its tallest glyph. A lookup that misses rasterises the glyph, uploads it and remembers
 * its place, so that later ones cost a map search. One that does not fit marks the atlas full, and
 * the next call of `Current` then replaces it.
 */
#include "engine/widgets/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Font.h"

namespace engine {

namespace {

constexpr glm::ivec2 ATLAS_SIZE{2048, 1024};
/// Each glyph brings a clear rim for filtering to blend with.
constexpr int RIM = 1;

} // namespace

const std::shared_ptr<GlyphAtlas>& GlyphAtlas::Current()
{
    static auto& current = *new std::shared_ptr<GlyphAtlas>;
    if (!current || current->isFull)
        current = std::make_shared<GlyphAtlas>();
    return current;
}

GlyphAtlas::GlyphAtlas() : texture(std::make_shared<Texture>(ATLAS_SIZE.x, ATLAS_SIZE.y))
{
    texture->name = "Glyphs";
    texture->wrap = TextureWrap::Clamp;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Glyph& glyph, float pixelSize, int shift)
{
    const std::tuple key(glyph.face, glyph.index, pixelSize, shift);
    if (const auto found = entries.find(key); found != entries.end())
        return &found->second;

    const GlyphBitmap bitmap = Font::Rasterize(glyph, pixelSize, static_cast<float>(shift) / SHIFTS);
    const glm::ivec2 room = bitmap.size + 2 * RIM;
    // Starts a new row below the tallest glyph of the old one; taking the height also resets it
    // for the new row.
    if (cursor.x + room.x > ATLAS_SIZE.x)
        cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (cursor.x + room.x > ATLAS_SIZE.x || cursor.y + room.y > ATLAS_SIZE.y) {
        isFull = true;
        return nullptr;
    }

    // White even where alpha is zero, so that filtering at a glyph's edge fades its opacity
    // without darkening its colour.
    std::vector<Pixel> block(static_cast<size_t>(room.x) * room.y, Pixel{255, 255, 255, 0});
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x)
            block[(y + RIM) * room.x + x + RIM].a = bitmap.coverage[y * bitmap.size.x + x];
    }
    texture->WriteBlock(cursor.x, cursor.y, room.x, room.y, block);

    const Vector2 corner = bitmap.offset - RIM;
    const Entry entry{
        Rect::FromMinMax(corner, corner + Vector2(room)),
        Rect::FromMinMax(Vector2(cursor) / Vector2(ATLAS_SIZE), Vector2(cursor + room) / Vector2(ATLAS_SIZE))};
    cursor.x += room.x;
    rowHeight = std::max(rowHeight, room.y);
    // The pointer stays valid while the atlas lives, since later insertions into a map do not move
    // its elements.
    return &(entries[key] = entry);
}

} // namespace engine
