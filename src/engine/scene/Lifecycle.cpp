/*
 * Drives components through inject, wake, enable, start, steps, disable and destroy, and owns the
 * root objects. Refresh is the centre: it compares whether a component should run with whether it
 * does, and calls Enable or Disable to match. Enabling lists the component for its steps and
 * queues its start. Since game code called from here can change the same lists, loops work on
 * copies or by index, and destroyed things stay in memory until RunDestruction frees them.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/base/Logger.h"
#include "engine/content/ComponentType.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr ComponentStep ALL_STEPS[] = {ComponentStep::Update, ComponentStep::Physics, ComponentStep::LateUpdate};

/// The components that have one kind of step, in the order in which they were enabled. One that is disabled leaves
/// a gap until the next frame.
struct StepList {
    // Each component remembers its index here in its stepSlots, so entries may move only in
    // Compact, which updates both.
    std::vector<Component*> components;
    bool hasGaps = false;
};

struct World {
    std::vector<std::unique_ptr<SceneObject>> sceneRoots;
    std::vector<std::unique_ptr<SceneObject>> outsideRoots;
    std::array<StepList, std::size(ALL_STEPS)> steps;
    std::size_t updatesThisFrame = 0;
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Tracked>> toDestroy;
    // Owns what has been destroyed but not yet freed, so a component can destroy itself and still
    // return from its own method.
    std::vector<std::unique_ptr<Tracked>> remains;
};

/// Never destroyed: a program that ends without a shutdown runs no game code among the dying statics.
World& world = *new World;

StepList& ListOf(ComponentStep step)
{
    return world.steps[static_cast<int>(step)];
}

// Gathers the pointers before anything is done with them, because the code then run may add or
// remove components in the trees.
std::vector<Component*> ComponentsIn(std::span<SceneObject* const> trees)
{
    std::vector<Component*> components;
    for (const SceneObject* tree : trees) {
        tree->Walk([&](SceneObject& object) {
            for (const auto& component : object.Components())
                components.push_back(component.get());
            return true;
        });
    }
    return components;
}

} // namespace

std::vector<std::unique_ptr<SceneObject>>& Lifecycle::Roots(bool inScene)
{
    return inScene ? world.sceneRoots : world.outsideRoots;
}

void Lifecycle::Inject(SceneObject& tree)
{
    for (Component* component : ComponentsIn(std::array{&tree}))
        Inject(*component);
}

void Lifecycle::Introduce(std::span<SceneObject* const> trees)
{
    // Injects throughout the trees before anything wakes, so a waking component finds the others
    // already given their services.
    for (Component* component : ComponentsIn(trees))
        Inject(*component);

    std::vector<SceneObject*> changed;
    // Settles the activity flags of all the trees first, so no callback sees a tree that is half
    // switched.
    for (SceneObject* tree : trees)
        UpdateActivity(*tree, changed);
    for (SceneObject* object : changed)
        RefreshComponents(*object);
}

void Lifecycle::Introduce(Component& component)
{
    Inject(component);
    Refresh(component);
}

void Lifecycle::Refresh(SceneObject& tree)
{
    std::vector<SceneObject*> changed;
    UpdateActivity(tree, changed);
    for (SceneObject* object : changed)
        RefreshComponents(*object);
}

void Lifecycle::UpdateActivity(SceneObject& object, std::vector<SceneObject*>& changed)
{
    const bool active = object.inScene && object.activeSelf && (!object.parent || object.parent->activeInScene);
    // Children depend on their parent's state and their own switch, so an unchanged object means
    // an unchanged subtree and the walk can stop.
    if (active == object.activeInScene)
        return;

    object.activeInScene = active;
    if (!object.components.empty())
        changed.push_back(&object);
    for (const auto& child : object.children)
        UpdateActivity(*child, changed);
}

void Lifecycle::RefreshComponents(SceneObject& object)
{
    // Waking may add or destroy components, which would upset a loop over the object's own list.
    // Destroyed ones stay valid in the remains, and their ending flag keeps them from running.
    std::vector<Component*> components;
    components.reserve(object.components.size());
    for (const auto& component : object.components)
        components.push_back(component.get());

    // All components of an object wake, also when one of them switches the object off as it does.
    const bool wasActive = object.activeInScene;
    for (Component* component : components) {
        if (wasActive)
            Wake(*component);
        Refresh(*component);
    }
}

void Lifecycle::Refresh(Component& component)
{
    const SceneObject& object = *component.object;
    if (object.activeInScene)
        Wake(component);
    // Reads the flag afresh, as OnWake may just have switched the object off.
    if (!object.activeInScene)
        component.StopAllRoutines();

    // Only now: the guards of a stopped routine may have switched the object on again.
    const bool shouldRun =
        component.woke && !component.waking && !component.ending && component.enabled && object.activeInScene;
    if (shouldRun && !component.running)
        Enable(component);
    else if (!shouldRun && component.running)
        Disable(component);
}

void Lifecycle::Inject(Component& component)
{
    // The flag is set before the call, so injection happens at most once even if it leads back
    // here.
    if (!std::exchange(component.injected, true) && component.type && !component.ending)
        Guarded(&component, [&] { component.type->Inject(component); });
}

void Lifecycle::Wake(Component& component)
{
    Inject(component);
    if (component.woke || component.ending)
        return;

    // Both flags are set before the call: woke prevents a second wake, and waking keeps a nested
    // Refresh from enabling the component until OnWake has returned.
    component.woke = component.waking = true;
    Guarded(&component, [&] { component.OnWake(); });
    component.waking = false;
}

void Lifecycle::Enable(Component& component)
{
    // Set before OnEnable, so a Refresh from inside it does not enable the component a second
    // time.
    component.running = true;
    for (const ComponentStep step : ALL_STEPS) {
        int& slot = component.stepSlots[static_cast<int>(step)];
        // The class was found to lack this step at an earlier call, and that outlasts disabling
        // and enabling.
        if (slot == Component::NO_SUCH_STEP)
            continue;
        slot = CountOf(ListOf(step).components);
        ListOf(step).components.push_back(&component);
    }
    // A component switched off and on before its start is queued twice; RunStarts sees by the
    // started flag that it starts once.
    if (!component.started)
        world.toStart.emplace_back(&component);
    Guarded(&component, [&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component)
{
    component.running = false;
    for (const ComponentStep step : ALL_STEPS) {
        int& slot = component.stepSlots[static_cast<int>(step)];
        if (slot >= 0) {
            ForgetStep(component, step);
            // ForgetStep has just marked the step as one the class lacks. Without this reset, the
            // component would not be listed again when it is next enabled.
            slot = Component::UNLISTED;
        }
    }
    Guarded(&component, [&] { component.OnDisable(); });
}

// Needs a component that is listed for the step, as its slot serves as an index. The entry is
// blanked rather than erased, so the other slots stay right and a loop over the list skips nobody.
void Lifecycle::ForgetStep(Component& component, ComponentStep step)
{
    const int slot = std::exchange(component.stepSlots[static_cast<int>(step)], Component::NO_SUCH_STEP);
    ListOf(step).components[slot] = nullptr;
    ListOf(step).hasGaps = true;
}

void Lifecycle::Compact(ComponentStep step)
{
    StepList& list = ListOf(step);
    if (!std::exchange(list.hasGaps, false))
        return;
    // For example, A, null, C becomes A, C, and the slot of C goes from 2 to 1.
    std::erase(list.components, nullptr);
    for (int slot = 0; Component * component : list.components)
        component->stepSlots[static_cast<int>(step)] = slot++;
}

void Lifecycle::BeginFrame()
{
    for (const ComponentStep step : ALL_STEPS)
        Compact(step);
    // Components enabled later in the frame are appended beyond this count, so their first update
    // comes in the next frame.
    world.updatesThisFrame = ListOf(ComponentStep::Update).components.size();
}

void Lifecycle::RunStarts()
{
    // What starts may add others, which start in this round too.
    for (std::size_t i = 0; i < world.toStart.size(); ++i) { // NOLINT(modernize-loop-convert)
        // Gives null for a component destroyed since it was queued. The pointer is copied because
        // a start may make the queue grow and move.
        Component* const component = world.toStart[i].Get();
        // The order of the tests matters: a component that is not running must not be marked as
        // started, since enabling it queues it again.
        if (component && component->running && !std::exchange(component->started, true))
            Guarded(component, [&] { component->OnStart(); });
    }
    world.toStart.clear();
}

template <void (Component::*STEP)()>
void Lifecycle::RunListed(ComponentStep step, std::size_t count)
{
    const std::vector<Component*>& components = ListOf(step).components;
    for (std::size_t i = 0; i < count; ++i) {
        // Indexing looks the entry up afresh each time, so the list may grow and move during a
        // step. Null marks a component disabled since the last Compact.
        if (Component* const component = components[i]; component && component->started)
            Guarded(component, [=] { (component->*STEP)(); });
    }
}

void Lifecycle::Run(ComponentStep step)
{
    switch (step) {
    case ComponentStep::Update:
        return RunListed<&Component::OnUpdate>(step, world.updatesThisFrame);
    case ComponentStep::Physics:
        // The count is taken as the run begins, so a component enabled during a physics step waits
        // for the next one.
        return RunListed<&Component::OnPhysicsStep>(step, ListOf(step).components.size());
    case ComponentStep::LateUpdate:
        return RunListed<&Component::OnLateUpdate>(step, ListOf(step).components.size());
    }
}

std::vector<Component*> Lifecycle::AwakeComponents()
{
    std::vector<SceneObject*> roots;
    roots.reserve(world.sceneRoots.size());
    for (const auto& root : world.sceneRoots)
        roots.push_back(root.get());
    std::vector<Component*> components = ComponentsIn(roots);
    // Disabled components stay in, as notices go to whatever has woken on an active object.
    std::erase_if(components, [](const Component* each) { return !each->woke || !each->object->activeInScene; });
    return components;
}

void Lifecycle::AnnounceFocus(bool focused)
{
    for (Component* component : AwakeComponents()) {
        // An earlier handler may have destroyed this one; it is still in memory, but gets no more
        // notices.
        if (!component->ending)
            Guarded(component, [&] { component->OnFocus(focused); });
    }
}

void Lifecycle::AnnouncePause(bool paused)
{
    for (Component* component : AwakeComponents()) {
        if (!component->ending)
            Guarded(component, [&] { component->OnPause(paused); });
    }
}

void Lifecycle::AnnounceQuit()
{
    for (Component* component : AwakeComponents()) {
        if (!component->ending)
            Guarded(component, [&] { component->OnQuit(); });
    }
}

void Lifecycle::DestroyLater(SceneObject& tree)
{
    // Asking twice does no harm, as DestroyNow passes over what is already ending.
    world.toDestroy.emplace_back(&tree);
}

void Lifecycle::DestroyLater(Component& component)
{
    world.toDestroy.emplace_back(&component);
}

void Lifecycle::RunDestroySteps(std::span<Component* const> components)
{
    // Works in passes over the whole group: marking all first stops Refresh from enabling any
    // again, and all are disabled before the first OnDestroy. Calls are cancelled last, so those
    // that OnDisable or OnDestroy set up go too.
    for (Component* component : components)
        component->ending = true;
    for (Component* component : components) {
        if (component->running)
            Disable(*component);
    }
    for (Component* component : components) {
        if (component->woke)
            Guarded(component, [&] { component->OnDestroy(); });
    }
    for (Component* component : components) {
        component->CancelAllCalls();
        component->EndDependents();
    }
}

void Lifecycle::DestroyNow(Component& component)
{
    if (component.ending)
        return;

    RunDestroySteps(std::array{&component});
    component.Retire();
    auto& siblings = component.object->components;
    const auto own = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership moves to the remains before the entry is erased; erasing alone would free the
    // component while one of its methods may still be running.
    world.remains.push_back(std::move(*own));
    siblings.erase(own);
}

void Lifecycle::DestroyNow(std::span<SceneObject* const> trees, void (*between)())
{
    std::vector<SceneObject*> doomed(trees.begin(), trees.end());
    // A destroy step may ask again for a tree that is already on its way out.
    std::erase_if(doomed, [](const SceneObject* tree) { return tree->ending; });
    for (const SceneObject* tree : doomed)
        beforeDestruction(*tree);

    // Destroy steps may still add objects and components to the trees.
    while (true) {
        for (const SceneObject* tree : doomed)
            tree->Walk([](SceneObject& object) { return object.ending = true; });
        std::vector<Component*> components = ComponentsIn(doomed);
        // Leaves only components added since the last round. If the OnDestroy of A adds B, the
        // first round ends A and the second ends B. The third finds none and calls between once,
        // if given, and a further round catches what that added.
        std::erase_if(components, [](const Component* component) { return component->ending; });
        if (!components.empty())
            RunDestroySteps(components);
        else if (between)
            std::exchange(between, nullptr)();
        else
            break;
    }

    for (SceneObject* tree : doomed) {
        world.remains.push_back(tree->Unlink());
        tree->Walk([](SceneObject& object) {
            // The flags are cleared directly, without a Refresh, because the components have
            // already been through their disable and destroy steps.
            object.activeInScene = object.inScene = false;
            object.ownPoser = object.poser = nullptr;
            for (const auto& component : object.components)
                component->Retire();
            object.Retire();
            return true;
        });
    }
}

void Lifecycle::RunDestruction()
{
    // Goes on until both lists are empty, as destroy steps and destructors can ask for more
    // destruction.
    while (!world.toDestroy.empty() || !world.remains.empty()) {
        // Takes the list out first, so requests made meanwhile land in a new list for the next
        // round.
        for (const Ref<Tracked>& target : std::exchange(world.toDestroy, {})) {
            if (const auto tree = target.As<SceneObject>())
                tree->DestroyNow();
            else if (const auto component = target.As<Component>())
                component->DestroyNow();
        }
        // The objects die with this local at the end of the round, when the shared list is already
        // empty and can take additions from their destructors.
        const auto freed = std::exchange(world.remains, {});
    }
}

} // namespace engine
