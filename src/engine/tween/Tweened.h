#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

#include <concepts>
#include <functional>
#include <string>

namespace engine {

class SceneObject;

/// A value that tweens can change: a float, int, `Vector2`, `Vector3`, `Color`, `Quaternion`, or a text, which is
/// revealed character by character. Its tweens end with `owner`.
///
///     Tweened(camera, &Camera::fieldOfView).To(zoomedFov, 0.2f);
///     Tweened(area, &ScrollArea::Value, &ScrollArea::SetValue).To(1, 0.3f);
///     Tweened<int>(this, [this] { return shown; }, [this](int value) { Show(value); }).By(reward, 0.6f);
template <class T>
class Tweened {
public:
    Tweened(const Tracked* owner, std::function<T()> get, std::function<void(const T&)> set)
        : owner(owner), get(std::move(get)), set(std::move(set))
    {
    }

    template <class Owner, class Base>
    Tweened(const Ref<Owner>& owner, T Base::* field)
        : Tweened(&*owner, [=] { return (*owner).*field; }, [=](const T& value) { (*owner).*field = value; })
    {
    }

    template <class Owner, class Getter, class Setter>
        requires std::is_member_function_pointer_v<Getter>
    Tweened(const Ref<Owner>& owner, Getter getter, Setter setter)
        : Tweened(&*owner, [=] { return ((*owner).*getter)(); }, [=](const T& value) { ((*owner).*setter)(value); })
    {
    }

    TweenHandle To(T end, float seconds) const;
    /// A rotation turns about its own axes, by the shorter way; a text grows by the amount.
    TweenHandle By(T amount, float seconds) const;

private:
    TweenHandle Start(std::function<T(const T&)> endFor, float seconds) const;

    WeakLink owner;
    std::function<T()> get;
    std::function<void(const T&)> set;
};

template <class Owner, class Getter, class Setter>
Tweened(const Ref<Owner>&, Getter, Setter) -> Tweened<std::remove_cvref_t<std::invoke_result_t<Getter, Owner&>>>;

Tweened<Vector3> TweenPosition(const Ref<SceneObject>& object);
Tweened<Vector3> TweenLocalPosition(const Ref<SceneObject>& object);
/// One coordinate, which leaves the others free to change meanwhile.
Tweened<float> TweenLocalX(const Ref<SceneObject>& object);
Tweened<float> TweenLocalY(const Ref<SceneObject>& object);
Tweened<Vector3> TweenLocalScale(const Ref<SceneObject>& object);
/// By the shorter way.
Tweened<Quaternion> TweenLocalRotation(const Ref<SceneObject>& object);
/// Adds a turn of any size about the object's own axes.
TweenHandle TweenLocalTurn(const Ref<SceneObject>& object, Vector3 degrees, float seconds);

} // namespace engine
