/*
 * Plays the slot machine's animation with tweens on the lever and the three reels. A click starts
 * the lever and the reels together, and a delayed sequence sends the lever back. The handles of
 * the running tweens are kept, so that a new run can end the old ones before it takes the reels
 * over.
 */
#include "game/rewards/wheel/VisualSlot.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweened.h"

#include <fmt/format.h>

REGISTER_COMPONENT(VisualSlot);

namespace {

constexpr float LEVER_SECONDS = 0.5f;
constexpr Vector3 LEVER_PULLED{90, 0, 0};

/// Ten whole turns and then the angle of the symbol each reel stops on.
struct ReelRun {
    float degrees;
    float seconds;
};
// With the 3600 degrees of ten turns taken off, the reels rest at 40, 85 and 120, which
// `slotsPosition` names cherry, bar and watermelon.
constexpr ReelRun LEFT_RUN{3640, 7};
constexpr ReelRun RIGHT_RUN{3685, 8};
constexpr ReelRun CENTER_RUN{3720, 9};
constexpr float END_POSITION_SECONDS = 2;

/// Tweens the Euler angles themselves, so that a target beyond a full circle is reached the long way.
TweenHandle TurnTo(const Ref<SceneObject>& object, Vector3 degrees, float seconds)
{
    return Tweened(object, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles).To(degrees, seconds);
}

} // namespace

VisualSlot::VisualSlot()
    : slotsPosition{{0, "grape"},   {40, "cherry"}, {85, "bar"},    {120, "watermelon"}, {166, "star"},
                    {200, "seven"}, {240, "plum"},  {280, "lemon"}, {323, "orange"}}
{
}

void VisualSlot::Describe(Fields& field)
{
    field.Required("handle", handle);
    field.Required("wheelLeft", wheelLeft);
    field.Required("wheelRight", wheelRight);
    field.Required("wheelCenter", wheelCenter);
}

void VisualSlot::OnClick()
{
    if (InProcces)
        return;
    Logger::Error("Клик прошёл");
    lever = TurnTo(handle, LEVER_PULLED, LEVER_SECONDS);
    InProcces = true;
    RotateWheels();
    leverReturn.Kill();
    // The pause lasts as long as the pull, so the lever turns back only after it has reached 90
    // degrees.
    leverReturn = TweenSequence(this).Pause(LEVER_SECONDS).OnComplete(BIND(ReverseHandle));
}

void VisualSlot::RotateWheels()
{
    const Vector3 leftAngles = wheelLeft->LocalEulerAngles();
    Logger::Error(fmt::format("({:.1f}, {:.1f}, {:.1f})", leftAngles.x, leftAngles.y, leftAngles.z));
    StopWheels();
    // The reset must follow `StopWheels`, because completing a tween puts its reel at the end
    // angle. From zero, 3640 degrees are ten turns and 40 more.
    for (const Ref<SceneObject>& reel : {wheelLeft, wheelRight, wheelCenter})
        reel->SetLocalEulerAngles({0, 0, 0});
    left = TweenLocalTurn(wheelLeft, {LEFT_RUN.degrees, 0, 0}, LEFT_RUN.seconds);
    right = TweenLocalTurn(wheelRight, {RIGHT_RUN.degrees, 0, 0}, RIGHT_RUN.seconds);
    center = TweenLocalTurn(wheelCenter, {CENTER_RUN.degrees, 0, 0}, CENTER_RUN.seconds);
    InProcces = false;
}

void VisualSlot::ReverseHandle()
{
    lever = TurnTo(handle, {0, 0, 0}, LEVER_SECONDS);
}

void VisualSlot::StopWheels()
{
    left.Kill();
    right.Complete();
    center.Complete();
}

void VisualSlot::GoToEndPosition()
{
    left = TurnTo(wheelLeft, {LEFT_RUN.degrees - 3600, 0, 0}, END_POSITION_SECONDS);
    right = TurnTo(wheelRight, {RIGHT_RUN.degrees - 3600, 0, 0}, END_POSITION_SECONDS);
    center = TurnTo(wheelCenter, {CENTER_RUN.degrees - 3600, 0, 0}, END_POSITION_SECONDS);
}
