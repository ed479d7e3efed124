/*
 * Writes values as text for patterns such as "{0,8:N2}". FormatList copies the pattern and hands
 * what stands between two braces to Fill, which picks the argument, has it written and pads the
 * result. FormatArgument::Write returns held text as it is; other values become Digits, a decimal
 * string with a movable point, unless a shorter way exists for them. WriteNumber then takes a
 * standard letter or a DigitPattern. Rounding works on those decimal digits and comes before the
 * sign is written, so a value that rounds to zero has no minus.
 */
#include "engine/base/Format.h"

#include "engine/base/Color.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Limits the padding one placeholder can ask for, and keeps the negation of the width in Fill from
// overflowing.
constexpr int MAX_WIDTH = 10'000;
constexpr int DEFAULT_DECIMALS = 2;

/// A number in decimal digits. A float is rounded from its shortest text, so that 2.675 gives the 2.68 a reader
/// expects.
struct Digits {
    // The value is 0.DIGITS times ten to the power of `point`: 12.5 is "125" with point 2, 1200 is
    // "12" with point 4, and 0.05 is "5" with point -1.
    bool negative = false;
    std::string digits; ///< Without zeros at either end; empty for zero.
    int point = 0;      ///< How many digits stand before the point; may be negative.

    /// From a text such as "-12.5" or "1e+20".
    explicit Digits(std::string_view text) : negative(text.starts_with('-'))
    {
        text.remove_prefix(negative);
        const std::size_t exponent = std::min(text.find('e'), text.size());
        digits = text.substr(0, exponent);
        // Without a point in the text, it stands behind the last digit. "1e+20" starts with point
        // 1, and the exponent moves it to 21.
        point = static_cast<int>(std::min(digits.find('.'), digits.size()));
        if (exponent < text.size())
            point += Text::ToInt(text.substr(exponent + 1));
        std::erase(digits, '.');
        // Each leading zero that goes moves the point: "0.05" is first "005" with point 1, then
        // "5" with point -1.
        for (; digits.starts_with('0'); --point)
            digits.erase(0, 1);
        Tidy();
    }

    bool IsZero() const { return digits.empty(); }

    // Must follow each change that can leave zeros at the end or no digits. It gives zero a single
    // form, without a sign and with point 0.
    void Tidy()
    {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (IsZero()) {
            point = 0;
            negative = false;
        }
    }

    /// Halves go away from zero.
    void RoundTo(int decimals)
    {
        // Counts the digits to keep from the front. 2.675 to 2 decimals has point 1 and keeps 3
        // digits of "2675"; the 5 behind them turns "267" into "268".
        const int kept = point + decimals;
        if (kept >= CountOf(digits))
            return;
        // Below 0, the first digit lies more than one place past the last one kept, so 0.05 to 0
        // decimals becomes zero.
        const bool up = kept >= 0 && digits[kept] >= '5';
        digits.resize(std::max(kept, 0));
        if (up) {
            // Nines at the end carry. 9.99 to 1 decimal keeps "99", which falls away whole; "0"
            // with the point moved on to 2 is then raised to "1", which reads as 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        Tidy();
    }

    char At(int place) const { return HasIndex(digits, place) ? digits[place] : '0'; }

    std::string Whole(int leastDigits) const
    {
        std::string text;
        // Starts left of the digits where zeros are needed: 5 has point 1, so for 3 digits the
        // places -2 to 0 give "005".
        for (int place = std::min(0, point - leastDigits); place < point; ++place)
            text += At(place);
        return text;
    }

    std::string Fraction(int leastDigits) const
    {
        std::string text;
        // For 0.05 the places -1 and 0 give "05". For 1200 with 2 decimals the walk starts at
        // place 4, past the digits, and gives "00".
        for (int place = point; place < std::max(CountOf(digits), point + leastDigits); ++place)
            text += At(place);
        return text;
    }

    std::string Signed(const std::string& text) const { return negative ? "-" + text : text; }
};

bool EndsGroup(int digitsToTheRight)
{
    return digitsToTheRight > 0 && digitsToTheRight % 3 == 0;
}

std::string Unsigned(const Digits& number, int decimals, std::string_view groupSeparator, const Culture& culture)
{
    std::string text;
    const std::string whole = number.Whole(1);
    int remaining = CountOf(whole);
    for (const char digit : whole) {
        text += digit;
        // In 1234567 there are 6 digits left after the 1 and 3 after the 4, which gives
        // "1,234,567" with a comma as separator.
        if (EndsGroup(--remaining))
            text += groupSeparator;
    }
    const std::string fraction = number.Fraction(decimals);
    return fraction.empty() ? text : text + culture.decimalSeparator + fraction;
}

std::string Fixed(Digits number, int decimals, std::string_view groupSeparator, const Culture& culture)
{
    // Rounding can clear the sign, so it comes first: -0.001 with 2 decimals is "0.00".
    number.RoundTo(decimals);
    return number.Signed(Unsigned(number, decimals, groupSeparator, culture));
}

std::string Money(Digits number, int decimals, const Culture& culture)
{
    number.RoundTo(decimals);
    std::string text;
    // The chosen pattern has to show that an amount is negative, because the amount at 'n' goes in
    // without its sign.
    for (const char sign : number.negative ? culture.negativeCurrencyPattern : culture.currencyPattern) {
        if (sign == 'n')
            text += Unsigned(number, decimals, culture.groupSeparator, culture);
        else if (sign == '$')
            text += culture.currencySymbol;
        else
            text += sign;
    }
    return text;
}

std::string Shortest(Digits number, const Culture& culture)
{
    constexpr int MOST_WHOLE_DIGITS = 15;
    constexpr int LEAST_POINT = -3;
    if (number.point >= LEAST_POINT && number.point <= MOST_WHOLE_DIGITS)
        return number.Signed(Unsigned(number, 0, "", culture));
    // With point 1 the number has one whole digit, so the call below takes the plain branch.
    // 0.00001 has point -4, hence exponent -5 and "1E-05".
    const int exponent = std::exchange(number.point, 1) - 1;
    return fmt::format("{}E{:+03}", Shortest(number, culture), exponent);
}

/// One section of a digit pattern, such as "+#,0.0# m".
class DigitPattern {
public:
    /// The sections for positive numbers, negative ones and zero, as far as the format has them.
    static std::vector<DigitPattern> Sections(std::string_view format)
    {
        std::vector<DigitPattern> sections(1);
        char quote = 0;
        for (std::size_t i = 0; i < format.size(); ++i) {
            const char sign = format[i];
            // Only the quote that opened a literal closes it. Until then the other quote, a
            // semicolon and a backslash are plain text.
            if (quote ? sign == quote : sign == '\'' || sign == '"')
                quote = quote ? 0 : sign;
            else if (quote)
                sections.back().signs.push_back({Role::Literal, sign});
            else if (sign == '\\' && i + 1 < format.size())
                sections.back().signs.push_back({Role::Literal, format[++i]});
            else if (sign == ';')
                sections.emplace_back();
            else
                sections.back().Add(sign);
        }
        return sections;
    }

    bool IsEmpty() const { return signs.empty(); }

    Digits Rounded(Digits number) const
    {
        // A percent pattern turns 0.125 into 12.5 before rounding. Zero has to keep point 0, or
        // Whole would write it as "00".
        number.point += percent && !number.IsZero() ? 2 : 0;
        number.RoundTo(fractionPlaces);
        return number;
    }

    /// Writes a rounded number without its sign.
    std::string Write(const Digits& number, const Culture& culture) const
    {
        const std::string whole = number.Whole(leastWhole);
        const std::string fraction = number.Fraction(leastFraction);
        std::string text;
        int unwritten = CountOf(whole);
        // The first place takes all the digits that the pattern has no room for.
        const auto writeWholeDownTo = [&](int placesLeft) {
            while (unwritten > placesLeft) {
                text += whole[whole.size() - unwritten];
                // The count must go down whether or not digits are grouped, so EndsGroup stands
                // before `grouped`; the other way round, the loop would not end without grouping.
                if (EndsGroup(--unwritten) && grouped)
                    text += culture.groupSeparator;
            }
        };

        int placesLeft = wholePlaces;
        std::size_t decimalsWritten = 0;
        for (const auto& [role, sign] : signs) {
            if (role == Role::Literal) {
                text += sign;
            } else if (role == Role::Whole) {
                // "00-00" has 4 places. For 12345 the first one writes until 3 digits are left,
                // which is "12", and the whole text is "123-45".
                writeWholeDownTo(--placesLeft);
            } else if (role == Role::Point) {
                // A pattern such as ".00" has no whole place, so the whole digits come out here.
                writeWholeDownTo(0);
                text += fraction.empty() ? "" : culture.decimalSeparator;
            } else if (decimalsWritten < fraction.size()) {
                text += fraction[decimalsWritten++];
            }
        }
        return text;
    }

private:
    enum class Role { Literal, Whole, Point, Fraction };

    void Add(char sign)
    {
        const bool place = sign == '0' || sign == '#';
        if (place && pastPoint) {
            ++fractionPlaces;
            // The last '0' sets the least count: ".0#" needs one decimal, ".#0" needs two.
            leastFraction = sign == '0' ? fractionPlaces : leastFraction;
            signs.push_back({Role::Fraction, sign});
        } else if (place) {
            ++wholePlaces;
            // Every place from the first '0' on counts: "0##" needs three digits, "##0" one.
            leastWhole += sign == '0' || leastWhole > 0;
            signs.push_back({Role::Whole, sign});
        } else if (sign == '.' && !pastPoint) {
            pastPoint = true;
            signs.push_back({Role::Point, sign});
        } else if (sign == ',' && !pastPoint && wholePlaces > 0) {
            // This comma only switches grouping on and is not written. Before the first place or
            // past the point, a comma is literal text.
            grouped = true;
        } else {
            // The sign is written as well as remembered; a second one does not scale the number
            // again.
            percent |= sign == '%';
            signs.push_back({Role::Literal, sign});
        }
    }

    std::vector<std::pair<Role, char>> signs;
    int wholePlaces = 0;
    int leastWhole = 0;
    int fractionPlaces = 0;
    int leastFraction = 0;
    bool pastPoint = false;
    bool grouped = false;
    bool percent = false;
};

std::string Patterned(const Digits& number, std::string_view format, const Culture& culture)
{
    const auto sections = DigitPattern::Sections(format);
    const auto sectionOrFirst = [&](int index) {
        // A section that is missing or empty gives way to the first.
        return HasIndex(sections, index) && !sections[index].IsEmpty() ? index : 0;
    };
    const int section = sectionOrFirst(number.negative ? 1 : 0);
    const Digits rounded = sections[section].Rounded(number);
    // Zero is judged after rounding, so -0.001 with two decimals takes the third section, not the
    // second.
    if (rounded.IsZero())
        return sections[sectionOrFirst(2)].Write(rounded, culture);
    const std::string text = sections[section].Write(rounded, culture);
    // A negative section of its own brings its own sign; only the first needs a minus put before
    // it.
    return section == 0 ? rounded.Signed(text) : text;
}

/// A letter with an optional count, such as "N0". The letter is 0 for a digit pattern.
struct StandardFormat {
    char letter = 0;
    std::optional<int> count;

    explicit StandardFormat(std::string_view format)
    {
        // One letter with at most two digits is a standard format. All else keeps letter 0 and is
        // read as a digit pattern.
        if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0])) ||
            format.find_first_not_of("0123456789", 1) != std::string_view::npos)
            return;
        letter = static_cast<char>(Text::Upper(static_cast<char32_t>(format[0])));
        count = Text::ParseInt(format.substr(1));
    }
};

std::string WriteNumber(Digits number, std::string_view format, const Culture& culture)
{
    const StandardFormat standard(format.empty() ? "G" : format);
    const int decimals = standard.count.value_or(DEFAULT_DECIMALS);
    switch (standard.letter) {
    case 0:
        return Patterned(number, format, culture);
    case 'F':
        return Fixed(number, decimals, "", culture);
    case 'N':
        return Fixed(number, decimals, culture.groupSeparator, culture);
    case 'C':
        return Money(number, standard.count.value_or(culture.currencyDecimals), culture);
    case 'P':
        // 0.5 has point 0 and becomes 50. Tidy then puts the point of a zero back to 0.
        number.point += 2;
        number.Tidy();
        return Fixed(number, decimals, culture.groupSeparator, culture) + " %";
    case 'G':
    case 'R':
        // The count is of significant digits. Without the point, RoundTo keeps just that many:
        // 1234.5 with "G2" gives 1200.
        if (standard.count && *standard.count > 0)
            number.RoundTo(*standard.count - number.point);
        return Shortest(number, culture);
    default:
        // "D" and "X" end here for a float or a double, since only the integer branch of
        // FormatArgument::Write handles them.
        throw FormatError(fmt::format("'{}' is no format for this number", format));
    }
}

// A template, so that a float is not widened first: 0.1f reads "0.1", but as a double it would
// show digits that the float never had.
template <class Real>
std::string WriteReal(Real number, std::string_view format, const Culture& culture)
{
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    return WriteNumber(Digits(fmt::to_string(number)), format, culture);
}

/// Fills in what stands between one pair of braces.
std::string Fill(std::string_view placeholder, std::span<const FormatArgument> arguments, const Culture& culture)
{
    // Only the first colon divides, so a format may hold commas and colons itself, as in
    // "{0:#,0}".
    const std::size_t colon = placeholder.find(':');
    const auto numbers = Text::Split(placeholder.substr(0, colon), ',');
    const auto index = Text::ParseInt(numbers[0]);
    const auto width = numbers.size() > 1 ? Text::ParseInt(numbers[1]) : 0;
    if (!index || !width || numbers.size() > 2 || *width < -MAX_WIDTH || *width > MAX_WIDTH)
        throw FormatError(fmt::format("{{{}}} is no placeholder", placeholder));
    if (!HasIndex(arguments, *index))
        throw FormatError(fmt::format("There is no argument for {{{}}}: {} given", placeholder, arguments.size()));

    const std::string text =
        arguments[*index].Write(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1), culture);
    return *width < 0 ? Text::PadRight(text, -*width) : Text::PadLeft(text, *width);
}

} // namespace

FormatArgument::FormatArgument(bool flag) : FormatArgument(flag ? "True" : "False") {}

FormatArgument::FormatArgument(char character) : held(std::string(1, character)) {}

FormatArgument::FormatArgument(char32_t character) : held(Text::Encode(character)) {}

// A null pointer counts as empty text.
FormatArgument::FormatArgument(const char* text) : held(std::string(text ? text : "")) {}

FormatArgument::FormatArgument(std::string_view text) : held(std::string(text)) {}

FormatArgument::FormatArgument(std::string text) : held(std::move(text)) {}

// Written at once and in the invariant culture, so a format or culture given to Write later does
// not change it.
FormatArgument::FormatArgument(Vector2 vector) : held(Format("({0:F}, {1:F})", vector.x, vector.y)) {}

FormatArgument::FormatArgument(Vector3 vector) : held(Format("({0:F}, {1:F}, {2:F})", vector.x, vector.y, vector.z)) {}

FormatArgument::FormatArgument(Quaternion rotation)
    : held(Format("({0:F4}, {1:F4}, {2:F4}, {3:F4})", rotation.x, rotation.y, rotation.z, rotation.w))
{
}

FormatArgument::FormatArgument(const Color& color) : held("#" + color.HexRgba()) {}

std::string FormatArgument::Write(std::string_view format, const Culture& culture) const
{
    if (const auto* text = std::get_if<std::string>(&held))
        return *text;
    if (const auto* number = std::get_if<float>(&held))
        return WriteReal(*number, format, culture);
    if (const auto* number = std::get_if<double>(&held))
        return WriteReal(*number, format, culture);

    const auto [bits, isSigned, bytes] = std::get<Integer>(held);
    std::string plain = isSigned ? std::to_string(static_cast<std::int64_t>(bits)) : std::to_string(bits);
    // WriteNumber would turn 1000000000000000 into "1E+15"; without a format, an integer keeps all
    // its digits.
    if (format.empty())
        return plain;
    const Digits number(plain);
    const StandardFormat standard(format);
    const int leastDigits = std::max(1, standard.count.value_or(1));
    if (standard.letter == 'D')
        return number.Signed(number.Whole(leastDigits));
    if (standard.letter == 'X') {
        // A negative number was widened to 64 bits with its sign. The shift comes before the '&'
        // and leaves a mask of the type's own width, so -1 in one byte is "ff", not sixteen
        // digits.
        const std::string hex = fmt::format("{:0{}x}", bits & ~std::uint64_t{0} >> (64 - 8 * bytes), leastDigits);
        return format[0] == 'X' ? Text::Upper(hex) : hex;
    }
    return WriteNumber(number, format, culture);
}

std::string ToText(const FormatArgument& value, std::string_view format, const Culture& culture)
{
    return value.Write(format, culture);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments, const Culture& culture)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char sign = pattern[i];
        if (sign != '{' && sign != '}') {
            text += sign;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == sign) {
            text += pattern[++i];
        } else {
            // The first closing brace ends the placeholder, even if it stands in quotes within the
            // format.
            const std::size_t close = pattern.find('}', i);
            if (sign == '}' || close == std::string_view::npos)
                throw FormatError(fmt::format("A brace has no partner in '{}'", pattern));
            // The inserted text is not scanned again, so braces in an argument stay as they are.
            text += Fill(pattern.substr(i + 1, close - i - 1), arguments, culture);
            i = close;
        }
    }
    return text;
}

} // namespace engine
