#include "engine/widgets/TextLayout.h"

#include "engine/base/Text.h"
#include "engine/widgets/Font.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

// As parts of the font's size. Capitals are centred in their line, so that a button's text sits in its middle.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float CAPITAL_HEIGHT = 0.711f;

using Characters = std::vector<TextLayout::Character>;

struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0;
};

std::optional<Color> ReadHexColor(std::u32string_view digits, size_t count)
{
    const auto isHex = [](char32_t c) { return c < 128 && std::isxdigit(static_cast<int>(c)); };
    if (digits.size() < count || !std::ranges::all_of(digits.substr(0, count), isHex))
        return std::nullopt;
    return Color::Parse(Text::Encode(digits.substr(0, count)));
}

constexpr std::u32string_view STRIKE_ON = U"<s>";
constexpr std::u32string_view STRIKE_OFF = U"</s>";

/// A caret that begins no whole code shows as it is.
Characters ReadCharacters(std::string_view text, bool colorCodes, bool strikeCodes)
{
    const std::u32string codes = Text::Decode(text);
    Characters characters;
    characters.reserve(codes.size());
    std::optional<Color> color;
    bool isStruck = false;
    for (size_t i = 0; i < codes.size(); ++i) {
        const std::u32string_view rest = std::u32string_view(codes).substr(i);
        if (strikeCodes && (rest.starts_with(STRIKE_ON) || rest.starts_with(STRIKE_OFF))) {
            isStruck = rest.starts_with(STRIKE_ON);
            i += (isStruck ? STRIKE_ON : STRIKE_OFF).size() - 1;
            continue;
        }
        if (colorCodes && codes[i] == U'^' && i + 1 < codes.size()) {
            const char32_t kind = codes[i + 1];
            const size_t digits = kind == U'C' ? 8 : kind == U'c' ? 4 : 0;
            if (const auto read =
                    digits ? ReadHexColor(std::u32string_view(codes).substr(i + 2), digits) : std::nullopt) {
                color = read;
                i += 1 + digits;
                continue;
            }
            if (kind == U'^')
                ++i;
        }
        characters.push_back({.code = codes[i], .color = color, .isStruck = isStruck});
    }
    return characters;
}

/// Chinese and Japanese write without spaces: a line may end between any two of their characters.
bool IsIdeographic(char32_t code)
{
    constexpr char32_t FIRST_RADICAL = 0x2E80;
    if (code < FIRST_RADICAL)
        return false;
    return code <= 0x9FFF || (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFF60) ||
           (code >= 0x20000 && code <= 0x3FFFF);
}

/// What must not begin a line: closing brackets and quotes, stops, small kana and the marks of length and repetition.
constexpr std::u32string_view CLOSING_MARKS =
    U"、。，．：；！？）］｝」』】〕〉》〟”’)]},.:;!?%％ー…・々〻ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
/// What must not end one: opening brackets and quotes.
constexpr std::u32string_view OPENING_MARKS = U"（［｛「『【〔〈《〝“‘([{";

bool IsAmong(std::u32string_view marks, char32_t code)
{
    return marks.find(code) != std::u32string_view::npos;
}

bool IsDigit(char32_t code)
{
    return (code >= U'0' && code <= U'9') || (code >= U'０' && code <= U'９');
}

/// A number keeps the unit or counter written after it, with or without a space between them: "2 分", "30秒", "5 분".
bool IsUnitOfNumber(char32_t number, char32_t unit)
{
    constexpr char32_t FIRST_HANGUL_SYLLABLE = 0xAC00;
    constexpr char32_t LAST_HANGUL_SYLLABLE = 0xD7A3;
    return IsDigit(number) && (IsIdeographic(unit) || (unit >= FIRST_HANGUL_SYLLABLE && unit <= LAST_HANGUL_SYLLABLE));
}

/// Between two characters that touch; a space gives its own break, after it.
bool MayBreakBetween(char32_t before, char32_t after)
{
    if (!IsIdeographic(before) && !IsIdeographic(after))
        return false;
    return before != U' ' && !IsAmong(CLOSING_MARKS, after) && !IsAmong(OPENING_MARKS, before) &&
           !IsUnitOfNumber(before, after);
}

/// After the space at `space`, unless it stands between a number and its unit.
bool MayBreakAfterSpace(const Characters& characters, size_t space)
{
    return space == 0 || space + 1 >= characters.size() ||
           !IsUnitOfNumber(characters[space - 1].code, characters[space + 1].code);
}

/// Where a line that is full before the character at `full.end` ends: at the last place where it may, after its last
/// space or between two characters that touch, or else within a word that is too long by itself. Only a full line
/// looks back for it, so a text that fits pays nothing for the scripts that write without spaces.
Line EndOfFullLine(const Characters& characters, const Line& full, const std::optional<Line>& atSpace, float size)
{
    const size_t earliest = (atSpace ? atSpace->end : full.first) + 1;
    for (size_t end = full.end; end >= earliest; --end) {
        if (MayBreakBetween(characters[end - 1].code, characters[end].code)) {
            const TextLayout::Character& last = characters[end - 1];
            return {full.first, end, last.pen.x + last.glyph->advance * size};
        }
    }
    return atSpace.value_or(full);
}

/// Takes the line that starts at `first` and gives its characters their x. It breaks where `EndOfFullLine` says.
Line TakeLine(Characters& characters, size_t first, const TextFormat& format)
{
    Line line{first, first};
    std::optional<Line> atSpace;
    float pen = 0;
    while (line.end < characters.size()) {
        TextLayout::Character& character = characters[line.end];
        const float right = pen + character.glyph->advance * format.size;
        const bool isSpace = character.code == U' ';
        if (format.wrapWidth > 0 && right > format.wrapWidth && line.end > first && !character.glyph->isBlank)
            return EndOfFullLine(characters, line, atSpace, format.size);

        character.pen.x = pen;
        ++line.end;
        if (character.code == U'\n')
            break;
        if (isSpace && MayBreakAfterSpace(characters, line.end - 1))
            atSpace = Line{first, line.end, atSpace && atSpace->end == line.end - 1 ? atSpace->width : line.width};
        line.width = right;
        pen = right + format.tracking * format.size;
    }
    return line;
}

void Shrink(TextLayout& layout, float factor)
{
    for (TextLayout::Character& character : layout.characters)
        character.pen *= factor;
    layout.endPen *= factor;
    layout.size *= factor;
    layout.area = Rect::FromMinMax(layout.area.Min() * factor, layout.area.Max() * factor);
}

} // namespace

TextLayout TextLayout::Make(std::string_view text, const TextFormat& format)
{
    TextLayout layout{.characters = ReadCharacters(text, format.colorCodes, format.strikeCodes), .size = format.size};
    Characters& characters = layout.characters;
    if (format.maxCharacters > 0 && CountOf(characters) > format.maxCharacters)
        characters.resize(format.maxCharacters);
    for (Character& character : characters)
        character.glyph = &format.font->GlyphFor(format.capitals ? Text::Upper(character.code) : character.code);

    std::vector<Line> lines{TakeLine(characters, 0, format)};
    while (lines.back().end < characters.size())
        lines.push_back(TakeLine(characters, lines.back().end, format));
    if (!characters.empty() && characters.back().code == U'\n')
        lines.push_back({characters.size(), characters.size()});
    layout.lineCount = CountOf(lines);

    const float lineHeight = format.size * LINE_HEIGHT;
    const float step = lineHeight * format.lineSpacing;
    const Rect box = AnchoredArea(
        {std::ranges::max(lines, {}, &Line::width).width, lineHeight + step * static_cast<float>(lines.size() - 1)},
        format.anchor);
    float baseline = box.Max().y - (lineHeight + format.size * CAPITAL_HEIGHT) / 2;
    for (const Line& line : lines) {
        const Vector2 start(-line.width * AnchorFraction(format.anchor).x, baseline);
        for (size_t i = line.first; i < line.end; ++i)
            characters[i].pen += start;
        layout.endPen = start + Vector2(line.width, 0);
        baseline -= step;
    }

    layout.area = characters.empty() ? Rect{} : box;
    if (format.fitWidth > 0 && box.width > format.fitWidth)
        Shrink(layout, format.fitWidth / box.width);
    return layout;
}

Vector2 TextLayout::CaretPosition(int index) const
{
    return (HasIndex(characters, index) ? characters[index].pen : endPen) + Vector2(0, size * CAPITAL_HEIGHT / 2);
}

std::string EscapeColorCodes(std::string_view text)
{
    return Text::Replace(text, "^", "^^");
}

std::string StripColorCodes(std::string_view text)
{
    std::u32string plain;
    for (const TextLayout::Character& character : ReadCharacters(text, true, false))
        plain += character.code;
    return Text::Encode(plain);
}

std::string StripStrikeCodes(std::string_view text)
{
    return Text::Replace(Text::Replace(text, "<s>", ""), "</s>", "");
}

} // namespace engine
