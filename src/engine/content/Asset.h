#pragma once

#include "engine/base/Tracked.h"

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

/// Lets content name a class of settings objects in its `type:`. It stands in the class's source file.
#define REGISTER_ASSET(Class) ENGINE_REGISTER(::engine::Asset::Register<Class>())

#define ENGINE_REGISTER(call) [[maybe_unused]] static const bool ENGINE_JOIN(registered, __COUNTER__) = (call, true)
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
#define ENGINE_JOIN_EXPANDED(a, b) a##b

namespace engine {

class ContentNode;
class Fields;

/// A settings object: a YAML file with a `type:` and that class's fields, shared by all who load it.
class Asset : public Tracked {
public:
    virtual void Describe(Fields& field);

    /// What the class was registered as.
    static std::shared_ptr<Asset> FromContent(const ContentNode& node);

    /// Calls its `Construct`, if it has one, with the services of the present context.
    void InjectServices();

    /// Needs `Fields.h`.
    template <class T>
    static void Register();

    std::string name;

private:
    using Create = std::shared_ptr<Asset> (*)();
    using Injector = void (*)(Asset&);
    static void Register(const std::type_info& type, Create create, Injector inject);
};

/// How one class of resources is read. A class takes part by deriving from `Asset`, or by having either or both of
///
///     static std::shared_ptr<T> FromContent(const ContentNode&);      a YAML file, or a map written in the field
///     static std::shared_ptr<T> FromBytes(std::string_view);          a file with one of its EXTENSIONS:
///     static constexpr std::string_view EXTENSIONS[] = {".png", ".jpg"};
///
/// A public `name` is set to the file's name without its extension.
struct ResourceKind {
    template <class T>
    static const ResourceKind& Of()
    {
        static const ResourceKind kind = Make<T>();
        return kind;
    }

    const std::type_info* type = nullptr;
    std::shared_ptr<void> (*fromContent)(const ContentNode&) = nullptr;
    std::shared_ptr<void> (*fromBytes)(std::string_view) = nullptr;
    void (*setName)(void*, std::string_view) = nullptr;
    std::span<const std::string_view> extensions;

private:
    template <class T>
    static ResourceKind Make()
    {
        ResourceKind kind;
        kind.type = &typeid(T);
        if constexpr (requires { &T::FromContent; })
            kind.fromContent = [](const ContentNode& node) -> std::shared_ptr<void> { return T::FromContent(node); };
        if constexpr (requires { &T::FromBytes; }) {
            kind.fromBytes = [](std::string_view bytes) -> std::shared_ptr<void> { return T::FromBytes(bytes); };
            kind.extensions = T::EXTENSIONS;
        }
        if constexpr (requires(T& resource) { resource.name = std::string(); })
            kind.setName = [](void* resource, std::string_view name) { static_cast<T*>(resource)->name = name; };
        static_assert(requires { &T::FromContent; } || requires { &T::FromBytes; }, "This class cannot be loaded");
        return kind;
    }
};

/// Settings objects are read and kept as `Asset`, whichever base they are asked for by.
template <class T>
using StoredAs = std::conditional_t<std::derived_from<T, Asset>, Asset, std::remove_const_t<T>>;

template <class T>
std::shared_ptr<T> FromStored(const std::shared_ptr<void>& stored)
{
    if constexpr (std::derived_from<T, Asset>)
        return std::dynamic_pointer_cast<T>(std::static_pointer_cast<Asset>(stored));
    else
        return std::static_pointer_cast<T>(stored);
}

} // namespace engine
