/*
 * Turns bindings into services. Bind adds a Service and its contracts; Find looks a contract up,
 * makes the service if need be and returns its handles, or else asks the parent. Objects made
 * before the start wait in waitingObjects until Start has injected them, and Admit then brings
 * them into the scene. The order of calls is bindings, Start, RunInitializeSteps, End.
 */
#include "engine/inject/Container.h"

#include "engine/base/Logger.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/TypeName.h"
#include "engine/content/Resources.h"
#include "engine/inject/Contexts.h"
#include "engine/scene/Lifecycle.h"

#include <ranges>

#include <fmt/format.h>

namespace engine {

namespace {

/// "MusicBox" for `ServiceHandles<MusicBox>`.
std::string ContractName(const std::type_info& contract)
{
    // For "ServiceHandles<Box<int> >" the blank before the last bracket goes too, which leaves
    // "Box<int>".
    const std::string name = TypeName(contract);
    const size_t start = name.find('<') + 1;
    return name.substr(start, name.find_last_not_of(' ', name.size() - 2) + 1 - start);
}

} // namespace

Supplier Supplier::FromCurrentContext(const std::type_info* client)
{
    return {Contexts::Current(), client};
}

const void* Supplier::Find(const std::type_info& contract) const
{
    return container.Find(contract);
}

void Supplier::Refuse(const std::type_info& contract, const char* why) const
{
    if (client)
        throw InjectionError(fmt::format("{} needs {}, which {}", TypeName(*client), ContractName(contract), why));
    throw InjectionError(fmt::format("{} {}", ContractName(contract), why));
}

Container::Container(Ref<Container> parent) : parent(std::move(parent))
{
    // A service that asks for a Container gets the one that makes it, since Find looks here before
    // it asks the parent.
    Bind<Container>().FromInstance(Ref(this));
}

Container::~Container() = default;

Ref<SceneObject> Container::AddCopy(const Ref<SceneObject>& original)
{
    const Ref<SceneObject> copy = original->CopyOutsideScene();
    copy->SetName(original->Name());
    Admit(copy, nullptr);
    return copy;
}

void Container::Start()
{
    // Indexes, here and below: making or injecting one service may bind or make another.
    for (size_t i = 0; i < services.size(); ++i) { // NOLINT(modernize-loop-convert)
        // A service with steps is made here even if it was bound with OnFirstUse.
        if (Service& service = *services[i]; service.atStart || service.initialize || service.dispose)
            Guarded(nullptr, [&] { Make(service); });
    }

    for (const Ref<SceneObject>& root : sceneRoots) {
        if (root)
            Lifecycle::Inject(*root);
    }
    for (size_t i = 0; i < waitingObjects.size(); ++i) { // NOLINT(modernize-loop-convert)
        // The Ref is copied because injecting may make more components, which join this list and
        // can move its elements.
        if (const Ref<SceneObject> object = waitingObjects[i].first)
            Lifecycle::Inject(*object);
    }

    // From here on Admit lets objects in at once, so this must wait until all those above are
    // injected.
    started = true;
    for (const auto& [object, objectParent] : std::exchange(waitingObjects, {}))
        Admit(object, objectParent);
}

void Container::RunInitializeSteps()
{
    for (size_t i = 0; i < services.size(); ++i) { // NOLINT(modernize-loop-convert): initializing may add services
        // A service that could not be made has nothing to initialize and is skipped.
        if (services[i]->made && services[i]->initialize)
            Guarded(nullptr, services[i]->initialize);
    }
}

void Container::End()
{
    // The contracts are still in place during the dispose steps, so a step can still look up other
    // services.
    const std::vector<Service*> made = std::exchange(madeInOrder, {});
    for (Service* service : std::views::reverse(made)) {
        if (service->dispose)
            Guarded(nullptr, service->dispose);
    }

    contracts.clear();
    for (Service* service : std::views::reverse(made)) {
        // The function may itself hold the bound instance or template, so clearing the handles
        // alone would not let go of it.
        service->make = nullptr;
        service->release();
    }
    // A dispose step may have made one more service and noted it here, and no pointer may outlast
    // the services.
    madeInOrder.clear();
    services.clear();
}

Container::Service& Container::AddService(const std::type_info& type)
{
    return *services.emplace_back(new Service{.type = &type});
}

void Container::AddContract(const std::type_info& type, Contract contract)
{
    if (contracts.emplace(type, contract).second)
        return;

    // Undoes the whole binding: if Bind<A, B> fails because B is taken, A's entry goes too and the
    // earlier B stays. The new service is the last one, as Bind adds its contracts right after it.
    std::erase_if(contracts, [&](const auto& entry) { return entry.second.service == contract.service; });
    services.pop_back();
    throw InjectionError(fmt::format("{} is bound twice", ContractName(type)));
}

const void* Container::Find(const std::type_info& contract)
{
    const auto found = contracts.find(contract);
    if (found == contracts.end())
        return parent ? parent->Find(contract) : nullptr;

    const auto [service, handles] = found->second;
    Make(*service);
    return handles.get();
}

void Container::Make(Service& service)
{
    // Tested before `making`, because a service is both while its Construct runs. Two services may
    // thus ask for each other there, but not in their constructors.
    if (service.made)
        return;
    if (service.making)
        Refuse(*service.type, "needs itself, through the constructors of its services");

    service.making = true;
    // Also runs when making throws, so a later request tries again and doesn't report a circle.
    const ScopeExit done([&] { service.making = false; });
    service.make();
}

void Container::MarkMade(Service& service)
{
    service.made = true;
    // What a constructor asked for is noted before the service itself, so End, going backwards,
    // disposes of it afterwards.
    madeInOrder.push_back(&service);
}

void Container::Admit(const Ref<SceneObject>& object, const Ref<SceneObject>& objectParent)
{
    if (!started) {
        waitingObjects.emplace_back(object, objectParent);
        return;
    }
    if (!object)
        return;

    object->EnterScene({.parent = objectParent});
    // The object is tested again, as it may be gone once it has entered.
    if (object && !parent && !object->Parent())
        object->KeepAcrossScenes();
}

Ref<SceneObject> Container::NewObject(const Service& service)
{
    return SceneObject::CreateOutsideScene(service.objectName.empty() ? TypeName(*service.type) : service.objectName);
}

Ref<SceneObject> Container::CopyOf(const Ref<SceneObject>& original, const Service& service)
{
    // Found only when the service is made, unlike a missing path, which LoadTemplate reports while
    // the binding is being written.
    if (!original)
        Refuse(*service.type, "is bound to no template");
    const Ref<SceneObject> copy = original->CopyOutsideScene();
    copy->SetName(service.objectName.empty() ? original->Name() : service.objectName);
    return copy;
}

Ref<SceneObject> Container::LoadTemplate(const std::string& path)
{
    const Ref<SceneObject> original = Resources::LoadTemplate(path);
    if (!original)
        throw InjectionError(fmt::format("There is no template {}", path));
    return original;
}

void Container::Refuse(const std::type_info& type, const char* why)
{
    throw InjectionError(fmt::format("{} {}", TypeName(type), why));
}

} // namespace engine
