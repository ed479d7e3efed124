/*
 * Walks UTF-8 one code point at a time and builds measuring, cutting, case mapping, trimming and
 * splitting on that walk. Positions come in as counts of characters; BytesOf() turns them into
 * byte offsets and throws for those outside, while BytesOfAtMost() stops at the end. Searches for
 * a whole text run on the bytes, and IndexOf() then counts the characters before the hit. Texts
 * come in as views and go out as copies, so a result does not hang on its argument.
 */
#include "engine/base/Text.h"

#include <fmt/format.h>
#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine::Text {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr auto NOWHERE = std::string_view::npos;

/// Steps over the character at `offset`. Negative for a stray byte.
UChar32 Next(std::string_view text, std::size_t& offset)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + offset);
    // U8_NEXT() reads the first byte without a check, so `offset` must lie before the end.
    const int available = static_cast<int>(std::min<std::size_t>(text.size() - offset, U8_MAX_LENGTH));
    int length = 0;
    UChar32 character = 0;
    U8_NEXT(bytes, length, available, character); // NOLINT(bugprone-inc-dec-in-conditions): the library's macro
    // A sequence that breaks off may have moved `length` over several bytes. One is passed all the
    // same, so each of them counts: the first two bytes of a three-byte character have a length of
    // 2.
    offset += character < 0 ? 1 : length;
    return character;
}

/// The bytes that the first `count` characters take, or all if there are fewer.
std::size_t BytesOfAtMost(std::string_view text, int count)
{
    // A negative count takes 0 bytes, which Right() relies on.
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count)
        Next(text, offset);
    return offset;
}

std::size_t BytesOf(std::string_view text, int count)
{
    // The end itself is a valid position. In "añb", with ñ in two bytes, 2 gives byte 3, 3 gives
    // byte 4 and 4 throws. The characters are counted only when the walk reached the end, as one
    // that stopped earlier has found all it looked for.
    const std::size_t bytes = BytesOfAtMost(text, count);
    if (count < 0 || (bytes == text.size() && Length(text) < count))
        throw std::out_of_range(fmt::format("Position {} is outside a text of {} characters", count, Length(text)));
    return bytes;
}

std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32))
{
    std::string result;
    for (std::size_t offset = 0; offset < text.size();) {
        const UChar32 character = Next(text, offset);
        // A stray byte is one step long, so it is the one just passed; it is kept unchanged.
        if (character < 0)
            result += text[offset - 1];
        else
            result += Encode(static_cast<char32_t>(map(character)));
    }
    return result;
}

std::string Folded(std::string_view text)
{
    // Folds one character to one, so "ß" does not match "ss".
    return MapCharacters(text, [](UChar32 character) { return u_foldCase(character, U_FOLD_CASE_DEFAULT); });
}

/// The byte offsets of what is left between the trimmed ends; both 0 if nothing is.
std::pair<std::size_t, std::size_t> Untrimmed(std::string_view text, std::string_view characters)
{
    const std::u32string trimmed = Decode(characters);
    std::size_t first = 0;
    std::size_t last = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const auto character = static_cast<char32_t>(Next(text, offset));
        if (trimmed.empty() ? IsSpace(character) : trimmed.find(character) != NOWHERE)
            continue;
        // A kept character leaves `last` above 0, so 0 means that none was kept yet. " a b " gives
        // 1 and 4.
        if (last == 0)
            first = start;
        last = offset;
    }
    return {first, last};
}

void AddPiece(std::vector<std::string>& pieces, std::string_view piece, Empties empties)
{
    if (!piece.empty() || empties == Empties::Keep)
        pieces.emplace_back(piece);
}

std::string Padding(std::string_view text, int length, char32_t padding)
{
    return Encode(std::u32string(std::max(length, Length(text)) - Length(text), padding));
}

template <class Number, class... Options>
std::optional<Number> ParseNumber(std::string_view text, Options... options)
{
    const std::string trimmed = Trim(text);
    // std::from_chars() takes a minus but no plus, so one plus is skipped. "+-5" keeps its plus
    // and is refused rather than read as -5.
    const char* const first = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-") ? 1 : 0);
    const char* const last = trimmed.data() + trimmed.size();
    Number number{};
    const auto [end, error] = std::from_chars(first, last, number, options...);
    // Reading stops at the first character that does not fit, so "12px" sets no error but ends
    // early. Empty and overflowing texts set the error.
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

template <class T>
T Required(std::optional<T> parsed, std::string_view text, std::string_view kind)
{
    if (!parsed)
        throw std::invalid_argument(fmt::format("'{}' is not {}", text, kind));
    return *parsed;
}

/// Most texts are ASCII, which is checked a word at a time.
constexpr std::size_t PLAIN_RUN = sizeof(std::uint64_t);

bool IsPlainRun(std::string_view text, std::size_t offset)
{
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;
    std::uint64_t word = 0;
    if (text.size() - offset < PLAIN_RUN)
        return false;
    // The offset may be unaligned, so the bytes are copied. In UTF-8, a byte outside ASCII has its
    // top bit set.
    std::memcpy(&word, text.data() + offset, PLAIN_RUN);
    return (word & HIGH_BITS) == 0;
}

} // namespace

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        // A plain run is skipped whole; the last few bytes and those close before other characters
        // go one at a time.
        if (IsPlainRun(text, offset))
            offset += PLAIN_RUN;
        else if (static_cast<unsigned char>(text[offset]) < 0x80)
            ++offset;
        else if (Next(text, offset) < 0)
            return false;
    }
    return true;
}

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        const UChar32 character = Next(text, offset);
        characters += character < 0 ? REPLACEMENT : static_cast<char32_t>(character);
    }
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        text += Encode(character);
    return text;
}

std::string Encode(char32_t character)
{
    // U8_APPEND_UNSAFE() checks nothing, and these values have no UTF-8 form.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character))
        character = REPLACEMENT;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    return {bytes, length};
}

int Length(std::string_view text)
{
    int length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length)
        Next(text, offset);
    return length;
}

char32_t CharacterAt(std::string_view text, int index)
{
    // An index at the end makes Substring() throw for want of one character, so there is always a
    // front.
    return Decode(Substring(text, index, 1)).front();
}

std::string Substring(std::string_view text, int start)
{
    return std::string(text.substr(BytesOf(text, start)));
}

std::string Substring(std::string_view text, int start, int count)
{
    // The count is measured in what follows `start`, and so is the length that its error names.
    text.remove_prefix(BytesOf(text, start));
    return std::string(text.substr(0, BytesOf(text, count)));
}

std::string Insert(std::string_view text, int index, std::string_view inserted)
{
    return std::string(text).insert(BytesOf(text, index), inserted);
}

std::string Remove(std::string_view text, int start, int count)
{
    const std::size_t offset = BytesOf(text, start);
    return std::string(text).erase(offset, BytesOf(text.substr(offset), count));
}

std::string Left(std::string_view text, int count)
{
    return std::string(text.substr(0, BytesOfAtMost(text, count)));
}

std::string Right(std::string_view text, int count)
{
    // Right("añb", 2) passes over 3 - 2 = 1 character. A count above the length goes negative here
    // and gives the whole text.
    return std::string(text.substr(BytesOfAtMost(text, Length(text) - std::max(count, 0))));
}

std::string PadLeft(std::string_view text, int length, char32_t padding)
{
    return Padding(text, length, padding).append(text);
}

std::string PadRight(std::string_view text, int length, char32_t padding)
{
    return std::string(text) + Padding(text, length, padding);
}

int IndexOf(std::string_view text, std::string_view sought, int start)
{
    // The search begins at `start`, but the result counts from the beginning of the text: "b" in
    // "abab" from 2 gives 3. An empty `sought` is found at `start`.
    const std::size_t offset = text.find(sought, BytesOf(text, start));
    return offset == NOWHERE ? -1 : Length(text.substr(0, offset));
}

bool Contains(std::string_view text, std::string_view sought)
{
    return text.find(sought) != NOWHERE;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view sought)
{
    return Contains(Folded(text), Folded(sought));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return Folded(a) == Folded(b);
}

int CompareAlphabetically(std::string_view a, std::string_view b)
{
    UErrorCode status = U_ZERO_ERROR;
    // Made once and kept until the program ends. If it cannot be made, the order falls back to
    // that of the bytes.
    static const icu::Collator* const collator = icu::Collator::createInstance(icu::Locale::getRoot(), status);
    return collator ? collator->compareUTF8(a, b, status) : a.compare(b);
}

std::string Upper(std::string_view text)
{
    return MapCharacters(text, u_toupper);
}

std::string Lower(std::string_view text)
{
    return MapCharacters(text, u_tolower);
}

char32_t Upper(char32_t character)
{
    return u_toupper(character);
}

char32_t Lower(char32_t character)
{
    return u_tolower(character);
}

bool IsSpace(char32_t character)
{
    return u_isUWhiteSpace(character);
}

bool IsDigit(char32_t character)
{
    return u_isdigit(character);
}

bool IsUpper(char32_t character)
{
    return u_isupper(character);
}

bool IsControl(char32_t character)
{
    return u_charType(character) == U_CONTROL_CHAR;
}

bool IsInvisible(char32_t character)
{
    // The last property adds characters of other kinds, such as the variation selector U+FE0F.
    return u_isUWhiteSpace(character) || u_charType(character) == U_CONTROL_CHAR ||
           u_charType(character) == U_FORMAT_CHAR || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsBlank(std::string_view text)
{
    return Untrimmed(text, {}).second == 0;
}

std::string Trim(std::string_view text, std::string_view characters)
{
    const auto [first, last] = Untrimmed(text, characters);
    return std::string(text.substr(first, last - first));
}

std::string TrimStart(std::string_view text, std::string_view characters)
{
    const auto [first, last] = Untrimmed(text, characters);
    // Nothing left gives 0 and 0, and a cut from 0 would return the whole text.
    return last == 0 ? "" : std::string(text.substr(first));
}

std::string TrimEnd(std::string_view text, std::string_view characters)
{
    return std::string(text.substr(0, Untrimmed(text, characters).second));
}

std::string Replace(std::string_view text, std::string_view sought, std::string_view replacement)
{
    // Empty pieces must be kept: to replace "," by ";", "a,," splits into "a", "" and "", which
    // join to "a;;".
    return Join(Split(text, sought), replacement);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties)
{
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 each time, and the loop would not end.
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != NOWHERE;) {
        AddPiece(pieces, text.substr(0, end), empties);
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is a piece too, so an empty text gives one empty piece, or
    // none with Drop.
    AddPiece(pieces, text, empties);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator, Empties empties)
{
    return Split(text, std::string_view(&separator, 1), empties);
}

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators, Empties empties)
{
    const std::u32string characters = Decode(separators);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        // Next() moves `offset` past the separator, so its start is noted first. "a, b" split at
        // any of ", " gives "a", "" and "b".
        const std::size_t end = offset;
        if (characters.find(static_cast<char32_t>(Next(text, offset))) != NOWHERE) {
            AddPiece(pieces, text.substr(start, end - start), empties);
            start = offset;
        }
    }
    AddPiece(pieces, text.substr(start), empties);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::to_string(fmt::join(pieces, separator));
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text)
{
    const std::string word = Lower(Trim(text));
    // An optional that holds false is still a result; nullopt means neither word.
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

int ToInt(std::string_view text)
{
    return Required(ParseInt(text), text, "a 32-bit integer");
}

std::int64_t ToLong(std::string_view text)
{
    return Required(ParseLong(text), text, "an integer");
}

double ToDouble(std::string_view text)
{
    return Required(ParseDouble(text), text, "a number");
}

bool ToBool(std::string_view text)
{
    return Required(ParseBool(text), text, "true or false");
}

} // namespace engine::Text
