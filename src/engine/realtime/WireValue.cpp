/*
 * Builds, reads, prints and compares wire values, whose kind is the index of the variant's current
 * alternative. Arrays and tables lie behind shared pointers to const, so copies share them and
 * none can change another's content. The accessors check the kind before they touch the variant
 * and leave through RefuseAs, which throws, on a mismatch. Printing and comparing use these
 * accessors and descend into nested values.
 */
#include "engine/realtime/WireValue.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace engine {
namespace {

// In the order of WireKind, whose number is the index; a new kind needs its name at the same
// position.
constexpr std::string_view KIND_NAMES[] = {"null",     "bool",         "byte",        "int32",    "int64",
                                           "float",    "double",       "text",        "2-vector", "3-vector",
                                           "rotation", "object array", "typed array", "table",    "custom type"};

std::string_view NameOf(WireKind kind)
{
    return KIND_NAMES[static_cast<std::size_t>(kind)];
}

} // namespace

WireValue::WireValue(WireArray elements) : content(std::make_shared<const WireArray>(std::move(elements))) {}

WireValue::WireValue(WireTable table) : content(std::make_shared<const WireTable>(std::move(table))) {}

WireValue::WireValue(Typed array) : content(std::make_shared<const Typed>(std::move(array))) {}

WireValue::WireValue(Custom custom)
{
    // An empty pointer leaves the value null, so its type is lost. As still reads it as an empty
    // pointer of whatever type is asked for.
    if (custom.object)
        content = std::move(custom);
}

const WireArray& WireValue::Elements() const
{
    // Typed arrays are served too, so that callers can walk both sorts of array alike.
    if (Kind() == WireKind::TypedArray)
        return AsTyped().elements;
    if (Kind() != WireKind::ObjectArray)
        RefuseAs(WireKind::ObjectArray);
    // The reference lives only as long as some value still shares this array.
    return *std::get<std::shared_ptr<const WireArray>>(content);
}

const WireTable& WireValue::Table() const
{
    if (Kind() != WireKind::Table)
        RefuseAs(WireKind::Table);
    return *std::get<std::shared_ptr<const WireTable>>(content);
}

const WireValue::Typed& WireValue::AsTyped() const
{
    if (Kind() != WireKind::TypedArray)
        RefuseAs(WireKind::TypedArray);
    return *std::get<std::shared_ptr<const Typed>>(content);
}

const WireValue::Custom& WireValue::AsCustom() const
{
    if (Kind() != WireKind::Custom)
        RefuseAs(WireKind::Custom);
    return std::get<Custom>(content);
}

std::string WireValue::ToString() const
{
    std::vector<std::string> parts;
    switch (Kind()) {
    case WireKind::Bool:
        return As<bool>() ? "True" : "False";
    case WireKind::Byte:
        return fmt::to_string(As<std::uint8_t>());
    case WireKind::Int32:
        return fmt::to_string(As<std::int32_t>());
    case WireKind::Int64:
        return fmt::to_string(As<std::int64_t>());
    case WireKind::Float:
        return fmt::to_string(As<float>());
    case WireKind::Double:
        return fmt::to_string(As<double>());
    case WireKind::Text:
        return As<std::string>();
    case WireKind::Vector2: {
        const auto vector = As<Vector2>();
        return fmt::format("({}, {})", vector.x, vector.y);
    }
    case WireKind::Vector3: {
        const auto vector = As<Vector3>();
        return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
    }
    case WireKind::Rotation: {
        const auto rotation = As<Quaternion>();
        return fmt::format("({}, {}, {}, {})", rotation.x, rotation.y, rotation.z, rotation.w);
    }
    case WireKind::ObjectArray:
    case WireKind::TypedArray:
        for (const WireValue& element : Elements())
            parts.push_back(element.ToString());
        return fmt::format("[{}]", fmt::join(parts, ", "));
    case WireKind::Table:
        for (const auto& [key, value] : Table())
            parts.push_back(key.ToString() + "=" + value.ToString());
        // The doubled braces print as single ones: a table with the key a and the value 1 gives
        // {a=1}.
        return fmt::format("{{{}}}", fmt::join(parts, ", "));
    case WireKind::Null:
    case WireKind::Custom:
        break;
    }
    return std::string(NameOf(Kind()));
}

bool WireValue::operator==(const WireValue& other) const
{
    if (Kind() != other.Kind())
        return false;
    switch (Kind()) {
    case WireKind::ObjectArray:
        return Elements() == other.Elements();
    case WireKind::TypedArray:
        // The elements alone would not do: an empty array of ints would equal an empty array of
        // floats.
        return AsTyped().type == other.AsTyped().type && Elements() == other.Elements();
    case WireKind::Table:
        // Entries are compared in sequence, so tables with the same entries inserted in another
        // order differ.
        return Table() == other.Table();
    default:
        // Compares scalars by value and custom objects by type and pointer. Arrays and tables have
        // their own cases because here only their shared pointers would be compared.
        return content == other.content;
    }
}

void WireValue::RefuseAs(WireKind wanted) const
{
    // The kinds agree when only the inner type differs, as when a vector of ints is read as a
    // vector of floats. Naming both kinds would then say "typed array" twice and explain nothing.
    if (wanted == Kind())
        throw WireError(fmt::format("A wire value holds another {} than the one asked for", NameOf(wanted)));
    throw WireError(fmt::format("A wire value of the type {} was read as {}", NameOf(Kind()), NameOf(wanted)));
}

} // namespace engine
