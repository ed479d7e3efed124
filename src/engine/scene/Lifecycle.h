#pragma once

#include <memory>
#include <span>
#include <vector>

namespace engine {

class Component;
class SceneObject;

enum class ComponentStep { Update, Physics, LateUpdate };

/// Owns the root objects and takes components through their lives. It is the scene's inner workings: only this
/// folder and the container call it.
///
/// What is destroyed keeps its memory until the end of the frame, so plain pointers that are taken before a callback
/// are still good after it, and a method may go on after its own object's destruction.
class Lifecycle {
public:
    static std::vector<std::unique_ptr<SceneObject>>& Roots(bool inScene);

    /// Injects a tree ahead of its introduction, for a context whose objects must all be injected before one wakes.
    static void Inject(SceneObject& tree);

    /// Injects all components of the trees, then wakes the active ones.
    static void Introduce(std::span<SceneObject* const> trees);
    static void Introduce(Component& component);

    /// Runs the wake, enable or disable steps that a changed flag or parent calls for.
    static void Refresh(SceneObject& tree);
    static void Refresh(Component& component);

    static void BeginFrame();
    static void RunStarts();
    static void Run(ComponentStep step);
    static void ForgetStep(Component& component, ComponentStep step);

    static void AnnounceFocus(bool focused);
    static void AnnouncePause(bool paused);
    static void AnnounceQuit();

    static void DestroyLater(SceneObject& tree);
    static void DestroyLater(Component& component);
    static void DestroyNow(Component& component);

    /// Runs all destroy steps of the trees, then `between`, and only then turns their handles to none.
    static void DestroyNow(std::span<SceneObject* const> trees, void (*between)() = nullptr);
    static void RunDestruction();

private:
    static void UpdateActivity(SceneObject& object, std::vector<SceneObject*>& changed);
    static void RefreshComponents(SceneObject& object);
    static void Inject(Component& component);
    static void Wake(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void RunDestroySteps(std::span<Component* const> components);
    static void Compact(ComponentStep step);
    static std::vector<Component*> AwakeComponents();

    template <void (Component::*STEP)()>
    static void RunListed(ComponentStep step, std::size_t count);
};

} // namespace engine
