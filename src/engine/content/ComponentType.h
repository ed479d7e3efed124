#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Lets content name a component's class, and has its `Construct` called and its copies made. It stands in the class's
/// source file, which includes `Fields.h`.
#define REGISTER_COMPONENT(Class) ENGINE_REGISTER(::engine::ComponentType::Register<Class>())

namespace engine {

class Component;

/// A registered class of components.
class ComponentType {
public:
    template <class T>
    static void Register();

    /// Null for a class that is not registered. A class in a namespace of the game is named "Http::Manager".
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    static std::vector<const ComponentType*> All();

    const std::string& Name() const { return name; }
    std::unique_ptr<Component> Create() const;
    void Inject(Component& component) const { inject(component); }

private:
    static void Register(const std::type_info& type, Component* (*create)(), void (*inject)(Component&));

    std::string name;
    Component* (*create)() = nullptr;
    void (*inject)(Component&) = nullptr;
};

} // namespace engine
