/*
 * Turns a finger held on the ring into two axis values of the touch controller. A press or a call
 * to `TakeFingerIn` claims the finger, `OnUpdate` looks it up among the raw touches and turns its
 * place into `relativeDelta`, and the polled handler writes that to the axes. The claimed id is
 * also put into `TouchReceiver::lockedFingerId`, so that the same finger does not turn the camera.
 * A floating joystick does not listen to its own ring and gets its finger only through
 * `TakeFingerIn`.
 */
#include "game/battle_ui/controls/JoystickController.h"

#include "engine/base/Logger.h"
#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/input/InputFrame.h"
#include "engine/input/RawInput.h"
#include "engine/input/TouchController.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/battle_ui/chat/BattleChatCommands.h"
#include "game/battle_ui/controls/CursorManager.h"
#include "game/battle_ui/controls/Input.h"
#include "game/battle_ui/controls/TouchReceiver.h"
#include "game/battle_ui/settings/ControlPreferences.h"
#include "game/core/tools/InputMath.h"
#include "game/startup/GameData.h"

#include <algorithm>

REGISTER_COMPONENT(JoystickController);

namespace {

constexpr float DEFAULT_DEAD_ZONE = 0.07f;
constexpr float DEFAULT_SENSITIVITY = 0.65f;
constexpr float FULL_FORWARD = 0.9f;
/// The knob lies just behind the ring, which takes the touches.
constexpr float KNOB_DEPTH = 1;

} // namespace

bool JoystickController::CanAct()
{
    return !CursorManager::IsGUIOnScreen() || BattleChatCommands::OnScreen();
}

bool JoystickController::IsFloating()
{
    return Preferences::GetInt(ControlPreferences::CONTROL_TYPE) == 0;
}

Vector2 JoystickController::Response(Vector2 deflection, Vector2 deadZone, Vector2 sensitivity)
{
    // Clamping comes first, so a finger beyond the ring counts as a full push in its direction.
    // The dead zone is then tested on each axis by itself: with 0.07 on both, a push of (0.05,
    // 0.8) gives 0 for x, and only y goes through the sensitivity.
    const Vector2 push = ClampLength(deflection, 1);
    const auto along = [&](int axis) {
        return std::abs(push[axis]) > deadZone[axis] ? HelpTools::ApplySensitivity(push[axis], sensitivity[axis]) : 0;
    };
    return {along(0), along(1)};
}

Vector2 JoystickController::Straightened(Vector2 output)
{
    // Both comparisons are strict: (0.5, 0.95) becomes (0, 0.95), while (0.6, 0.95) and (0.5, 0.9)
    // stay as they are. A push backwards is left alone, as its y is negative.
    return output.y > FULL_FORWARD && std::abs(output.x) < SPRINT_AMLITUDE ? Vector2(0, output.y) : output;
}

void JoystickController::Describe(Fields& field)
{
    field("boundingSprite", boundingSprite);
    field.Required("sprJoystickLevel", sprJoystickLevel);
    field("horizontalAxisKey", horizontalAxisKey);
    field("verticalAxisKey", verticalAxisKey);
    field("trimmedBorder", trimmedBorder);
}

Rect JoystickController::Coord() const
{
    return ScreenRectOf(boundingSprite);
}

bool JoystickController::NeedDeadzone() const
{
    return boundingSprite->IsActiveAndEnabled();
}

bool JoystickController::Visible() const
{
    // Asks both sprites for their own flags, the same ones that `SetVisible` sets.
    return boundingSprite->Object().IsActiveSelf() && sprJoystickLevel->Object().IsActiveSelf();
}

void JoystickController::SetVisible(bool visible)
{
    boundingSprite->Object().SetActive(visible);
    sprJoystickLevel->Object().SetActive(visible);
}

void JoystickController::OnWake()
{
    item = boundingSprite ? boundingSprite->Object().Get<Touchable>() : nullptr;
    // Leaving here keeps `isOn` false and registers no handler, so a joystick without its parts
    // never writes from a poll.
    if (!item) {
        Logger::Info("No UIItem or no sprite specified in joystick. Disabled.");
        Object().SetActive(false);
        return;
    }
    isOn = true;
    floats = IsFloating();
    // Half the ring's size less the border. A ring 200 wide with a border of 20 lets the knob
    // travel 80 sideways, and that distance counts as a deflection of 1.
    joystickExtents = boundingSprite->LocalArea().Size() / 2.f - trimmedBorder;
    // It stays registered while it is hidden, or its last values would stick.
    InputFrame::Polled() += BIND(InputSourceUpdateHandler);

    // A floating ring must not catch presses itself, so its hit box is switched off.
    boundingSprite->Object().GetOrAdd<HitBox>()->SetEnabled(!floats);
    if (floats) {
        // It stays hidden until `TakeFingerIn` activates it.
        Object().SetActive(false);
    } else {
        item->down += BIND(OnJoystickDown);
        item->released += BIND(OnJoystickRelease);
    }
}

void JoystickController::OnStart()
{
    using namespace ControlPreferences;
    deadZone = {Preferences::GetFloat(DEAD_ZONE_X, DEFAULT_DEAD_ZONE),
                Preferences::GetFloat(DEAD_ZONE_Y, DEFAULT_DEAD_ZONE)};
    sensitivity = {Preferences::GetFloat(SENSITIVITY_X, DEFAULT_SENSITIVITY),
                   Preferences::GetFloat(SENSITIVITY_Y, DEFAULT_SENSITIVITY)};
}

void JoystickController::OnUpdate()
{
    if (!joystickPressed)
        return;
    const std::span<const Touch> touches = RawInput::Touches();
    // The finger is looked up by its id, not by its place in the list. If it is no longer listed,
    // the joystick lets go even when no release event came.
    const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
    touch != touches.end() ? FollowFinger(*touch) : OnJoystickRelease();
}

void JoystickController::OnDestroy()
{
    // The touch controller would otherwise keep the last values of a joystick that no longer
    // exists.
    WriteAxes({});
    // The lock is shared between joysticks, so it is cleared here only by one that holds a finger.
    if (joystickPressed)
        TouchReceiver::lockedFingerId = -1;
}

void JoystickController::OnJoystickDown()
{
    TakeFingerIn(*item->GetHitBox());
}

std::optional<Vector2> JoystickController::TakeFingerIn(const HitBox& box)
{
    // A joystick in use keeps its finger, and a second one within the box is refused.
    if (joystickPressed || !CanAct())
        return std::nullopt;
    for (const Touch& touch : RawInput::Touches()) {
        Vector2 point = WorldPointOf(touch);
        if (!box.Contains(point))
            continue;
        // This wakes a floating joystick, which was hidden until now. For a fixed one it changes
        // nothing.
        Object().SetActive(true);
        joystickPressed = true;
        TouchReceiver::lockedFingerId = fingerId = touch.fingerId;
        return point;
    }
    return std::nullopt;
}

void JoystickController::OnJoystickRelease()
{
    joystickPressed = false;
    // The axes are not written here: the next poll carries this zero to the touch controller.
    relativeDelta = {};
    TouchReceiver::lockedFingerId = fingerId = -1;
    sprJoystickLevel->Object().SetLocalPosition({0, 0, KNOB_DEPTH});
    if (floats && GameData::IsGame(Game::Lumbrook))
        Object().SetActive(false);
}

void JoystickController::FollowFinger(const Touch& touch)
{
    const Vector2 offset = WorldPointOf(touch) - Vector2(boundingSprite->Object().Position());
    // With a travel of 80, a finger 40 to the right of the centre is a deflection of 0.5. The
    // division is made per axis, so a ring that is not square works too.
    relativeDelta = Response(offset / joystickExtents, deadZone, sensitivity);
    // The knob is drawn from the output and not from the finger, so it rests in the centre while
    // the push is within the dead zone.
    sprJoystickLevel->Object().SetLocalPosition({relativeDelta * joystickExtents, KNOB_DEPTH});
}

Vector2 JoystickController::WorldPointOf(const Touch& touch) const
{
    return InterfaceCamera::PointFromScreenFor(Object(), touch.position);
}

void JoystickController::InputSourceUpdateHandler()
{
    // Straightening touches only what is written: the knob, `GetXAxis` and `GetYAxis` keep the
    // sidestep.
    if (isOn)
        WriteAxes(GameData::IsGame(Game::Lumbrook) ? Straightened(relativeDelta) : relativeDelta);
}

void JoystickController::WriteAxes(Vector2 axes) const
{
    Input::TouchController().SetAxis(horizontalAxisKey, axes.x);
    Input::TouchController().SetAxis(verticalAxisKey, axes.y);
}
