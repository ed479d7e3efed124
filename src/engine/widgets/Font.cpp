/*
 * Finds the glyph of a character across several font files and renders it to a coverage bitmap
 * through FreeType. `GlyphFor` looks in the font's cache and, on a miss, searches the font's own
 * file, then the script font, then the theme's fallbacks. Open faces are shared by file path
 * between all fonts. `Rasterize` leaves its size and transform set on the shared face, so `Find`
 * loads glyphs with flags that ignore both.
 */
#include "engine/widgets/Font.h"

#include "engine/base/Logger.h"
#include "engine/base/Text.h"
#include "engine/widgets/Theme.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {

/// An open font file. Faces live as long as the program.
class FontFace {
public:
    /// Null if the file cannot be opened.
    static FontFace* Open(const std::string& file)
    {
        static FT_Library library = nullptr;
        // Never destroyed, and a map does not move its entries as others are added, so the face
        // pointers kept in glyphs stay valid.
        static auto& faces = *new std::map<std::string, FontFace>;
        if (!library && FT_Init_FreeType(&library) != 0)
            return nullptr;

        const auto [entry, isNew] = faces.try_emplace(file);
        FT_Face& handle = entry->second.handle;
        // Only a new entry is opened. A file that fails stays in the map with a null handle, so
        // later calls return null without trying it again.
        if (isNew && (FT_New_Face(library, file.c_str(), 0, &handle) != 0 || !FT_IS_SCALABLE(handle)))
            handle = nullptr;
        return handle ? &entry->second : nullptr;
    }

    Glyph Find(char32_t character)
    {
        Glyph glyph{this, FT_Get_Char_Index(handle, character)};
        // Unscaled loading gives the advance in font units: 1024 units at 2048 to the em become
        // 0.5.
        if (FT_Load_Glyph(handle, glyph.index, FT_LOAD_NO_SCALE | FT_LOAD_IGNORE_TRANSFORM) == 0)
            glyph.advance = static_cast<float>(handle->glyph->metrics.horiAdvance) / handle->units_per_EM;
        return glyph;
    }

    FT_Face handle = nullptr;
};

namespace {

/// Every script font that has been set, so that a glyph found with one is kept apart from those found with another.
struct ScriptFonts {
    std::vector<std::string> files{""};
    std::uint32_t current = 0;
};

ScriptFonts& Scripts()
{
    static auto& scripts = *new ScriptFonts;
    return scripts;
}

} // namespace

void Font::SetScriptFont(const std::string& file)
{
    ScriptFonts& scripts = Scripts();
    const auto known = std::ranges::find(scripts.files, file);
    // Taken before the insertion, which may invalidate `known`. For a new file this is the old
    // size of the list, just the place that the file then gets.
    scripts.current = static_cast<std::uint32_t>(known - scripts.files.begin());
    if (known == scripts.files.end())
        scripts.files.push_back(file);
    if (!file.empty() && !FontFace::Open(file))
        Logger::Warning(fmt::format("The script font cannot be opened: {}", file));
}

std::uint32_t Font::ScriptFontIndex()
{
    return Scripts().current;
}

Font::Font(std::string name, std::string file) : name(std::move(name)), file(std::move(file))
{
    // The face itself opens at the first character asked of it: the theme names the fonts of every language's script,
    // and each open face holds a few hundred kilobytes of its file and tables that a player of another never needs.
    if (!std::ifstream(this->file, std::ios::binary).good())
        Logger::Warning(fmt::format("The font '{}' cannot be opened: {}", this->name, this->file));
}

Glyph Font::Search(char32_t character) const
{
    FontFace* own = FontFace::Open(file);
    Glyph found = own ? own->Find(character) : Glyph{};
    const auto tryFile = [&](const std::string& other) {
        if (found.index != 0 || other.empty())
            return;
        if (FontFace* face = FontFace::Open(other)) {
            // The box for a missing character is accepted only while no earlier font has opened,
            // so it comes from the first one that did.
            if (const Glyph glyph = face->Find(character); glyph.index != 0 || !found.face)
                found = glyph;
        }
    };
    tryFile(Scripts().files[Scripts().current]);
    for (const std::string& fallback : Theme::FallbackFontFiles())
        tryFile(fallback);
    return found;
}

bool Font::HasCharacter(char32_t character) const
{
    return Search(character).index != 0;
}

bool Font::HasOwnCharacter(char32_t character) const
{
    FontFace* own = FontFace::Open(file);
    return own && own->Find(character).index != 0;
}

const Glyph& Font::GlyphFor(char32_t character) const
{
    // The script font's index fills the upper 32 bits: index 1 and U+0041 give 0x100000041.
    // Changing the script font thus leads to new entries, and the old ones stay for a change back.
    const std::uint64_t key = std::uint64_t{ScriptFontIndex()} << 32 | character;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    Glyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    const bool isControl = Text::IsControl(character);
    // A tab takes the glyph and advance of a space. Other control characters keep an empty glyph
    // without a face or an advance.
    if (!isControl || character == U'\t')
        glyph = Search(isControl ? U' ' : character);
    glyph.isBlank = isControl || Text::IsSpace(character) || !glyph.face;
    if (glyph.index == 0 && !glyph.isBlank)
        Logger::Warning(fmt::format("No font has the character U+{:04X}", static_cast<std::uint32_t>(character)));
    return glyph;
}

// Expects a glyph that has a face, which a blank one may lack. The result is empty if FreeType
// fails.
GlyphBitmap Font::Rasterize(const Glyph& glyph, float pixelSize, float shift)
{
    constexpr float UNITS_PER_PIXEL = 64;
    constexpr int POINTS_PER_INCH = 72;

    FT_Face face = glyph.face->handle;
    // FreeType takes 64ths of a pixel here, so a shift of 0.25 becomes 16.
    FT_Vector delta{RoundToInt(shift * UNITS_PER_PIXEL), 0};
    FT_Set_Transform(face, nullptr, &delta);
    if (FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * UNITS_PER_PIXEL), POINTS_PER_INCH, POINTS_PER_INCH) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap;
    bitmap.size = {source.width, source.rows};
    // FreeType gives the top edge above the baseline, so a top of 10 with 12 rows puts the bottom
    // at -2.
    bitmap.offset = {face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.size.y};
    for (int row = bitmap.size.y - 1; row >= 0; --row) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so they are copied one
        // by one without the padding.
        const std::uint8_t* start = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + source.width);
    }
    return bitmap;
}

} // namespace engine
