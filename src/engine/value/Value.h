#pragma once

#include "engine/base/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueDictionary = OrderedMap<std::string, Value>;

/// A value was not of the kind that its reader needs.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A node of a dynamic tree, such as a JSON document. Copies share their list or dictionary, as pointers do, and so
/// `const` doesn't reach into it; Clone() makes a tree of its own. Several threads may read one tree at once.
///
///     Value reply = ValueDictionary{{"ok", true}, {"items", ValueList{1, 2, 3}}};
///     reply.Set("gold", reply["price"].IntOr(0) * 2);
class Value {
public:
    enum class Kind { Null, Bool, Integer, Double, Text, List, Dictionary };

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> T>
    Value(T flag) : held(flag)
    {
    }
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Value(T number) : held(static_cast<std::int64_t>(number))
    {
    }
    Value(double number) : held(number) {}
    /// Keeps the float's shortest decimal form: 0.1f becomes 0.1.
    Value(float number);
    Value(const char* text) : held(std::string(text)) {}
    Value(std::string_view text) : held(std::string(text)) {}
    Value(std::string text) : held(std::move(text)) {}
    Value(ValueList list);
    Value(ValueDictionary dictionary);
    /// An empty pointer makes null.
    Value(std::shared_ptr<ValueList> list);
    Value(std::shared_ptr<ValueDictionary> dictionary);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    /// Only a named value can be assigned to, so that a write to a temporary can't get lost.
    Value& operator=(Value other) & noexcept;
    ~Value();

    static Value NewList();
    static Value NewDictionary();
    template <class Items>
    static Value ListOf(const Items& items)
    {
        return ValueList(std::begin(items), std::end(items));
    }

    Kind GetKind() const { return static_cast<Kind>(held.index()); }
    /// "a list", "null" and so on, for messages.
    std::string_view KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsDouble() const { return GetKind() == Kind::Double; }
    bool IsNumber() const { return IsInteger() || IsDouble(); }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsDictionary() const { return GetKind() == Kind::Dictionary; }

    /// Strict reading: another kind throws ValueError. An integer serves as a double; an int must fit.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    ValueList& AsList() const;
    ValueDictionary& AsDictionary() const;
    /// Empty for another kind.
    std::shared_ptr<ValueList> SharedList() const;
    std::shared_ptr<ValueDictionary> SharedDictionary() const;

    /// Lenient reading: numbers, booleans and texts convert into each other, and a double rounds to the nearest
    /// integer. None for null, a list, a dictionary, a text that doesn't parse and a number that doesn't fit.
    std::optional<bool> ToBool() const;
    std::optional<int> ToInt() const;
    /// The lenient reading of a number that must be there: throws ValueError where ToInt has none.
    int ToRequiredInt() const;
    std::optional<std::int64_t> ToLong() const;
    std::optional<double> ToDouble() const;
    bool BoolOr(bool fallback) const { return ToBool().value_or(fallback); }
    int IntOr(int fallback) const { return ToInt().value_or(fallback); }
    std::int64_t LongOr(std::int64_t fallback) const { return ToLong().value_or(fallback); }
    float FloatOr(float fallback) const { return static_cast<float>(DoubleOr(fallback)); }
    double DoubleOr(double fallback) const { return ToDouble().value_or(fallback); }
    std::string TextOr(std::string_view fallback) const;
    /// A text as it is, "True" or "False", a number's shortest form, JSON for a list or dictionary, and "" for null.
    std::string ToString() const;

    /// The items of a list or the entries of a dictionary; 0 for the other kinds.
    int Count() const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// A null pointer if this is no dictionary or lacks the key.
    Value* Find(std::string_view key) const;
    /// Null for whatever is not there, so that lookups can be chained.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](int index) const;
    /// These throw for another kind, a missing key or a bad index.
    Value& At(std::string_view key) const;
    Value& At(int index) const;
    /// For loops over what may be absent: empty for another kind.
    const ValueList& Items() const;
    const ValueDictionary& Entries() const;

    /// Null first becomes a dictionary or a list; another kind throws. They return the stored value.
    Value& Set(std::string_view key, Value value);
    Value& Add(Value item);
    bool Remove(std::string_view key);

    Value Clone() const;
    /// Compares the contents. An integer never equals a double, and the order of keys doesn't count.
    bool operator==(const Value& other) const;

private:
    [[noreturn]] void ThrowExpected(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<ValueList>,
                 std::shared_ptr<ValueDictionary>>
        held;
};

} // namespace engine
