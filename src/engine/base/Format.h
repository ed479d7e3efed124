#pragma once

#include "engine/base/Culture.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct Color;

/// A pattern that is malformed, or that names an argument which was not given.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// One value to be written: a number, a boolean, a text, an enumeration, a vector, or whatever has `ToString()`.
class FormatArgument {
public:
    template <std::integral T>
    FormatArgument(T number) : held(Integer{static_cast<std::uint64_t>(number), std::is_signed_v<T>, sizeof(T)})
    {
    }
    FormatArgument(float number) : held(number) {}
    FormatArgument(double number) : held(number) {}
    FormatArgument(bool flag);
    FormatArgument(char character);
    FormatArgument(char32_t character);
    FormatArgument(const char* text);
    FormatArgument(std::string_view text);
    FormatArgument(std::string text);
    FormatArgument(Vector2 vector);
    FormatArgument(Vector3 vector);
    FormatArgument(Quaternion rotation);
    FormatArgument(const Color& color);
    FormatArgument(const void*) = delete;
    template <NamedEnum E>
    FormatArgument(E value) : held(EnumName(value))
    {
    }
    template <class T>
        requires requires(const T& object) { std::string(object.ToString()); }
    FormatArgument(const T& object) : held(std::string(object.ToString()))
    {
    }

    std::string Write(std::string_view format, const Culture& culture) const;

private:
    struct Integer {
        std::uint64_t bits;
        bool isSigned;
        std::size_t bytes;
    };

    std::variant<Integer, float, double, std::string> held;
};

/// The text of one value. Booleans read "True" and "False". A number takes a format, and rounds halves away from zero:
///  - none: the shortest text that reads back the same;
///  - "N" (grouped), "F", "C" (money), "P" (percent), each with a count of decimals, 2 by default;
///  - "D", "X" and "x" (hexadecimal), for integers, with a least count of digits;
///  - a digit pattern such as "00", "0.##", "#,0", "0%" or "+0.00;-0.00;0".
std::string ToText(const FormatArgument& value, std::string_view format = {},
                   const Culture& culture = Culture::Invariant());

/// Fills in placeholders of the form {index[,width][:format]}; "{{" and "}}" are braces. Throws FormatError.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments,
                       const Culture& culture = Culture::Invariant());

/// `Format("{0} of {1:N0}", name, 12000)`, for what the player reads. Logs and errors can use fmt.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments)
{
    return FormatList(pattern, std::vector<FormatArgument>{FormatArgument(arguments)...});
}
template <class... Arguments>
std::string Format(const Culture& culture, std::string_view pattern, const Arguments&... arguments)
{
    return FormatList(pattern, std::vector<FormatArgument>{FormatArgument(arguments)...}, culture);
}

} // namespace engine
