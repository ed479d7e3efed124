/*
 * Builds the run-time table of names and numbers behind a named enumeration, and converts between
 * the two. DeclarationReader parses the text of the enumerator list once, in the constructor of
 * EnumTable, and works out each value by C++'s order of precedence. After that the table doesn't
 * change: NameOf() goes from number to text, Find() and Parse() go back. The names are views into
 * the text of the EnumSource, which therefore has to outlive the table.
 */
#include "engine/base/Enum.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace engine {

namespace {

/// Reads the text of an enumerator list, which the compiler has already found well-formed.
class DeclarationReader {
public:
    explicit DeclarationReader(const detail::EnumSource& source) : typeName(source.name), rest(source.list) {}

    std::vector<EnumTable::Entry> Read()
    {
        for (std::string_view name = Word(); !name.empty(); name = Word()) {
            // Without "=" a value is one more than the last, starting at 0: "Standing, Crouching =
            // 5, Prone" gives 0, 5 and 6.
            const std::int64_t value = Take("=") ? Either() : entries.empty() ? 0 : entries.back().value + 1;
            entries.push_back({name, value});
            if (!Take(","))
                break;
        }
        // Text is left over when an operator isn't known here, as the "* 2" in "A = 4 * 2".
        if (!rest.empty())
            Fail();
        return entries;
    }

private:
    bool Take(std::string_view symbol)
    {
        // Leading spaces go even if the symbol doesn't match. Word() and Sum() rely on that when
        // they look at `rest` themselves.
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        if (!rest.starts_with(symbol))
            return false;
        rest.remove_prefix(symbol.size());
        return true;
    }

    std::string_view Word()
    {
        Take("");
        const auto end = std::ranges::find_if_not(
            rest, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '\'' || c > 127; });
        const std::string_view word(rest.begin(), end);
        rest.remove_prefix(word.size());
        return word;
    }

    // The loosest operator comes first: Either() calls Both(), then follow Shifted(), Sum() and
    // Operand(), each binding tighter than its caller. So 1 | 1 << 2 + 1 is read as 1 | (1 << 3),
    // which is 9.
    std::int64_t Either()
    {
        std::int64_t value = Both();
        while (Take("|"))
            value |= Both();
        return value;
    }

    std::int64_t Both()
    {
        std::int64_t value = Shifted();
        while (Take("&"))
            value &= Shifted();
        return value;
    }

    std::int64_t Shifted()
    {
        std::int64_t value = Sum();
        while (Take("<<"))
            value <<= Sum();
        return value;
    }

    std::int64_t Sum()
    {
        std::int64_t value = Operand();
        // A minus stays in the text for Operand() to take as a sign: 5 - 2 is summed as 5 + -2.
        while (Take("+") || rest.starts_with('-'))
            value += Operand();
        return value;
    }

    std::int64_t Operand()
    {
        if (Take("-"))
            return -Operand();
        if (Take("~"))
            return ~Operand();
        if (Take("(")) {
            const std::int64_t value = Either();
            Take(")");
            return value;
        }
        const std::string_view word = Word();
        const auto earlier = std::ranges::find(entries, word, &EnumTable::Entry::name);
        return earlier != entries.end() ? earlier->value : Literal(word);
    }

    std::int64_t Literal(std::string_view word) const
    {
        const std::string digits = Text::Lower(Text::Replace(word, "'", ""));
        const int base = digits.starts_with("0x")   ? 16
                         : digits.starts_with("0b") ? 2
                         : digits.starts_with('0')  ? 8
                                                    : 10;
        // from_chars knows no prefix, so 0x and 0b are skipped. It stops at the first character
        // that is no digit, which passes over the suffix of 1u; an unknown name has no digit in
        // front and fails.
        const char* const first = digits.data() + (base == 16 || base == 2 ? 2 : 0);
        std::uint64_t number = 0;
        if (std::from_chars(first, digits.data() + digits.size(), number, base).ec != std::errc())
            Fail();
        return static_cast<std::int64_t>(number);
    }

    [[noreturn]] void Fail() const
    {
        throw std::logic_error(
            fmt::format("{} has a value that is not made of numbers and earlier names, before '{}'", typeName, rest));
    }

    std::string_view typeName;
    std::string_view rest;
    std::vector<EnumTable::Entry> entries;
};

/// The names that make up a combination, lowest first, or none if a bit has no name. A name for several bits wins.
std::vector<std::string> FlagNames(std::vector<EnumTable::Entry> entries, std::int64_t value)
{
    // A name for several bits is larger than each of its parts, so it gets its turn before them.
    // With A = 1, B = 2, AB = 3 and C = 4, the value 7 gives up 4 to C and 3 to AB, and the result
    // is AB, C.
    std::ranges::stable_sort(entries, std::greater(),
                             [](const auto& entry) { return static_cast<std::uint64_t>(entry.value); });
    std::vector<std::string> names;
    for (const auto& [name, bits] : entries) {
        // A zero entry would match every value. Named bits are cleared below, so a second name for
        // the same bits is not added.
        if (bits != 0 && (value & bits) == bits) {
            names.emplace(names.begin(), name);
            value &= ~bits;
        }
    }
    return value == 0 ? names : std::vector<std::string>();
}

} // namespace

EnumTable::EnumTable(const detail::EnumSource& source)
    : typeName(source.name), flags(source.flags), entries(DeclarationReader(source).Read())
{
}

bool EnumTable::IsDefined(std::int64_t value) const
{
    return std::ranges::find(entries, value, &Entry::value) != entries.end();
}

std::string EnumTable::NameOf(std::int64_t value) const
{
    // The exact match comes first, so that a combination with a name of its own isn't taken apart,
    // and zero can have a name.
    if (const auto entry = std::ranges::find(entries, value, &Entry::value); entry != entries.end())
        return std::string(entry->name);
    if (flags)
        if (const auto names = FlagNames(entries, value); !names.empty())
            return Text::Join(names, ", ");
    return std::to_string(value);
}

std::optional<std::int64_t> EnumTable::Find(std::string_view name, bool ignoreCase) const
{
    // The exact spelling is tried first even when case is ignored, so names that differ only in
    // case stay apart.
    auto entry = std::ranges::find(entries, name, &Entry::name);
    if (entry == entries.end() && ignoreCase)
        entry =
            std::ranges::find_if(entries, [&](const Entry& each) { return Text::EqualsIgnoringCase(each.name, name); });
    return entry == entries.end() ? std::nullopt : std::optional(entry->value);
}

std::optional<std::int64_t> EnumTable::Parse(std::string_view text, bool ignoreCase) const
{
    // A number counts whether or not a name has it; ParseEnum() checks that it fits the
    // enumeration.
    if (const auto number = Text::ParseLong(text))
        return number;
    std::int64_t combined = 0;
    for (const std::string& name : Text::Split(text, ',')) {
        // One unknown name fails the whole text. "Left, Right" with the values 1 and 2 gives 3.
        const auto value = Find(Text::Trim(name), ignoreCase);
        if (!value)
            return std::nullopt;
        combined |= *value;
    }
    return combined;
}

void EnumTable::ThrowUnknown(std::string_view text) const
{
    throw std::invalid_argument(fmt::format("{} has no value '{}'", typeName, text));
}

} // namespace engine
