/*
 * Makes tweens out of a getter and a setter: the start value is read when the tween begins, the
 * end is worked out from it, and each step sets a value between the two. The overloads of Between
 * and Sum decide how each type is mixed and added. The functions at the end supply the accessors
 * of scene objects, with the object as the tween's owner.
 */
#include "engine/tween/Tweened.h"

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

template <class T>
T Between(const T& from, const T& to, float share)
{
    return LerpUnclamped(from, to, share);
}

int Between(int from, int to, float share)
{
    // Worked out in double, because the difference of two far ints can overflow an int and a float
    // cannot hold every large one.
    return RoundToInt(from + (static_cast<double>(to) - from) * share);
}

Quaternion Between(const Quaternion& from, const Quaternion& to, float share)
{
    return Slerp(from, to, share);
}

/// What the two texts begin with stays, and the rest of the new one appears.
std::string Between(const std::string& from, const std::string& to, float share)
{
    // From "Ab" to "Abcd" 2 are kept, and half the way shows "Abc". If the new text does not begin
    // with the whole old one, it appears from nothing.
    const int kept = to.starts_with(from) ? Text::Length(from) : 0;
    return Text::Left(to, Between(kept, Text::Length(to), share));
}

template <class T>
T Sum(const T& start, const T& amount)
{
    return start + amount;
}

int Sum(int start, int amount)
{
    // Plain int addition that overflows is undefined behaviour.
    return WrappingAdd(start, amount);
}

Quaternion Sum(const Quaternion& start, const Quaternion& amount)
{
    // The order matters, as quaternion products do not commute; TweenLocalTurn also puts the added
    // turn on the right.
    return start * amount;
}

Tweened<float> TweenLocalCoordinate(const Ref<SceneObject>& object, int axis)
{
    const auto set = [=](float value) {
        // Read anew at each step, so tweens of x and y can run on one object without undoing each
        // other.
        Vector3 position = object->LocalPosition();
        position[axis] = value;
        object->SetLocalPosition(position);
    };
    return {&*object, [=] { return object->LocalPosition()[axis]; }, set};
}

} // namespace

template <class T>
TweenHandle Tweened<T>::To(T end, float seconds) const
{
    return Start([end](const T&) { return end; }, seconds);
}

// The start is read once per tween, so a restarting loop repeats the same way and the amounts do
// not add up.
template <class T>
TweenHandle Tweened<T>::By(T amount, float seconds) const
{
    return Start([amount](const T& start) { return Sum(start, amount); }, seconds);
}

template <class T>
TweenHandle Tweened<T>::Start(std::function<T(const T&)> endFor, float seconds) const
{
    // Copies get and set instead of capturing this, because the Tweened is often a temporary that
    // is gone when the delay ends.
    return TweenHandle::Start(owner.Get(), seconds, [get = get, set = set, endFor] {
        const T start = get();
        // At the full share the end itself is set, so rounding cannot leave the value a hair off.
        return [set, start, end = endFor(start)](float share) { set(share >= 1 ? end : Between(start, end, share)); };
    });
}

// The member templates are defined in this file, so another type needs its own line here to link
// from elsewhere.
template class Tweened<float>;
template class Tweened<int>;
template class Tweened<Vector2>;
template class Tweened<Vector3>;
template class Tweened<Color>;
template class Tweened<Quaternion>;
template class Tweened<std::string>;

Tweened<Vector3> TweenPosition(const Ref<SceneObject>& object)
{
    return {object, &SceneObject::Position, &SceneObject::SetPosition};
}

Tweened<Vector3> TweenLocalPosition(const Ref<SceneObject>& object)
{
    return {object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
}

Tweened<float> TweenLocalX(const Ref<SceneObject>& object)
{
    return TweenLocalCoordinate(object, 0);
}

Tweened<float> TweenLocalY(const Ref<SceneObject>& object)
{
    return TweenLocalCoordinate(object, 1);
}

Tweened<Vector3> TweenLocalScale(const Ref<SceneObject>& object)
{
    return {object, &SceneObject::LocalScale, &SceneObject::SetLocalScale};
}

Tweened<Quaternion> TweenLocalRotation(const Ref<SceneObject>& object)
{
    return {object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation};
}

TweenHandle TweenLocalTurn(const Ref<SceneObject>& object, Vector3 degrees, float seconds)
{
    return TweenHandle::Start(&*object, seconds, [=] {
        return [=, start = object->LocalRotation()](float share) {
            // Scales the angles instead of mixing two rotations: a turn of 360 degrees passes 180
            // at half the way, while a Slerp between its equal ends would stand still.
            object->SetLocalRotation(start * Euler(degrees * share));
        };
    });
}

} // namespace engine
