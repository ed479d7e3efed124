/*
 * Chooses one finger as the swipe and publishes its movement once per late update. The state is
 * static, so readers need no instance, and `OnDestroy` has to clear it. The joystick's finger is
 * left out through `lockedFingerId`.
 */
#include "game/battle_ui/controls/TouchReceiver.h"

#include "engine/content/Fields.h"
#include "engine/input/RawInput.h"
#include "game/battle_ui/settings/BattleSettings.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tools/InputMath.h"

REGISTER_COMPONENT(TouchReceiver);

void TouchReceiver::OnWake()
{
    Dispatcher::Subscribe(EventId::BattleBtnPressed, BIND(OnBattleBtnPressed));
}

void TouchReceiver::OnLateUpdate()
{
    // The exchange stands first so that it runs in every late update: a button press cancels the
    // swipe once and is then forgotten.
    if (std::exchange(battleBtnPressed, false) || BattleSettings::OnScreen() || RawInput::Touches().empty())
        ResetSwipe();
    else
        FollowSwipe();
}

void TouchReceiver::OnDestroy()
{
    battleBtnPressed = false;
    ResetSwipe();
}

void TouchReceiver::FollowSwipe()
{
    for (const Touch& touch : RawInput::Touches()) {
        if (touch.fingerId == lockedFingerId || touch.IsOver()) {
            // Only the end of the swiping finger resets the swipe. A later touch in the same loop
            // may then take over.
            if (touch.fingerId == swipeFingerId)
                ResetSwipe();
        } else {
            if (!std::exchange(cameraIsMotion, true)) {
                swipeFingerId = touch.fingerId;
                // A finger that has just landed has no movement worth applying. One that was
                // already down, such as after a reset, counts from this frame on.
                if (touch.phase == TouchPhase::Began)
                    return;
            }
            if (touch.fingerId == swipeFingerId)
                deltaTouchPosition = HelpTools::GetScreenRelPos(touch.movement);
        }
    }
}

void TouchReceiver::ResetSwipe()
{
    deltaTouchPosition = {};
    swipeFingerId = -1;
    cameraIsMotion = false;
}
