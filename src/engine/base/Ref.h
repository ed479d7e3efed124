#pragma once

#include "engine/base/Tracked.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

namespace engine {

/// Thrown by the use of a `Ref` that is none.
class MissingReference : public std::logic_error {
public:
    using logic_error::logic_error;
};

[[noreturn]] void ThrowMissingReference(const char* function, bool destroyed);

/// A handle that does not own. Once its target is destroyed it equals none, and dereferencing it throws.
/// `T` is a `Tracked` class or an interface of one, and may be incomplete wherever the handle is only kept.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : pointer(target), link(AsTracked(target))
    {
        if (target && !link.WasSet())
            throw MissingReference("A Ref can only be made for a Tracked object");
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.Get()), link(other.Link())
    {
    }

    /// The target or null, for use within one step.
    T* Get() const { return link.Get() ? pointer : nullptr; }
    explicit operator bool() const { return link.Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!link.Get())
            ThrowMissingReference(__PRETTY_FUNCTION__, link.WasSet());
        return pointer;
    }

    /// Tells "destroyed" from "never set".
    bool IsDestroyed() const { return link.WasSet() && !link.Get(); }

    /// The same target as a derived class or another interface, or none if it is not one.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(link.Get());
    }

    const WeakLink& Link() const { return link; }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return link.Get() == other.Link().Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    static const Tracked* AsTracked(U* target)
    {
        if constexpr (std::derived_from<U, Tracked>)
            return target;
        else
            return dynamic_cast<const Tracked*>(target);
    }

    T* pointer = nullptr;
    WeakLink link;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace engine
