/*
 * Holds a colour as four floats with arithmetic on each channel. Nothing here clamps, so sums and
 * products may leave the range from 0 to 1 until Packed() brings them back.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Red, green, blue and opacity, each from 0 to 1. Starts as opaque black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // Only declared here, because the type is not complete inside its own braces; the values
    // follow below the class.
    static const Color WHITE, BLACK, CLEAR, GRAY, RED, GREEN, BLUE, YELLOW, CYAN, MAGENTA;

    // The float divisor avoids integer division: 51 becomes 0.2, not 0.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// Reads RGB, RGBA, RRGGBB or RRGGBBAA in hexadecimal, with or without a leading "#".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// 0xRRGGBBAA.
    std::uint32_t Packed() const;
    std::string HexRgba() const;

    // Compares the floats exactly, so a colour that went through bytes may differ from its source.
    friend constexpr bool operator==(const Color&, const Color&) = default;
    // The operators treat opacity like any other channel: WHITE + WHITE has an opacity of 2, and
    // WHITE * 0.5f is half transparent.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float by) { return {x.r * by, x.g * by, x.b * by, x.a * by}; }
};

inline constexpr Color Color::WHITE{1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::RED{1, 0, 0};
inline constexpr Color Color::GREEN{0, 1, 0};
inline constexpr Color Color::BLUE{0, 0, 1};
// Its green is 0.92, so it does not equal what Parse() reads from "ff0".
inline constexpr Color Color::YELLOW{1, 0.92f, 0};
inline constexpr Color Color::CYAN{0, 1, 1};
inline constexpr Color Color::MAGENTA{1, 0, 1};

Color Lerp(Color from, Color to, float t);
// Goes past the ends: from BLACK to GRAY, a t of 2 gives WHITE.
Color LerpUnclamped(Color from, Color to, float t);

} // namespace engine
