/*
 * Reads and writes colours as hexadecimal text by way of one packed 32-bit number, and blends
 * between two colours.
 */
#include "engine/base/Color.h"

#include "engine/base/Numbers.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    std::string digits;
    // Short forms double each digit: "f80" becomes "ff8800", and then "ff8800ff" with the opacity
    // added below.
    for (const char digit : text)
        digits.append(text.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "ff";

    std::uint32_t packed = 0;
    const char* const end = digits.data() + digits.size();
    // Reading stops at the first character that is no hexadecimal digit, so the end is reached
    // only if all eight are.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end)
        return std::nullopt;
    return FromBytes(packed >> 24, packed >> 16 & 255, packed >> 8 & 255, packed & 255);
}

std::uint32_t Color::Packed() const
{
    std::uint32_t packed = 0;
    // Red goes in first and is shifted up to the top byte. Channels outside 0 to 1 are clamped
    // here.
    for (const float channel : {r, g, b, a})
        packed = packed << 8 | RoundToInt(Clamp01(channel) * 255);
    return packed;
}

std::string Color::HexRgba() const
{
    return fmt::format("{:08X}", Packed());
}

Color Lerp(Color from, Color to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Color LerpUnclamped(Color from, Color to, float t)
{
    return from + (to - from) * t;
}

} // namespace engine
