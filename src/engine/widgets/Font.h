#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFace;

/// The shape of one character in one font file.
struct Glyph {
    FontFace* face = nullptr; ///< Null when no font could be opened at all.
    std::uint32_t index = 0;  ///< 0 is the box that stands for a missing character.
    float advance = 0;        ///< As a part of the font's size.
    bool isBlank = false;
};

struct GlyphBitmap {
    glm::ivec2 offset{}; ///< From the pen to the bottom left corner.
    glm::ivec2 size{};
    std::vector<std::uint8_t> coverage; ///< Bottom row first.
};

/// A typeface at any size, backed by the theme's fallback fonts. Get one from `Theme::FontNamed`.
class Font {
public:
    /// A file that cannot be read is logged, and the fallback fonts stand in for it.
    Font(std::string name, std::string file);

    const std::string& Name() const { return name; }
    const std::string& File() const { return file; }
    bool HasCharacter(char32_t character) const;
    /// Without the script font and the fallbacks.
    bool HasOwnCharacter(char32_t character) const;

    /// The font of the script being read, which every font asks for a character that it lacks before the theme's
    /// fallback fonts, so that a Japanese text gets Japanese forms of the characters that Chinese shares. Empty for
    /// none.
    static void SetScriptFont(const std::string& file);
    /// Which script font is set, so that a text laid out with another one is laid out again.
    static std::uint32_t ScriptFontIndex();

    /// A missing character is logged once.
    const Glyph& GlyphFor(char32_t character) const;

    /// `shift` moves the glyph right by a part of a pixel.
    static GlyphBitmap Rasterize(const Glyph& glyph, float pixelSize, float shift);

private:
    Glyph Search(char32_t character) const;

    std::string name;
    std::string file;
    /// By script font and character. Layouts point into it, so nothing is ever taken out.
    mutable std::unordered_map<std::uint64_t, Glyph> glyphs;
};

} // namespace engine
