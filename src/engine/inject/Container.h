#pragma once

#include "engine/base/Delegate.h"
#include "engine/inject/Injection.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

template <class T>
class Binding;

/// The services of one context, each of which exists once. Installers bind them; `Start` makes them; and then
/// constructors and `Construct` methods get them by type. What is not bound here is asked of the parent.
///
///     container.Bind<MatchMaker>().WithSteps();
///     container.Bind<WebPageManager, IWebPageManager>();
///     container.Bind<Dispatcher>().FromResource("Common/Dispatcher").Named("Dispatcher");
class Container : public Tracked {
public:
    /// The objects that a container without a parent makes outlive scenes.
    explicit Container(Ref<Container> parent = nullptr);
    ~Container() override;

    /// Binds a class as itself and as each of `Contracts`. Unless the binding says otherwise, a component is put on a
    /// new object, anything else is made by `Create`, and both are made at the start.
    template <class T, class... Contracts>
    Binding<T> Bind();

    /// Binds a class derived from `FactoryOf`, whose products are made by `Create` or else by `make`.
    template <class Factory>
    void BindFactory();
    template <class Factory>
    void BindFactory(typename Factory::Maker make);

    /// Copies a template as one more object of the context, under the template's own name, and binds nothing.
    Ref<SceneObject> AddCopy(const Ref<SceneObject>& original);

    /// The service, made now if need be; throws `InjectionError` if it is not bound. A component that is resolved
    /// while installing exists, but is injected and wakes only at the start, when all the bindings are there.
    template <class T>
    Ref<T> Resolve()
    {
        return Supplier(*this, nullptr).As<Ref<T>>();
    }
    template <class T>
    std::shared_ptr<T> ResolveShared()
    {
        return Supplier(*this, nullptr).As<std::shared_ptr<T>>();
    }

    /// A new plain object. Its longest constructor gets `arguments`, followed by services; then its `Construct` runs.
    template <class T, class... Arguments>
    std::shared_ptr<T> Create(Arguments... arguments)
    {
        const std::shared_ptr<T> made = CallConstructor<T>(std::move(arguments)...);
        Inject(*made, Supplier(*this, &typeid(T)));
        return made;
    }

    /// The objects of a scene that is being loaded: where `FromScene` looks, and what `Start` injects too.
    void SetSceneRoots(std::vector<Ref<SceneObject>> roots) { sceneRoots = std::move(roots); }

    /// Makes the services in the order of binding, and injects them and the scene; only then do the services wake.
    /// A service that cannot be made is logged, and the others go on.
    void Start();
    void RunInitializeSteps();
    /// Runs the dispose steps and then lets go of the services, both in the reverse order of their making.
    void End();

private:
    template <class T>
    friend class Binding;
    friend class Supplier;

    struct Service {
        const std::type_info* type = nullptr;
        std::function<void()> make;
        std::function<void()> initialize;
        std::function<void()> dispose;
        std::function<void()> release;
        std::string objectName;
        Ref<SceneObject> objectParent;
        bool atStart = true;
        bool making = false;
        bool made = false;
    };

    struct Contract {
        Service* service;
        std::shared_ptr<void> handles;
    };

    static constexpr int MOST_SERVICES = 12;

    template <class T, int COUNT = MOST_SERVICES, class... Arguments>
    std::shared_ptr<T> CallConstructor(Arguments... arguments);

    /// Cuts the object's coroutines off while the members that their guards touch are still there.
    template <class T>
    static void Delete(T* made)
    {
        if constexpr (std::derived_from<T, Tracked>)
            made->Tracked::Retire();
        std::default_delete<T>()(made);
    }

    template <class T>
    std::shared_ptr<ServiceHandles<T>> AddContract(Service& service)
    {
        const auto handles = std::make_shared<ServiceHandles<T>>();
        AddContract(typeid(ServiceHandles<T>), {&service, handles});
        return handles;
    }

    Service& AddService(const std::type_info& type);
    void AddContract(const std::type_info& type, Contract contract);
    const void* Find(const std::type_info& contract);
    void Make(Service& service);
    void MarkMade(Service& service);
    void Admit(const Ref<SceneObject>& object, const Ref<SceneObject>& objectParent);

    static Ref<SceneObject> NewObject(const Service& service);
    static Ref<SceneObject> CopyOf(const Ref<SceneObject>& original, const Service& service);
    static Ref<SceneObject> LoadTemplate(const std::string& path);
    [[noreturn]] static void Refuse(const std::type_info& type, const char* why);

    Ref<Container> parent;
    std::vector<std::unique_ptr<Service>> services;
    std::vector<Service*> madeInOrder;
    std::unordered_map<std::type_index, Contract> contracts;
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> waitingObjects; ///< Each with its parent to be.
    std::vector<Ref<SceneObject>> sceneRoots;
    bool started = false;
};

/// Says where a bound service comes from. It is for the one statement that began with `Container::Bind`.
template <class T>
class Binding {
public:
    /// A copy of the template is made, and the first `T` in its tree is the service.
    Binding& FromTemplate(const Ref<SceneObject>& original)
    {
        service.make = [self = *this, original] { self.TakeFromNew(Container::CopyOf(original, self.service)); };
        return *this;
    }
    Binding& FromResource(const std::string& path) { return FromTemplate(Container::LoadTemplate(path)); }

    /// The first `T` of the scene, active or not.
    Binding& FromScene()
    {
        service.make = [self = *this] {
            for (const Ref<SceneObject>& root : self.container.sceneRoots) {
                if (const Ref<T> found = root ? root->GetInChildren<T>(Search::IncludeInactive) : nullptr)
                    return self.Take(found, nullptr);
            }
            Container::Refuse(typeid(T), "is not in the scene");
        };
        return *this;
    }

    /// Something that exists already: a component, a settings object, any object. It is not injected again.
    Binding& FromInstance(const Ref<T>& instance)
    {
        service.make = [self = *this, instance] { self.Take(instance, nullptr); };
        return *this;
    }
    Binding& FromInstance(const std::shared_ptr<T>& instance)
    {
        service.make = [self = *this, instance] { self.TakeShared(instance); };
        return *this;
    }
    Binding& FromFunction(std::function<std::shared_ptr<T>(Container&)> make)
    {
        service.make = [self = *this, make] { self.TakeShared(make(self.container)); };
        return *this;
    }

    /// The name of the object that is made, in place of the template's or the class's.
    Binding& Named(std::string name)
    {
        service.objectName = std::move(name);
        return *this;
    }
    Binding& Under(const Ref<SceneObject>& parent)
    {
        service.objectParent = parent;
        return *this;
    }

    Binding& OnFirstUse()
    {
        service.atStart = false;
        return *this;
    }

    /// Has the service's public `Initialize` run once the context has started and its `Dispose` when the context ends,
    /// as far as the class has them. For that the service is always made at the start.
    Binding& WithSteps()
    {
        if constexpr (requires(T& target) { target.Initialize(); })
            service.initialize = Step([](T& target) { (void)target.Initialize(); });
        if constexpr (requires(T& target) { target.Dispose(); })
            service.dispose = Step([](T& target) { (void)target.Dispose(); });
        return *this;
    }

private:
    friend class Container;
    using Publish = std::function<void(const ServiceHandles<T>&)>;

    Binding(Container& container, Container::Service& service, const ServiceHandles<T>& handles, Publish publish)
        : container(container), service(service), handles(handles), publish(std::move(publish))
    {
        service.release = [publish = this->publish] { publish({}); };
        service.make = [self = *this] { self.MakeNew(); };
    }

    void MakeNew() const
    {
        if constexpr (std::derived_from<T, Component> && std::default_initializable<T>) {
            const Ref<SceneObject> object = Container::NewObject(service);
            object->Add<T>();
            TakeFromNew(object);
        } else {
            // The service counts as made before its Construct runs, so that two may ask for each other there.
            TakeShared(container.CallConstructor<T>());
            Inject(*handles.shared, Supplier(container, &typeid(T)));
        }
    }

    void TakeFromNew(const Ref<SceneObject>& object) const
    {
        const Ref<T> component = object->GetInChildren<T>(Search::IncludeInactive);
        if (!component) {
            object->DestroyNow();
            Container::Refuse(typeid(T), "is not in its template");
        }
        Take(component, nullptr);
        container.Admit(object, service.objectParent);
    }

    void TakeShared(const std::shared_ptr<T>& shared) const
    {
        if constexpr (std::is_polymorphic_v<T>)
            Take(dynamic_cast<const Tracked*>(shared.get()) ? Ref<T>(shared.get()) : nullptr, shared);
        else
            Take(nullptr, shared);
    }

    void Take(const Ref<T>& ref, const std::shared_ptr<T>& shared) const
    {
        if (!ref && !shared)
            Container::Refuse(typeid(T), "is bound to none");
        publish({ref, shared});
        container.MarkMade(service);
    }

    std::function<void()> Step(void (*step)(T&)) const
    {
        return [&handles = handles, step] {
            if (T* target = handles.shared ? handles.shared.get() : handles.ref.Get())
                step(*target);
        };
    }

    Container& container;
    Container::Service& service;
    const ServiceHandles<T>& handles;
    Publish publish;
};

/// The base of a service that makes a new `Product` at each call:
/// `struct Request::Factory : FactoryOf<Request, std::string> {};`
template <class Product, class... Arguments>
class FactoryOf : public Tracked {
public:
    using Maker = std::function<std::shared_ptr<Product>(Container&, Arguments...)>;

    std::shared_ptr<Product> Create(Arguments... arguments) const { return make(*container, std::move(arguments)...); }

private:
    friend class Container;

    static std::shared_ptr<Product> MakeByConstructor(Container& container, Arguments... arguments)
    {
        return container.Create<Product>(std::move(arguments)...);
    }

    Ref<Container> container;
    Maker make;
};

template <class T, class... Contracts>
Binding<T> Container::Bind()
{
    Service& service = AddService(typeid(T));
    const auto own = AddContract<T>(service);
    const std::tuple<std::shared_ptr<ServiceHandles<Contracts>>...> others = {AddContract<Contracts>(service)...};
    return Binding<T>(*this, service, *own, [own, others](const ServiceHandles<T>& made) {
        std::apply([&](const auto&... other) { ((*other = {made.ref, made.shared}), ...); }, others);
        *own = made;
    });
}

template <class Factory>
void Container::BindFactory()
{
    BindFactory<Factory>(&Factory::MakeByConstructor);
}

template <class Factory>
void Container::BindFactory(typename Factory::Maker make)
{
    const auto factory = std::make_shared<Factory>();
    factory->container = this;
    factory->make = std::move(make);
    Bind<Factory>().FromInstance(factory);
}

template <class T, int COUNT, class... Arguments>
std::shared_ptr<T> Container::CallConstructor(Arguments... arguments)
{
    if constexpr (COUNT < 0) {
        Refuse(typeid(T), "has no public constructor whose parameters are services");
    } else {
        const Supplier supplier(*this, &typeid(T));
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            constexpr bool takesServices = COUNT == 0 || !std::is_aggregate_v<T>;
            if constexpr (takesServices && std::is_constructible_v<T, Arguments..., decltype((void(I), supplier))...>)
                return std::shared_ptr<T>(new T(std::move(arguments)..., (void(I), supplier)...), &Delete<T>);
            else
                return CallConstructor<T, COUNT - 1>(std::move(arguments)...);
        }(std::make_index_sequence<COUNT>());
    }
}

} // namespace engine
