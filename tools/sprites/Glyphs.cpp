/*
 * Draws icons and short texts with FreeType into stencils, which hold how much of each pixel is
 * covered. Both makers open the font at the wanted size, make a blank stencil and stamp glyphs on
 * it, placed from its centre with y upwards. Stencil::At reads the result from the same centre.
 * Fonts stay open between calls and are shared, so each call sets the size anew.
 */
#include "Glyphs.h"

#include "Node.h"

#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

FT_Face OpenFace(const Node& file, float pixels)
{
    static FT_Library library = nullptr;
    static std::map<std::string, FT_Face> faces;
    if (!library && FT_Init_FreeType(&library))
        file.Fail("FreeType does not start");
    FT_Face& face = faces[file.text];
    if (!face && FT_New_Face(library, file.text.c_str(), 0, &face))
        file.Fail("the font " + file.text + " is not installed");
    // FreeType counts in 64ths, and at 72 dots an inch a point is a pixel: 20.5 pixels are passed
    // as 1312.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(pixels * 64), 72, 72);
    return face;
}

void Stamp(FT_Face face, FT_UInt glyph, glm::vec2 pen, Stencil& stencil)
{
    const glm::vec2 origin = pen + glm::vec2(stencil.size) / 2.f;
    // The shift carries the fraction of a pixel into the rendering, so that letters need not start
    // on whole pixels. It is taken off again below because the face is shared.
    FT_Vector shift{FT_Pos(origin.x * 64), FT_Pos(origin.y * 64)};
    FT_Set_Transform(face, nullptr, &shift);
    FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
    FT_Set_Transform(face, nullptr, nullptr);

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    for (int row = 0; row < int(bitmap.rows); ++row) {
        for (int column = 0; column < int(bitmap.width); ++column) {
            const int x = face->glyph->bitmap_left + column;
            // A bitmap's rows run downwards and the stencil's upwards: with a `bitmap_top` of 10,
            // row 0 lands on y = 9.
            const int y = face->glyph->bitmap_top - 1 - row;
            if (x >= 0 && y >= 0 && x < stencil.size.x && y < stencil.size.y)
                stencil.coverage[y * stencil.size.x + x] += bitmap.buffer[row * bitmap.pitch + column] / 255.f;
        }
    }
}

float Advance(FT_Face face, FT_UInt glyph)
{
    // Unhinted like the drawing in Stamp, so that the widths match the shapes.
    FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING);
    return face->glyph->advance.x / 64.f;
}

/// Even sizes keep a stencil's pixels on those of the picture.
Stencil Blank(glm::vec2 room)
{
    // Room of 33.5 becomes 16 * 2 + 4 = 36: always even, with more than 2 pixels to spare.
    const glm::ivec2 size = glm::ivec2(room / 2.f) * 2 + 4;
    return {size, std::vector<float>(static_cast<size_t>(size.x) * size.y)};
}

} // namespace

float Stencil::At(glm::vec2 point) const
{
    const auto pixel = [&](int x, int y) {
        // Beyond the edge there is no coverage. The cap is for overlapping glyphs, whose coverage
        // Stamp adds up.
        return x < 0 || y < 0 || x >= size.x || y >= size.y ? 0.f : std::min(coverage[y * size.x + x], 1.f);
    };
    // Pixel centres lie at halves: in a stencil 4 wide, 0.5 right of the centre is exactly pixel
    // 2. Rounding down with floor also holds for places left of or below the stencil.
    const glm::vec2 place = point + glm::vec2(size) / 2.f - 0.5f;
    const glm::ivec2 low = glm::floor(place);
    const glm::vec2 part = place - glm::vec2(low);
    return glm::mix(glm::mix(pixel(low.x, low.y), pixel(low.x + 1, low.y), part.x),
                    glm::mix(pixel(low.x, low.y + 1), pixel(low.x + 1, low.y + 1), part.x), part.y);
}

Stencil IconStencil(const Node& fontFile, const Node& name, float pixels)
{
    FT_Face face = OpenFace(fontFile, pixels);
    const FT_UInt glyph = FT_Get_Name_Index(face, name.text.c_str());
    // FreeType gives 0 for an unknown name, and drawing that would show the font's sign for a
    // missing glyph.
    if (glyph == 0)
        name.Fail("the icon font has no '" + name.text + "'");

    // The icons are drawn in a square of one em whose bottom lies an eighth below the baseline.
    constexpr float MIDDLE = 0.375f;
    Stencil stencil = Blank(glm::vec2(pixels));
    // The square reaches from -0.125 to 0.875 em, so its middle is 0.375 above the baseline. At 40
    // pixels the pen starts at (-20, -15).
    Stamp(face, glyph, {-pixels / 2, -pixels * MIDDLE}, stencil);
    return stencil;
}

// Goes through the text twice: the first pass checks the letters and measures the width, which the
// second needs to centre them.
Stencil TextStencil(const Node& fontFile, const Node& text, float pixels)
{
    FT_Face face = OpenFace(fontFile, pixels);
    float width = 0;
    for (const char letter : text.text) {
        if (letter < ' ' || letter > '~')
            text.Fail("a sprite's text must be plain ASCII");
        width += Advance(face, FT_Get_Char_Index(face, letter));
    }

    constexpr float CAPITAL_HEIGHT = 0.711f;
    Stencil stencil = Blank({width + pixels, pixels * 2});
    // Centred by the height of capitals and not by the ink, so that the baseline stays put whether
    // or not a text has letters that hang below it.
    glm::vec2 pen(-width / 2, -pixels * CAPITAL_HEIGHT / 2);
    for (const char letter : text.text) {
        const FT_UInt glyph = FT_Get_Char_Index(face, letter);
        Stamp(face, glyph, pen, stencil);
        pen.x += Advance(face, glyph);
    }
    return stencil;
}
