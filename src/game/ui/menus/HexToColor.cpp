/*
 * Reads colours from hexadecimal text and writes them back, the latter without alpha.
 */
#include "game/ui/menus/HexToColor.h"

#include "engine/base/Text.h"
#include "engine/render/Texture.h"
#include "game/Engine.h"

Color HexToColor::hexToColor(std::string_view text)
{
    const std::string digits = Text::Replace(Text::Replace(text, "0x", ""), "#", "");
    // Eight digits are read whole and other lengths cut to six: `#9A9A9AF` gives 9A9A9A, while
    // fewer than six digits throw.
    const std::size_t length = digits.size() == 8 ? 8 : 6;
    const std::optional<Color> color = digits.size() < length ? std::nullopt : Color::Parse(digits.substr(0, length));
    if (!color)
        throw std::invalid_argument(fmt::format("'{}' is not a colour", text));
    return *color;
}

std::string HexToColor::colorToHex(const Pixel& color)
{
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}
