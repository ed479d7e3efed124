#include "engine/value/Value.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/value/Json.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

// Lookups return this by reference, so it is allocated once and never freed, and stays usable
// while other statics are destroyed.
const Value& Nothing()
{
    static const Value* const nothing = new Value;
    return *nothing;
}

} // namespace

// Goes through the decimal text because widening 0.1f directly would give 0.10000000149011612. If
// the text doesn't parse, the widened number is taken.
Value::Value(float number) : held(Text::ParseDouble(fmt::to_string(number)).value_or(number)) {}

Value::Value(ValueList list) : held(std::make_shared<ValueList>(std::move(list))) {}

Value::Value(ValueDictionary dictionary) : held(std::make_shared<ValueDictionary>(std::move(dictionary))) {}

Value::Value(std::shared_ptr<ValueList> list)
{
    // An empty pointer must not get into `held`: AsList dereferences it after checking no more
    // than the kind.
    if (list)
        held = std::move(list);
}

Value::Value(std::shared_ptr<ValueDictionary> dictionary)
{
    if (dictionary)
        held = std::move(dictionary);
}

Value::Value(const Value& other) = default;

// What is left behind is null rather than a list without its storage.
Value::Value(Value&& other) noexcept : held(std::move(other.held))
{
    other.held = std::monostate();
}

Value& Value::operator=(Value other) & noexcept
{
    // `other` is already a copy, and the old content dies with it only after the swap. So a node
    // can be assigned a part of its own tree, as in `v = v["a"]`.
    held.swap(other.held);
    return *this;
}

Value::~Value() = default;

Value Value::NewList()
{
    return ValueList();
}

Value Value::NewDictionary()
{
    return ValueDictionary();
}

std::string_view Value::KindName() const
{
    // Indexed by the variant's alternative, so the order must match both `held` and Kind.
    static constexpr std::string_view NAMES[] = {"null",   "a boolean", "an integer",  "a double",
                                                 "a text", "a list",    "a dictionary"};
    return NAMES[held.index()];
}

void Value::ThrowExpected(std::string_view expected) const
{
    throw ValueError(fmt::format("Expected {} but found {}", expected, KindName()));
}

bool Value::AsBool() const
{
    if (!IsBool())
        ThrowExpected("a boolean");
    return std::get<bool>(held);
}

int Value::AsInt() const
{
    if (!std::in_range<int>(AsLong()))
        throw ValueError(fmt::format("{} doesn't fit 32 bits", AsLong()));
    return static_cast<int>(AsLong());
}

std::int64_t Value::AsLong() const
{
    if (!IsInteger())
        ThrowExpected("an integer");
    return std::get<std::int64_t>(held);
}

float Value::AsFloat() const
{
    return static_cast<float>(AsDouble());
}

double Value::AsDouble() const
{
    if (!IsNumber())
        ThrowExpected("a number");
    // An integer beyond 2^53 may lose its last digits here.
    return IsDouble() ? std::get<double>(held) : static_cast<double>(AsLong());
}

const std::string& Value::AsText() const
{
    if (!IsText())
        ThrowExpected("a text");
    return std::get<std::string>(held);
}

ValueList& Value::AsList() const
{
    if (!IsList())
        ThrowExpected("a list");
    return *std::get<std::shared_ptr<ValueList>>(held);
}

ValueDictionary& Value::AsDictionary() const
{
    if (!IsDictionary())
        ThrowExpected("a dictionary");
    return *std::get<std::shared_ptr<ValueDictionary>>(held);
}

std::shared_ptr<ValueList> Value::SharedList() const
{
    return IsList() ? std::get<std::shared_ptr<ValueList>>(held) : nullptr;
}

std::shared_ptr<ValueDictionary> Value::SharedDictionary() const
{
    return IsDictionary() ? std::get<std::shared_ptr<ValueDictionary>>(held) : nullptr;
}

std::optional<bool> Value::ToBool() const
{
    // A text that is no boolean word still gets a chance as a number, where all but 0 is true.
    if (IsText())
        if (const auto flag = Text::ParseBool(AsText()))
            return flag;
    const auto number = ToDouble();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<int> Value::ToInt() const
{
    const auto number = ToLong();
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

int Value::ToRequiredInt() const
{
    if (const std::optional<int> number = ToInt())
        return *number;
    ThrowExpected("an integer");
}

std::optional<std::int64_t> Value::ToLong() const
{
    // Integers and texts don't pass through a double, which would turn 9007199254740993 into
    // 9007199254740992.
    if (IsInteger())
        return AsLong();
    if (IsText())
        return Text::ParseLong(AsText());
    const auto number = ToDouble();
    // The bound is strict because 2^63 is one more than the largest 64-bit integer. NaN fails the
    // comparison too, and so gives none.
    return number && std::abs(*number) < 0x1p63 ? std::optional(RoundToLong(*number)) : std::nullopt;
}

std::optional<double> Value::ToDouble() const
{
    if (IsNumber())
        return AsDouble();
    if (IsBool())
        return AsBool() ? 1.0 : 0.0;
    return IsText() ? Text::ParseDouble(AsText()) : std::nullopt;
}

std::string Value::TextOr(std::string_view fallback) const
{
    // An empty text is returned as it is; the fallback is not for it.
    return IsNull() || IsList() || IsDictionary() ? std::string(fallback) : ToString();
}

std::string Value::ToString() const
{
    switch (GetKind()) {
    case Kind::Null:
        return "";
    case Kind::Bool:
        return ToText(AsBool());
    case Kind::Integer:
        return ToText(AsLong());
    case Kind::Double:
        return ToText(AsDouble());
    case Kind::Text:
        return AsText();
    // Lists and dictionaries end here, and Json::Write throws ValueError if they are nested too
    // deep.
    default:
        return Json::Write(*this);
    }
}

int Value::Count() const
{
    return IsList() ? CountOf(AsList()) : CountOf(Entries());
}

Value* Value::Find(std::string_view key) const
{
    return IsDictionary() ? AsDictionary().Find(key) : nullptr;
}

const Value& Value::operator[](std::string_view key) const
{
    const Value* found = Find(key);
    // In `v["a"]["b"]` without an "a", the second lookup runs on this null and yields it again.
    return found ? *found : Nothing();
}

const Value& Value::operator[](int index) const
{
    return HasIndex(Items(), index) ? Items()[index] : Nothing();
}

Value& Value::At(std::string_view key) const
{
    return AsDictionary().At(key);
}

Value& Value::At(int index) const
{
    return ItemAt(AsList(), index);
}

const ValueList& Value::Items() const
{
    static const ValueList* const none = new ValueList;
    return IsList() ? AsList() : *none;
}

const ValueDictionary& Value::Entries() const
{
    static const ValueDictionary* const none = new ValueDictionary;
    return IsDictionary() ? AsDictionary() : *none;
}

Value& Value::Set(std::string_view key, Value value)
{
    // The new dictionary belongs to this node alone: copies taken while it was null stay null,
    // whereas later copies share it.
    if (IsNull())
        *this = NewDictionary();
    return AsDictionary().Set(key, std::move(value));
}

Value& Value::Add(Value item)
{
    if (IsNull())
        *this = NewList();
    // The reference lasts until the list grows again, since a vector may then move its items.
    return AsList().emplace_back(std::move(item));
}

bool Value::Remove(std::string_view key)
{
    return IsDictionary() && AsDictionary().Remove(key);
}

// Recurses down to the plain values, so the tree must not contain itself. A list that is held in
// two places becomes two separate lists.
Value Value::Clone() const
{
    if (IsDictionary()) {
        // A copy of the map keeps its order and indexes its keys once, where adding them one by one would look each up;
        // its other values are copies already.
        ValueDictionary entries = AsDictionary();
        // Until replaced here, the nested containers are still those of the original.
        for (auto& [key, value] : entries)
            if (value.IsList() || value.IsDictionary())
                value = value.Clone();
        return entries;
    }
    if (!IsList())
        return *this;
    ValueList items;
    items.reserve(AsList().size());
    for (const Value& item : AsList())
        items.push_back(item.Clone());
    return items;
}

bool Value::operator==(const Value& other) const
{
    // Compares plain values by content but containers by address, which spares walking a shared
    // one. Different kinds are unequal, so 1 is not 1.0.
    if (held == other.held)
        return true;
    // Separate containers are compared item by item through this same operator.
    if (IsList() && other.IsList())
        return AsList() == other.AsList();
    return IsDictionary() && other.IsDictionary() && AsDictionary() == other.AsDictionary();
}

} // namespace engine
