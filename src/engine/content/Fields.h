#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Delegate.h"
#include "engine/base/Enum.h"
#include "engine/base/Geometry.h"
#include "engine/base/OrderedMap.h"
#include "engine/content/Asset.h"
#include "engine/content/ComponentType.h"
#include "engine/content/ContentNode.h"
#include "engine/content/MethodLink.h"
#include "engine/content/TreeCopy.h"
#include "engine/inject/Injection.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <any>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// How a type of field is read from content and copied. Specialise it, or overload `ReadField`, to add a type.
template <class T>
struct FieldType;

/// What a component, settings object or record states about itself in its `Describe`. That one statement serves
/// loading, copying and checking, so it must name the same fields every time.
///
/// A field holds a number, bool, text, named enumeration, vector, rotation, colour, rectangle, curve, `LayerMask`,
/// `Value`, `MethodLink`, `Ref` to an object or component, `shared_ptr` to a resource, a record with a `Describe` of
/// its own, or a `vector`, `array`, `optional` or `OrderedMap` of those.
class Fields {
public:
    using NamedMethod = std::function<void(const std::vector<std::any>&)>;

    Fields() = default;

    /// Looks for one method, and passes over the fields.
    explicit Fields(std::string_view wantedMethod) : wantedName(wantedMethod) {}

    template <class T>
    void operator()(const char* name, T& value)
    {
        Add({name, static_cast<void*>(&value), &OPERATIONS<T>, false});
    }

    /// A field that content must give.
    template <class T>
    void Required(const char* name, T& value)
    {
        Add({name, &value, &OPERATIONS<T>, true});
    }

    /// A method that a button, an animation event or a remote call can call by name: `field.Method(BIND(OnBuy))`.
    /// Each argument must have exactly its parameter's type; a parameter of type `std::any` takes whatever comes.
    template <class Receiver, class Result, class Declarer, class... Parameters>
    void Method(const BoundMethod<Receiver, Result (Declarer::*)(Parameters...)>& bound, const char* name = nullptr)
    {
        name = name ? name : bound.name;
        if (wantedName != name)
            return;
        wantedMethod = [bound, name](const std::vector<std::any>& arguments) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                (void)(bound.receiver->*bound.method)(Argument<std::remove_cvref_t<Parameters>>(arguments, I, name)...);
            }(std::index_sequence_for<Parameters...>());
        };
    }

    // For the loader.

    /// Reads the fields that a map gives. A null value leaves its field as it is.
    void Read(const ContentNode& map, const std::type_info& owner, std::string_view ignoredKey = {});
    void CheckRequired(const ContentNode& where, const std::type_info& owner) const;
    void CopyFrom(const Fields& original, const TreeCopy& copy);
    void Clear() { fields.clear(); }
    const NamedMethod& WantedMethod() const { return wantedMethod; }

    /// The field of this name if it has that type, else null: for clips that animate fields.
    template <class T>
    T* Find(std::string_view name) const
    {
        return static_cast<T*>(Find(name, &OPERATIONS<T>));
    }

private:
    struct Operations {
        void (*read)(void* field, const ContentNode& node);
        void (*copy)(void* field, const void* original, const TreeCopy& copy);
    };

    struct Field {
        const char* name;
        void* value;
        const Operations* operations;
        bool missing; ///< Required, and not given yet.
    };

    template <class T>
    static constexpr Operations OPERATIONS = {
        [](void* field, const ContentNode& node) { FieldType<T>::Read(*static_cast<T*>(field), node); },
        [](void* field, const void* original, const TreeCopy& copy) {
            FieldType<T>::Copy(*static_cast<T*>(field), *static_cast<const T*>(original), copy);
        }};

    template <class T>
    static const T& Argument(const std::vector<std::any>& arguments, std::size_t index, const char* method)
    {
        const T* argument = nullptr;
        if constexpr (std::same_as<T, std::any>)
            argument = index < arguments.size() ? &arguments[index] : nullptr;
        else
            argument = index < arguments.size() ? std::any_cast<T>(&arguments[index]) : nullptr;
        if (!argument)
            ThrowBadArgument(method, index, typeid(T));
        return *argument;
    }

    [[noreturn]] static void ThrowBadArgument(const char* method, std::size_t index, const std::type_info& expected);
    void Add(const Field& field);
    void* Find(std::string_view name, const Operations* operations) const;

    std::vector<Field> fields;
    std::string_view wantedName;
    NamedMethod wantedMethod;
};

void ReadField(bool& field, const ContentNode& node);
void ReadField(float& field, const ContentNode& node);
void ReadField(double& field, const ContentNode& node);
void ReadField(std::string& field, const ContentNode& node);

/// A single number stands for all components. A `Vector3` of two numbers has z 0.
void ReadField(Vector2& field, const ContentNode& node);
void ReadField(Vector3& field, const ContentNode& node);
void ReadField(Vector4& field, const ContentNode& node);

/// Euler angles.
void ReadField(Quaternion& field, const ContentNode& node);

/// "#RRGGBB" or "#RRGGBBAA" (in quotes, or without the "#"), a colour of the theme by its name, either with an
/// opacity in per cent ("accent/40"), three or four numbers, or `[colour, opacity]`.
void ReadField(Color& field, const ContentNode& node);

/// `[x, y, width, height]`
void ReadField(Rect& field, const ContentNode& node);

/// Keys `[time, value]`, joined by straight lines, or `[time, value, inSlope, outSlope]`.
void ReadField(Curve& field, const ContentNode& node);
void ReadField(LayerMask& field, const ContentNode& node);
void ReadField(Value& field, const ContentNode& node);
void ReadField(ContentNode& field, const ContentNode& node);

std::int64_t ReadInteger(const ContentNode& node, std::int64_t least, std::int64_t most);
std::int64_t ReadEnum(const ContentNode& node, const EnumTable& table);
std::shared_ptr<void> ReadResource(const ContentNode& node, const ResourceKind& kind);
Tracked& ReadReference(const ContentNode& node, const std::type_info& type, bool (*fits)(Tracked&));
[[noreturn]] void FailWrongResource(const ContentNode& node, const std::type_info& expected);

template <class T>
concept Record = requires(T& record, Fields& fields) { record.Describe(fields); };

template <class T>
struct FieldType {
    static void Read(T& field, const ContentNode& node)
    {
        if constexpr (Record<T>) {
            Fields fields;
            field.Describe(fields);
            fields.Read(node, typeid(T));
            fields.CheckRequired(node, typeid(T));
        } else if constexpr (NamedEnum<T>) {
            field = static_cast<T>(ReadEnum(node, EnumTableOf<T>()));
        } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            using Limits = std::numeric_limits<std::conditional_t<std::same_as<T, std::uint64_t>, std::int64_t, T>>;
            field = static_cast<T>(ReadInteger(node, std::is_signed_v<T> ? Limits::min() : 0, Limits::max()));
        } else {
            ReadField(field, node);
        }
    }

    static void Copy(T& field, const T& original, const TreeCopy& copy)
    {
        if constexpr (Record<T>) {
            Fields from;
            Fields to;
            const_cast<T&>(original).Describe(from);
            field.Describe(to);
            to.CopyFrom(from, copy);
        } else {
            field = original;
        }
    }
};

template <class T>
struct FieldType<Ref<T>> {
    static void Read(Ref<T>& field, const ContentNode& node)
    {
        const auto fits = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        field = dynamic_cast<T*>(&ReadReference(node, typeid(T), fits));
    }

    static void Copy(Ref<T>& field, const Ref<T>& original, const TreeCopy& copy)
    {
        Tracked* const twin = original ? copy.CopyOf(original.Link().Get()) : nullptr;
        field = twin ? Ref<T>(dynamic_cast<T*>(twin)) : original;
    }
};

template <>
struct FieldType<MethodLink> {
    static void Read(MethodLink& field, const ContentNode& node);
    static void Copy(MethodLink& field, const MethodLink& original, const TreeCopy& copy);
};

/// A resource by its path, or written out in place. Copies share it.
template <class T>
struct FieldType<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& field, const ContentNode& node)
    {
        field = FromStored<T>(ReadResource(node, ResourceKind::Of<StoredAs<T>>()));
        if (!field)
            FailWrongResource(node, typeid(T));
    }

    static void Copy(std::shared_ptr<T>& field, const std::shared_ptr<T>& original, const TreeCopy&)
    {
        field = original;
    }
};

template <class T>
struct FieldType<std::optional<T>> {
    static void Read(std::optional<T>& field, const ContentNode& node) { FieldType<T>::Read(field.emplace(), node); }

    static void Copy(std::optional<T>& field, const std::optional<T>& original, const TreeCopy& copy)
    {
        if (original)
            FieldType<T>::Copy(field.emplace(), *original, copy);
        else
            field.reset();
    }
};

/// A null item is an empty slot.
template <class T>
struct FieldType<std::vector<T>> {
    static void Read(std::vector<T>& field, const ContentNode& node)
    {
        field.clear();
        for (const ContentNode& item : node.Items())
            field.push_back(item.As<T>());
    }

    static void Copy(std::vector<T>& field, const std::vector<T>& original, const TreeCopy& copy)
    {
        field.clear();
        field.reserve(original.size());
        for (const T& item : original) {
            T twin{};
            FieldType<T>::Copy(twin, item, copy);
            field.push_back(std::move(twin));
        }
    }
};

template <class T, std::size_t N>
struct FieldType<std::array<T, N>> {
    static void Read(std::array<T, N>& field, const ContentNode& node)
    {
        if (node.Items().size() != N)
            node.Fail("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i)
            field[i] = node.Items()[i].As<T>();
    }

    static void Copy(std::array<T, N>& field, const std::array<T, N>& original, const TreeCopy& copy)
    {
        for (std::size_t i = 0; i < N; ++i)
            FieldType<T>::Copy(field[i], original[i], copy);
    }
};

template <class Key, class T>
struct FieldType<OrderedMap<Key, T>> {
    static void Read(OrderedMap<Key, T>& field, const ContentNode& node)
    {
        field.clear();
        for (const ContentNode& entry : node.Entries())
            field.Set(entry.KeyNode().As<Key>(), entry.As<T>());
    }

    static void Copy(OrderedMap<Key, T>& field, const OrderedMap<Key, T>& original, const TreeCopy& copy)
    {
        field.clear();
        for (const auto& [key, item] : original)
            FieldType<T>::Copy(field[key], item, copy);
    }
};

template <class T>
T ContentNode::As() const
{
    T value{};
    if (!IsNull())
        FieldType<T>::Read(value, *this);
    return value;
}

template <class T>
void ComponentType::Register()
{
    Register(
        typeid(T), []() -> Component* { return new T; },
        [](Component& component) { engine::Inject(static_cast<T&>(component)); });
}

template <class T>
void Asset::Register()
{
    Register(
        typeid(T), []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); },
        [](Asset& asset) { engine::Inject(static_cast<T&>(asset)); });
}

} // namespace engine
