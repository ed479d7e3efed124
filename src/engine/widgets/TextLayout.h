#pragma once

#include "engine/base/Color.h"
#include "engine/widgets/Anchor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;
struct Glyph;

struct TextFormat {
    const Font* font = nullptr;
    float size = 30;
    float tracking = 0;
    float lineSpacing = 1;
    float wrapWidth = 0;   ///< 0 does not wrap.
    float fitWidth = 0;    ///< A wider text is made smaller; 0 leaves it.
    int maxCharacters = 0; ///< 0 is any number.
    Anchor anchor = Anchor::Center;
    bool capitals = false;
    bool colorCodes = false;
    bool strikeCodes = false;     ///< "<s>" and "</s>" strike out what stands between them.
    std::uint32_t scriptFont = 0; ///< `Font::ScriptFontIndex`, which the glyphs were found with.

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines, with a place for each character. The format's anchor is at the origin and also aligns
/// the lines.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        const Glyph* glyph = nullptr;
        Vector2 pen{};              ///< On the baseline.
        std::optional<Color> color; ///< From a colour code.
        bool isStruck = false;
    };

    static TextLayout Make(std::string_view text, const TextFormat& format);

    /// The middle of the gap before a character; the number of characters stands for the end.
    Vector2 CaretPosition(int index) const;

    std::vector<Character> characters;
    Vector2 endPen{};
    Rect area;
    float size = 0; ///< The format's, unless the text had to shrink.
    int lineCount = 0;
};

/// A colour code, "^C" and eight hexadecimal digits, colours what follows it in a label that has colour codes switched
/// on. This doubles the carets, so that a text from outside shows as it is.
std::string EscapeColorCodes(std::string_view text);
std::string StripColorCodes(std::string_view text);
/// Without the marks of struck-out text.
std::string StripStrikeCodes(std::string_view text);

} // namespace engine
