#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Ref.h"

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class ComponentType;
class Fiber;
class Fields;
class SceneObject;

/// A piece of behaviour on a scene object.
///
/// Its life is: fields read or copied, `Construct` (if it has one, with its services), wake, enable, start, frame
/// steps, disable, destroy. A class that content can name says `REGISTER_COMPONENT(Name);` in its source file.
class Component : public Tracked {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// The object that carries this component. It is not yet known in the constructor.
    SceneObject& Object() const { return *object; }

    /// What the class was registered as, or null.
    const ComponentType* Type() const { return type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// True between the enable step and the disable step.
    bool IsActiveAndEnabled() const { return running; }

    /// Removes the component from its object at the end of the frame, or at once.
    void Destroy();
    void DestroyNow();

    /// States the fields that content sets and copies keep, and the methods that can be called by name.
    virtual void Describe(Fields& field);

    /// Calls a method that `Describe` names, and tells whether there is one. Arguments beyond its own are ignored.
    bool CallMethod(std::string_view name, const std::vector<std::any>& arguments = {});
    bool HasMethod(std::string_view name);

    /// Timed calls count game time, go on while the object is inactive, and stack when started twice. A delay of 0
    /// never runs inside the call, and a period of 0 means once.
    void CallAfter(float seconds, Delegate<> method);
    void CallRepeating(float firstAfter, float period, Delegate<> method);
    bool IsCallPending(const Delegate<>& method) const;
    void CancelCall(const Delegate<>& method);
    void CancelAllCalls();

    /// Stops every routine that this component hosts. Tasks go on.
    void StopAllRoutines();

    std::string LogName() const override;

protected:
    /// Once, when the object is first active in the scene, whether or not the component is enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}

    /// Once, before the first frame or physics step, and never inside the call that created the component.
    virtual void OnStart() {}
    virtual void OnDisable() {}

    /// Only if the component woke. Everything that is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// After `WatchObject`: the world pose changed, also through an ancestor or a new parent. It comes inside the
    /// change, so note it and return; it may come only once until the pose is read again.
    virtual void OnMoved() {}

    /// After `WatchObject`: the object's layer changed, or it or an ancestor got another parent or poser.
    virtual void OnRearranged() {}
    void WatchObject();

private:
    friend class Fiber;
    friend class Lifecycle;
    friend class SceneObject;

    // Override these as needed. They are private because the base versions tell the frame loop that this component
    // has no such step, so that it costs nothing from then on.
    virtual void OnUpdate();
    virtual void OnPhysicsStep();
    virtual void OnLateUpdate();

    struct TimedCall;
    struct Background;
    Background& EnsureBackground();
    void Host(const std::shared_ptr<Fiber>& routine);
    void RunTimedCall(const std::shared_ptr<TimedCall>& call);
    void ScheduleTimedCall(const std::shared_ptr<TimedCall>& call);

    static constexpr int UNLISTED = -1;
    static constexpr int NO_SUCH_STEP = -2;

    SceneObject* object = nullptr;
    bool enabled = true;
    bool running = false;
    bool started = false;
    bool injected = false;
    bool woke = false;
    bool waking = false;
    bool ending = false;
    bool watching = false;
    std::array<int, 3> stepSlots = {UNLISTED, UNLISTED, UNLISTED};
    const ComponentType* type = nullptr;
    std::unique_ptr<Background> background;
};

namespace detail {

constexpr std::ptrdiff_t NOT_A_CAST = PTRDIFF_MIN;

/// Where, in a component of one class, the part that is a `T` lies; `NOT_A_CAST` when it has none.
template <class T>
std::ptrdiff_t CastOffset(Component& component, const std::type_info& type)
{
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const auto [known, isNew] = offsets.try_emplace(&type, NOT_A_CAST);
    if (isNew) {
        if (T* cast = dynamic_cast<T*>(&component))
            known->second = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&component);
    }
    return known->second;
}

struct RememberedCast {
    const std::type_info* from = nullptr;
    const std::type_info* to = nullptr;
    std::ptrdiff_t offset = NOT_A_CAST;
};

/// The casts met last, one table for every class cast to, indexed by the two classes' addresses.
inline RememberedCast& RecentCast(const std::type_info& from, const std::type_info& to)
{
    constexpr int INDEX_BITS = 8;
    constexpr std::uint64_t SPREAD = 0x9e3779b97f4a7c15; // 2^64 divided by the golden ratio
    thread_local std::array<RememberedCast, std::size_t{1} << INDEX_BITS> recent{};
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(&from) ^ (reinterpret_cast<std::uintptr_t>(&to) << 5);
    return recent[(key * SPREAD) >> (64 - INDEX_BITS)];
}

} // namespace detail

/// `dynamic_cast` of a component to a class or an interface. Objects are searched by class many times a frame, and a
/// cast walks the component's class tree comparing names, failing or not. No component class has a virtual base, so
/// within one class the part that is a `T` lies at a fixed distance from the `Component`: that is remembered instead,
/// the casts met last in a small table, all of them in a map behind it.
template <class T>
T* CastComponent(Component* component)
{
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        if (!component)
            return nullptr;
        const std::type_info& type = typeid(*component);
        detail::RememberedCast& cast = detail::RecentCast(type, typeid(T));
        if (cast.from != &type || cast.to != &typeid(T))
            cast = {&type, &typeid(T), detail::CastOffset<T>(*component, type)};
        return cast.offset == detail::NOT_A_CAST
                   ? nullptr
                   : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + cast.offset);
    }
}

} // namespace engine
