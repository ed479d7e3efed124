#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` that knows its names, in any namespace or class:
///
///     NAMED_ENUM(Stance, Standing, Crouching = 5, Prone, Unknown = -1);
///     NAMED_FLAGS(Sides, None = 0, Left = 1 << 0, Right = 1 << 1, Both = Left | Right);
///
/// A value is made of numbers, earlier names, brackets and `| & << + - ~`. Forward-declare it as `enum class Stance;`.
#define NAMED_ENUM(Name, ...) ENGINE_DECLARE_ENUM(Name, int, false, #__VA_ARGS__, __VA_ARGS__)
#define NAMED_ENUM_OF(Name, Integer, ...) ENGINE_DECLARE_ENUM(Name, Integer, false, #__VA_ARGS__, __VA_ARGS__)
/// Flags also get the bit operators, and their combinations get names.
#define NAMED_FLAGS(Name, ...) ENGINE_DECLARE_ENUM(Name, int, true, #__VA_ARGS__, __VA_ARGS__)
#define NAMED_FLAGS_OF(Name, Integer, ...) ENGINE_DECLARE_ENUM(Name, Integer, true, #__VA_ARGS__, __VA_ARGS__)

#define ENGINE_DECLARE_ENUM(Name, Integer, flags, list, ...)                                                           \
    enum class Name : Integer { __VA_ARGS__ };                                                                         \
    struct Name##EnumSource {                                                                                          \
        static constexpr ::engine::detail::EnumSource SOURCE{#Name, list, flags};                                      \
    };                                                                                                                 \
    static_assert(::engine::detail::EnumLink<Name, Name##EnumSource>::LINKED)

namespace engine {

namespace detail {

struct EnumSource {
    const char* name;
    const char* list;
    bool flags;
};

// A class can hold neither a specialisation nor a free function, so the macro ties an enumeration to its source by
// instantiating EnumLink, which defines the friend that EnumKey declares.
template <class E>
struct EnumKey {
    friend auto SourceOf(EnumKey);
};
template <class E, class Holder>
struct EnumLink {
    static constexpr bool LINKED = true;
    friend auto SourceOf(EnumKey<E>) { return Holder{}; }
};
template <class E>
using EnumHolder = decltype(SourceOf(EnumKey<E>{}));

} // namespace detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { typename detail::EnumHolder<E>; };
template <class E>
concept FlagEnum = NamedEnum<E> && detail::EnumHolder<E>::SOURCE.flags;

/// The names and numbers of one enumeration, for code that doesn't know its type.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        std::int64_t value;
    };

    explicit EnumTable(const detail::EnumSource& source);

    std::string_view TypeName() const { return typeName; }
    bool IsFlags() const { return flags; }
    /// In the order of the declaration.
    const std::vector<Entry>& Entries() const { return entries; }
    bool IsDefined(std::int64_t value) const;
    /// The first name with that value; "A, B" for a combination of flags; else the number.
    std::string NameOf(std::int64_t value) const;
    /// The value of exactly one name.
    std::optional<std::int64_t> Find(std::string_view name, bool ignoreCase = false) const;
    /// Reads what NameOf() writes: a name, any whole number, or names with commas between them, which are combined.
    std::optional<std::int64_t> Parse(std::string_view text, bool ignoreCase = false) const;
    [[noreturn]] void ThrowUnknown(std::string_view text) const;

private:
    std::string_view typeName;
    bool flags;
    std::vector<Entry> entries;
};

template <NamedEnum E>
const EnumTable& EnumTableOf()
{
    // Never destroyed: names may be asked for while the program's statics go.
    static const EnumTable* const table = new EnumTable(detail::EnumHolder<E>::SOURCE);
    return *table;
}

template <class E>
    requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> EnumNumber(E value)
{
    return static_cast<std::underlying_type_t<E>>(value);
}

template <NamedEnum E>
std::string EnumName(E value)
{
    return EnumTableOf<E>().NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
bool IsEnumDefined(E value)
{
    return EnumTableOf<E>().IsDefined(static_cast<std::int64_t>(value));
}

/// Takes a number too, even one without a name; see EnumTable::Parse().
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false)
{
    const auto number = EnumTableOf<E>().Parse(text, ignoreCase);
    if (!number || static_cast<std::int64_t>(static_cast<E>(*number)) != *number)
        return std::nullopt;
    return static_cast<E>(*number);
}

/// As ParseEnum(), but throws std::invalid_argument.
template <NamedEnum E>
E ToEnum(std::string_view text, bool ignoreCase = false)
{
    if (const auto value = ParseEnum<E>(text, ignoreCase))
        return *value;
    EnumTableOf<E>().ThrowUnknown(text);
}

/// In the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& entry : EnumTableOf<E>().Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

template <FlagEnum E>
constexpr E operator|(E a, E b)
{
    return static_cast<E>(EnumNumber(a) | EnumNumber(b));
}
template <FlagEnum E>
constexpr E operator&(E a, E b)
{
    return static_cast<E>(EnumNumber(a) & EnumNumber(b));
}
template <FlagEnum E>
constexpr E operator^(E a, E b)
{
    return static_cast<E>(EnumNumber(a) ^ EnumNumber(b));
}
template <FlagEnum E>
constexpr E operator~(E a)
{
    return static_cast<E>(~EnumNumber(a));
}
template <FlagEnum E>
constexpr E& operator|=(E& a, E b)
{
    return a = a | b;
}
template <FlagEnum E>
constexpr E& operator&=(E& a, E b)
{
    return a = a & b;
}
template <FlagEnum E>
constexpr E& operator^=(E& a, E b)
{
    return a = a ^ b;
}

/// Whether every bit of `flags` is set.
template <FlagEnum E>
constexpr bool HasFlag(E set, E flags)
{
    return (set & flags) == flags;
}
template <FlagEnum E>
constexpr bool HasAnyFlag(E set, E flags)
{
    return (set & flags) != E{};
}

} // namespace engine

// Flags of every namespace need the operators.
using engine::operator|, engine::operator&, engine::operator^, engine::operator~;
using engine::operator|=, engine::operator&=, engine::operator^=;

template <engine::NamedEnum E>
struct fmt::formatter<E, char> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const
    {
        return fmt::formatter<fmt::string_view>::format(engine::EnumName(value), context);
    }
};
