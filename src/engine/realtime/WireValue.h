#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using WireBytes = std::vector<std::uint8_t>;

/// Bytes that do not decode, a value that cannot be sent, or a value that was read as a type that it is not.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The numbers are the tags of the encoded form.
enum class WireKind : std::uint8_t {
    Null,
    Bool,
    Byte,
    Int32,
    Int64,
    Float,
    Double,
    Text,
    Vector2,
    Vector3,
    Rotation,
    ObjectArray,
    TypedArray,
    Table,
    Custom,
};

class WireValue;
template <class Key>
class WireMap;

/// An object array: values of any types.
using WireArray = std::vector<WireValue>;
/// A table with keys of any type.
using WireTable = WireMap<WireValue>;
/// The properties of a room or a player, or a change to them.
using Properties = WireMap<std::string>;

template <class T>
concept WireScalar =
    std::same_as<T, bool> || std::same_as<T, std::uint8_t> || std::same_as<T, std::int32_t> ||
    std::same_as<T, std::int64_t> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, std::string> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Quaternion>;

template <class T>
concept WireObjectPointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept WireTypedVector = std::same_as<T, std::vector<typename T::value_type>> &&
                          (WireScalar<typename T::value_type> || WireObjectPointer<typename T::value_type>);

/// A value that travels between clients and keeps its exact type: an int never reads as a float or a byte.
///
/// It is made from, and read as, a scalar, a `WireArray`, a `WireTable`, a `shared_ptr` to a custom type (see
/// WireCodec.h), or a `vector` of scalars or of such pointers, which is a typed array. Copies are cheap.
class WireValue {
public:
    /// An object of a custom type, shared with whoever passed it.
    struct Custom {
        std::type_index type;
        std::shared_ptr<void> object;
        bool operator==(const Custom&) const = default;
    };

    /// An array whose elements all have one type. Only those of a custom type may be null.
    struct Typed {
        WireKind kind;
        std::type_index type;
        WireArray elements;
    };

    WireValue() = default;
    WireValue(std::nullptr_t) {}
    WireValue(const char* text) : content(std::string(text)) {}
    WireValue(std::string_view text) : content(std::string(text)) {}
    WireValue(WireArray elements);
    WireValue(WireTable table);
    WireValue(Typed array);
    WireValue(Custom custom);

    template <WireScalar T>
    WireValue(T scalar) : content(std::in_place_type<T>, std::move(scalar))
    {
    }

    template <class T>
    WireValue(std::shared_ptr<T> object) : WireValue(Custom{typeid(T), std::move(object)})
    {
    }

    template <WireTypedVector T>
    WireValue(const T& elements)
        : WireValue(Typed{KindOf<typename T::value_type>(), TypeOf<typename T::value_type>(),
                          WireArray(elements.begin(), elements.end())})
    {
    }

    WireKind Kind() const { return static_cast<WireKind>(content.index()); }
    bool IsNull() const { return Kind() == WireKind::Null; }

    template <class T>
    bool Is() const
    {
        if constexpr (WireObjectPointer<T>)
            return Kind() == WireKind::Custom && AsCustom().type == TypeOf<T>();
        else if constexpr (WireTypedVector<T>)
            return Kind() == WireKind::TypedArray && AsTyped().type == TypeOf<typename T::value_type>();
        else
            return Kind() == KindOf<T>();
    }

    /// Throws `WireError` unless the value is a `T`. Null reads as an empty pointer.
    template <class T>
    T As() const
    {
        if constexpr (WireObjectPointer<T>) {
            if (IsNull())
                return nullptr;
        }
        if (!Is<T>())
            RefuseAs(KindOf<T>());

        // Each instance keeps one branch, and the check takes the empty rest for copies.
        if constexpr (WireScalar<T>) { // NOLINT(bugprone-branch-clone)
            return std::get<T>(content);
        } else if constexpr (WireObjectPointer<T>) {
            return std::static_pointer_cast<typename T::element_type>(AsCustom().object);
        } else if constexpr (WireTypedVector<T>) {
            T elements;
            for (const WireValue& element : AsTyped().elements)
                elements.push_back(element.As<typename T::value_type>());
            return elements;
        } else {
            return *std::get<std::shared_ptr<const T>>(content);
        }
    }

    /// The value if it is a `T`, or else the fallback.
    template <class T>
    T Or(T fallback) const
    {
        return Is<T>() ? As<T>() : std::move(fallback);
    }

    /// The elements of an object array or a typed array.
    const WireArray& Elements() const;
    const WireTable& Table() const;
    const Typed& AsTyped() const;
    const Custom& AsCustom() const;

    /// For logs.
    std::string ToString() const;

    /// Equal in type and content. Objects of custom types are equal only to themselves.
    bool operator==(const WireValue& other) const;

private:
    // In the order of WireKind.
    using Content = std::variant<std::monostate, bool, std::uint8_t, std::int32_t, std::int64_t, float, double,
                                 std::string, Vector2, Vector3, Quaternion, std::shared_ptr<const WireArray>,
                                 std::shared_ptr<const Typed>, std::shared_ptr<const WireTable>, Custom>;

    template <class T, std::size_t index = 0>
    static constexpr WireKind KindOf()
    {
        using Held = std::variant_alternative_t<index, Content>;
        if constexpr (WireObjectPointer<T>)
            return WireKind::Custom;
        else if constexpr (WireTypedVector<T>)
            return WireKind::TypedArray;
        else if constexpr (std::same_as<Held, T> || std::same_as<Held, std::shared_ptr<const T>>)
            return static_cast<WireKind>(index);
        else
            return KindOf<T, index + 1>();
    }

    template <class T>
    static std::type_index TypeOf()
    {
        if constexpr (WireObjectPointer<T>)
            return typeid(typename T::element_type);
        else
            return typeid(T);
    }

    [[noreturn]] void RefuseAs(WireKind wanted) const;

    Content content;
};

/// A few wire values by key, in the order of their insertion.
template <class Key>
class WireMap {
public:
    using Entry = std::pair<Key, WireValue>;
    using KeyView = std::conditional_t<std::same_as<Key, std::string>, std::string_view, const Key&>;

    WireMap() = default;
    WireMap(std::initializer_list<Entry> initial)
    {
        for (const auto& [key, value] : initial)
            (*this)[key] = value;
    }

    /// The value under the key, added as null when it is missing.
    WireValue& operator[](KeyView key)
    {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found != entries.end() ? found->second : entries.emplace_back(Key(key), nullptr).second;
    }

    const WireValue* Find(KeyView key) const
    {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found != entries.end() ? &found->second : nullptr;
    }

    /// The value under the key, or null.
    WireValue Get(KeyView key) const
    {
        const WireValue* value = Find(key);
        return value ? *value : WireValue();
    }

    bool Contains(KeyView key) const { return Find(key) != nullptr; }
    bool Remove(KeyView key)
    {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    /// Takes over the changes by key; a null removes its key.
    void Merge(const WireMap& changes)
    {
        for (const auto& [key, value] : changes) {
            if (value.IsNull())
                Remove(key);
            else
                (*this)[key] = value;
        }
    }

    void Clear() { entries.clear(); }
    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const WireMap&) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace engine
