#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <stdexcept>
#include <tuple>
#include <typeinfo>

namespace engine {

class Container;

/// A service is not bound, is bound twice, or cannot be made. The text names it.
class InjectionError : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// The ways to hold a service: `ref` is set if it is `Tracked`, and `shared` unless it is a component.
template <class T>
struct ServiceHandles {
    Ref<T> ref;
    std::shared_ptr<T> shared;
};

/// A parameter for a service that may be absent: `IfBound<Ref<IMailRuData>>`.
template <class Handle>
struct IfBound {
    Handle service;
};

/// Fills the parameters of a constructor or a `Construct` method from a container: it converts to `Ref<T>`,
/// `std::shared_ptr<T>` and `IfBound` of either. `T` may be incomplete.
class Supplier {
public:
    /// `client` is the class that asks, for error texts; it may be null.
    Supplier(Container& container, const std::type_info* client) : container(container), client(client) {}

    /// Supplies from the scene's context, or from the project's while there is no scene.
    static Supplier FromCurrentContext(const std::type_info* client);

    template <class T>
    operator Ref<T>() const
    {
        const ServiceHandles<T>& handles = Require<T>();
        if (!handles.ref.Link().WasSet())
            Refuse(typeid(handles), "is not Tracked: ask for a std::shared_ptr");
        return handles.ref;
    }

    template <class T>
    operator std::shared_ptr<T>() const
    {
        const ServiceHandles<T>& handles = Require<T>();
        if (!handles.shared)
            Refuse(typeid(handles), "cannot be shared: ask for a Ref");
        return handles.shared;
    }

    template <template <class> class Handle, class T>
    operator IfBound<Handle<T>>() const
    {
        if (!Find(typeid(ServiceHandles<T>)))
            return {};
        return {As<Handle<T>>()};
    }

    template <class Parameter>
    Parameter As() const
    {
        return *this;
    }

private:
    template <class T>
    const ServiceHandles<T>& Require() const
    {
        const void* handles = Find(typeid(ServiceHandles<T>));
        if (!handles)
            Refuse(typeid(ServiceHandles<T>), "is not bound");
        return *static_cast<const ServiceHandles<T>*>(handles);
    }

    const void* Find(const std::type_info& contract) const;
    [[noreturn]] void Refuse(const std::type_info& contract, const char* why) const;

    Container& container;
    const std::type_info* client;
};

template <class T>
concept HasConstruct = requires { &T::Construct; };

struct WithConstruct {
    void Construct();
};

/// Its `Construct` is ambiguous exactly if `T` has a member of that name, whatever the access.
template <class T>
struct ConstructProbe : T, WithConstruct {
    ~ConstructProbe(); // NOLINT(modernize-use-override): T's destructor need not be virtual
};

template <class T>
concept HidesConstruct =
    std::is_class_v<T> && !std::is_final_v<T> && !HasConstruct<T> && !HasConstruct<ConstructProbe<T>>;

/// Calls the public method `Construct` of `target`, if its class has one, with the services that it asks for.
/// A `Construct` that hides that of a base class begins with `Inject<Base>(*this);`.
template <class T>
void Inject(T& target, const Supplier& supplier)
{
    static_assert(!HidesConstruct<T>, "Construct must be public and not overloaded");
    if constexpr (HasConstruct<T>) {
        [&]<class Owner, class... Parameters>(void (Owner::*construct)(Parameters...)) {
            std::apply([&](auto&&... services) { (target.*construct)(std::move(services)...); },
                       std::tuple<std::decay_t<Parameters>...>{supplier.As<std::decay_t<Parameters>>()...});
        }(&T::Construct);
    }
}

template <class T>
void Inject(T& target)
{
    if constexpr (HasConstruct<T> || HidesConstruct<T>)
        Inject(target, Supplier::FromCurrentContext(&typeid(T)));
}

} // namespace engine
