#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

/// A method of `this` as a delegate that knows its name: `button->clicked += BIND(OnClick)`.
#define BIND(method) ::engine::BoundMethod(this, &std::remove_cvref_t<decltype(*this)>::method, #method)

namespace engine {

/// A receiver and one of its methods, on the way to becoming a `Delegate`.
template <class Receiver, class Method>
struct BoundMethod {
    BoundMethod(Receiver* receiver, Method method, const char* name) : receiver(receiver), method(method), name(name) {}

    Receiver* receiver;
    Method method;
    const char* name;
};

/// What all delegates have in common, whatever their parameters.
class DelegateBase {
public:
    /// Whether a call would run something: it is set, and its receiver, if it has one, is alive.
    explicit operator bool() const { return thunk && (receiver.Get() || !receiver.WasSet()); }

    /// Null for a static function and for a receiver that is gone.
    Tracked* Receiver() const { return receiver.Get(); }

    /// The name given by `BIND` or the constructor, or empty.
    std::string_view MethodName() const { return name; }

    /// Equal by receiver and method. A lambda's delegate equals only its own copies.
    bool operator==(const DelegateBase& other) const
    {
        return receiver == other.receiver && code == other.code && closure == other.closure;
    }

protected:
    using Code = std::array<std::uintptr_t, 2>;

    WeakLink receiver;
    void* target = nullptr;
    Code code = {};
    void (*thunk)() = nullptr;
    std::shared_ptr<void> closure;
    const char* name = "";
};

/// A callback that is skipped once its receiver is gone, as it is when empty. Exceptions pass through to the caller.
///
///     BIND(OnClick)                          a method of this
///     {other, &Shop::OnClick}                a method of another object, by pointer or Ref
///     {this, [this, id] { Buy(id); }}        a lambda, which names its owner
///     &Shop::OnBattleEnd                     a static function, or a lambda that captures nothing
///
/// The handler takes either all the arguments or none. Its result, such as a started `Task`, is dropped.
template <class... Args>
class Delegate : public DelegateBase {
    template <class F, class... Self>
    static constexpr bool HANDLES = std::is_invocable_v<F&, Self..., Args&...> || std::is_invocable_v<F&, Self...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method> && HANDLES<Method, Owner*>
    Delegate(Owner* owner, Method method, const char* methodName = "")
    {
        if (!owner)
            return;
        receiver = Ref<Owner>(owner).Link();
        target = const_cast<std::remove_const_t<Owner>*>(owner);
        code = std::bit_cast<Code>(method);
        name = methodName;
        SetThunk([](const Delegate& self, Args&... args) {
            Call(std::bit_cast<Method>(self.code), static_cast<Owner*>(self.target), args...);
        });
    }

    template <class Owner, class Method>
        requires HANDLES<Method, Owner*>
    Delegate(const BoundMethod<Owner, Method>& bound) : Delegate(bound.receiver, bound.method, bound.name)
    {
    }

    template <class Lambda>
        requires std::is_class_v<Lambda> && HANDLES<Lambda>
    Delegate(const Tracked* owner, Lambda lambda)
    {
        if (!owner)
            return;
        receiver = WeakLink(owner);
        Enclose(std::move(lambda));
    }

    template <class Owner, class Handler>
    Delegate(const Ref<Owner>& owner, Handler handler) : Delegate(owner.Get(), std::move(handler))
    {
    }

    template <class Function>
        requires std::is_function_v<Function> && HANDLES<Function>
    Delegate(Function* function, const char* functionName = "")
    {
        code[0] = reinterpret_cast<std::uintptr_t>(function);
        name = functionName;
        // The words that hold a method hold a plain function too, and give it back as it was.
        SetThunk([](const Delegate& self, Args&... args) {
            Call(reinterpret_cast<Function*>(self.code[0]), args...); // NOLINT(performance-no-int-to-ptr)
        });
    }

    template <class Lambda>
        requires std::is_empty_v<Lambda> && HANDLES<Lambda>
    Delegate(Lambda lambda)
    {
        Enclose(std::move(lambda));
    }

    /// A lambda without an owner: for static code, and for a lambda that keeps alive all that it captures.
    template <class Lambda>
    static Delegate Unowned(Lambda lambda)
    {
        Delegate delegate;
        delegate.Enclose(std::move(lambda));
        return delegate;
    }

    /// The handler may overwrite or destroy this delegate while it runs.
    void operator()(Args... args) const
    {
        if (*this)
            reinterpret_cast<Thunk>(thunk)(*this, args...);
    }

private:
    using Thunk = void (*)(const Delegate&, Args&...);

    void SetThunk(Thunk typed) { thunk = reinterpret_cast<void (*)()>(typed); }

    template <class Lambda>
    void Enclose(Lambda lambda)
    {
        closure = std::make_shared<Lambda>(std::move(lambda));
        SetThunk([](const Delegate& self, Args&... args) {
            const auto keep = self.closure;
            Call(*static_cast<Lambda*>(keep.get()), args...);
        });
    }

    template <class Function>
    static void Call(Function&& function, Args&... args)
    {
        if constexpr (std::is_invocable_v<Function&, Args&...>)
            (void)function(args...);
        else
            (void)function();
    }

    template <class Method, class Owner>
    static void Call(Method method, Owner* owner, Args&... args)
    {
        if constexpr (std::is_invocable_v<Method, Owner*, Args&...>)
            (void)(owner->*method)(args...);
        else
            (void)(owner->*method)();
    }
};

} // namespace engine
