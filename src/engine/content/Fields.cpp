/*
 * Carries content into the fields of C++ objects. A class's `Describe` fills a `Fields` with
 * names, addresses and operations; `Read` then matches a map's entries to them by name, and
 * `CheckRequired` reports what is still missing. `CopyFrom` uses the same list to copy one
 * object's fields to another. The `ReadField` functions and their helpers each convert a node to
 * one type, and fail with the node's place if it doesn't fit.
 */
#include "engine/content/Fields.h"

#include "engine/base/Text.h"
#include "engine/base/TypeName.h"
#include "engine/content/Resources.h"
#include "engine/content/TreeBuilder.h"
#include "engine/value/Value.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

// A single number fills all four components, so 2 gives (2, 2, 2, 2). A list shorter than `most`
// leaves the rest as they are in `numbers`: with limits of 2 and 3, [5, 6] gives (5, 6, 0, 0).
Vector4 ReadNumbers(const ContentNode& node, int least, int most, Vector4 numbers = {})
{
    if (node.IsScalar())
        return Vector4(node.As<float>());

    const int count = CountOf(node.Items());
    if (count < least || count > most)
        node.Fail(fmt::format("expected a list of {} numbers", most));
    for (int i = 0; i < count; ++i)
        numbers[i] = node.Items()[i].As<float>();
    return numbers;
}

} // namespace

void Fields::Read(const ContentNode& map, const std::type_info& owner, std::string_view ignoredKey)
{
    for (const ContentNode& entry : map.Entries()) {
        if (entry.Key() == ignoredKey)
            continue;
        const auto field = std::ranges::find_if(fields, [&](const Field& each) { return entry.Key() == each.name; });
        if (field == fields.end())
            entry.KeyNode().Fail(fmt::format("{} has no field '{}'", TypeName(owner), entry.Key()));
        // An entry without a value leaves the field at its default, and a required field still
        // counts as missing.
        if (entry.IsNull())
            continue;
        field->operations->read(field->value, entry);
        field->missing = false;
    }
}

void Fields::CheckRequired(const ContentNode& where, const std::type_info& owner) const
{
    if (const auto field = std::ranges::find_if(fields, &Field::missing); field != fields.end())
        where.Fail(fmt::format("{} needs its field '{}'", TypeName(owner), field->name));
}

// Fields are paired by position, not by name, and only their number is checked. Both lists must
// therefore come from the same `Describe`, naming its fields in the same order.
void Fields::CopyFrom(const Fields& original, const TreeCopy& copy)
{
    if (fields.size() != original.fields.size())
        throw std::logic_error("A Describe must name the same fields every time");
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i].operations->copy(fields[i].value, original.fields[i].value, copy);
}

void Fields::ThrowBadArgument(const char* method, std::size_t index, const std::type_info& expected)
{
    throw std::invalid_argument(fmt::format("Argument {} of {} must be a {}", index + 1, method, TypeName(expected)));
}

void Fields::Add(const Field& field)
{
    // Fields are collected only while no single name is wanted.
    if (wantedName.empty())
        fields.push_back(field);
}

void* Fields::Find(std::string_view name, const Operations* operations) const
{
    const auto field = std::ranges::find_if(fields, [&](const Field& each) { return name == each.name; });
    // The name alone is not enough: the operations must be the very same table, or the untyped
    // address is not handed out.
    return field != fields.end() && field->operations == operations ? field->value : nullptr;
}

void ReadField(bool& field, const ContentNode& node)
{
    if (node.Scalar() != "true" && node.Scalar() != "false")
        node.Fail(fmt::format("expected true or false, not '{}'", node.Scalar()));
    field = node.Scalar() == "true";
}

void ReadField(float& field, const ContentNode& node)
{
    field = static_cast<float>(node.As<double>());
}

void ReadField(double& field, const ContentNode& node)
{
    const auto number = Text::ParseDouble(node.Scalar());
    if (!number)
        node.Fail(fmt::format("expected a number, not '{}'", node.Scalar()));
    field = *number;
}

void ReadField(std::string& field, const ContentNode& node)
{
    field = node.Scalar();
}

void ReadField(Vector2& field, const ContentNode& node)
{
    field = Vector2(ReadNumbers(node, 2, 2));
}

void ReadField(Vector3& field, const ContentNode& node)
{
    field = Vector3(ReadNumbers(node, 2, 3));
}

void ReadField(Vector4& field, const ContentNode& node)
{
    field = ReadNumbers(node, 4, 4);
}

void ReadField(Quaternion& field, const ContentNode& node)
{
    // A single number is refused here because `ReadNumbers` would use it for all three angles.
    if (!node.IsList())
        node.Fail("expected three angles");
    field = Euler(Vector3(ReadNumbers(node, 3, 3)));
}

// Takes a colour of the theme or a text that `Color::Parse` knows, with an optional percentage
// that scales the alpha. If `accent` has an alpha of 0.8, "accent/50" gives 0.8 * 50 / 100 = 0.4.
// Without a slash the percentage is 100, which leaves the alpha unchanged.
static std::optional<Color> FindColor(std::string_view text)
{
    static const ContentNode theme = Resources::ReadYaml("Theme").value_or(ContentNode());
    const std::size_t slash = text.find('/');
    const ContentNode* named = theme.Find("color") ? theme.At("color").Find(text.substr(0, slash)) : nullptr;
    const auto color = Color::Parse(named ? named->Scalar() : text.substr(0, slash));
    const auto percent = slash == std::string_view::npos ? 100 : Text::ParseFloat(text.substr(slash + 1));
    return color && percent ? std::optional(color->WithAlpha(color->a * *percent / 100)) : std::nullopt;
}

void ReadField(Color& field, const ContentNode& node)
{
    if (node.IsScalar()) {
        const auto color = FindColor(node.Scalar());
        if (!color)
            node.Fail(fmt::format("'{}' is not a colour", node.Scalar()));
        field = *color;
    } else if (node.Items().size() == 2) {
        // Two items are a colour and its alpha. Here the alpha replaces the colour's own, unlike
        // the percentage after a slash, which multiplies it.
        field = node.Items()[0].As<Color>().WithAlpha(node.Items()[1].As<float>());
    } else {
        // The default of 1 makes a colour of three numbers opaque.
        const Vector4 parts = ReadNumbers(node, 3, 4, Vector4(1));
        field = {parts.x, parts.y, parts.z, parts.w};
    }
}

void ReadField(Rect& field, const ContentNode& node)
{
    const Vector4 parts = ReadNumbers(node, 4, 4);
    field = {parts.x, parts.y, parts.z, parts.w};
}

void ReadField(Curve& field, const ContentNode& node)
{
    std::vector<CurveKey> keys;
    bool hasSlopes = false;
    for (const ContentNode& item : node.Items()) {
        const Vector4 parts = ReadNumbers(item, 2, 4);
        keys.push_back({parts.x, parts.y, parts.z, parts.w});
        // One key with more than two numbers is enough to make the whole curve use slopes, and
        // those left out are 0. [[0, 0], [1, 5]] is a polyline, but [[0, 0], [1, 5, 2]] is not.
        // `Items` also rejects a key written as a single number, which `ReadNumbers` would accept.
        hasSlopes |= item.Items().size() > 2;
    }
    field = hasSlopes ? Curve(std::move(keys)) : Curve::Polyline(std::move(keys));
}

void ReadField(LayerMask& field, const ContentNode& node)
{
    if (node.IsScalar()) {
        // A layer's number becomes its bit, so layer 3 gives 1 << 3 = 8. A list joins the bits of
        // its items, and an empty list gives a mask of no layers.
        field = node.Scalar() == "all" ? Layers::ALL : LayerMask(1 << TreeBuilder::ReadLayer(node));
        return;
    }
    field = 0;
    for (const ContentNode& item : node.Items())
        field.bits |= item.As<LayerMask>().bits;
}

void ReadField(Value& field, const ContentNode& node)
{
    field = node.ToValue();
}

void ReadField(ContentNode& field, const ContentNode& node)
{
    field = node;
}

// The limits are checked at full width, so a caller can narrow the result without wrapping: with
// limits of 0 and 255, 300 fails.
std::int64_t ReadInteger(const ContentNode& node, std::int64_t least, std::int64_t most)
{
    const auto number = Text::ParseLong(node.Scalar());
    if (!number)
        node.Fail(fmt::format("expected a whole number, not '{}'", node.Scalar()));
    if (*number < least || *number > most)
        node.Fail(fmt::format("{} is not between {} and {}", *number, least, most));
    return *number;
}

std::int64_t ReadEnum(const ContentNode& node, const EnumTable& table)
{
    // Only an enum of flags may be a list, whose values are joined. For other enums a list fails
    // below, where a single value is expected.
    if (table.IsFlags() && node.IsList()) {
        std::int64_t flags = 0;
        for (const ContentNode& item : node.Items())
            flags |= ReadEnum(item, table);
        return flags;
    }

    const auto value = table.Parse(node.Scalar(), true);
    if (!value)
        node.Fail(fmt::format("{} has no value '{}'", table.TypeName(), node.Scalar()));
    return table.Find(node.Scalar()).value_or(*value);
}

// A scalar is the name of a resource to load, and anything else is a resource written in place.
// Null means that a class without `fromContent` was given such a node.
std::shared_ptr<void> ReadResource(const ContentNode& node, const ResourceKind& kind)
{
    if (node.IsScalar())
        return Resources::Load(node.Scalar(), kind);
    const ReferenceScope noObjects(nullptr);
    return kind.fromContent ? kind.fromContent(node) : nullptr;
}

void FailWrongResource(const ContentNode& node, const std::type_info& expected)
{
    node.Fail(node.IsScalar() ? fmt::format("there is no {} '{}'", TypeName(expected), node.Scalar())
                              : fmt::format("this is not a {}", TypeName(expected)));
}

} // namespace engine
