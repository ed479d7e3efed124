/*
 * Shows how the turret is turned against the hull and offers a press that centres it. On update
 * the sprite takes the turret's yaw, and StepAlpha runs a cycle of Idle, FadeIn, Wait and FadeOut
 * that brings the widgets up when the deviation is too large. While the wrapper is shown, the
 * press state goes to the touch controller at each input poll. The state, curAlpha and counter
 * carry the cycle from one update to the next.
 */
#include "game/battle_ui/modules/Module_TurretRotationIndicator.h"

#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/input/InputFrame.h"
#include "engine/input/TouchController.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/battle_ui/controls/Input.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tools/WidgetTools.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/elements/ConditionHelper.h"
#include "game/ui/elements/InterfaceElementBase.h"
#include "game/ui/elements/StateEventSender.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(Module_TurretRotationIndicator);

void Module_TurretRotationIndicator::Describe(Fields& field)
{
    InterfaceModuleBase::Describe(field);
    field.Required("sprTurret", sprTurret);
    field.Required("uiitem", uiitem);
    field("conditionHelper", conditionHelper);
    field("objectsToChangeAlpha", objectsToChangeAlpha);
    field("speedOfRisingAlfa", speedOfRisingAlfa);
    field("speedOfFallingAlfa", speedOfFallingAlfa);
    field("waitingTime", waitingTime);
    field("idleAlpha", idleAlpha);
    field("permissibleDeviation", permissibleDeviation);
}

void Module_TurretRotationIndicator::OnWake()
{
    if (!ProfileInfo::Instance()->IsBattleTutorialCompleted())
        return Hide();

    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(Show));
    GiveWayToStatTable();
    // Connected before the initial state is set below, so that a switch it causes already reaches
    // the handler.
    wrapper->stateChanged += BIND(OnWrapperStateChanged);
    if (conditionHelper)
        conditionHelper->SetState(BattleGUI::IsTargetPlatformForShowingJoysticks() ? 1 : 0);
    if (setInitialStateOnAwake)
        SetActive(initialState);
    HelpTools::SetAlphaToAllInterfaceElementsInCollection(objectsToChangeAlpha, idleAlpha);
}

void Module_TurretRotationIndicator::OnUpdate()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    const Ref<SceneObject> turret = me ? me->Turret() : nullptr;
    if (!turret)
        return;
    // The turret's yaw about y becomes the sprite's turn about z, in the plane of the screen.
    sprTurret->Object().SetLocalEulerAngles({0, 0, turret->LocalEulerAngles().y});
    StepAlpha(Angle(turret->Forward(), me->Body()->Forward()) > permissibleDeviation);
}

void Module_TurretRotationIndicator::StepAlpha(bool isDeviated)
{
    using enum AlphaState;
    switch (state) {
    case Idle:
        return isDeviated ? Fade(FadeIn) : Rest(Idle, false);
    case FadeIn:
        // A fade-in runs to its end even if the turret comes back into range meanwhile.
        return curAlpha < 1 ? Fade(FadeIn) : Rest(Wait, isDeviated);
    case Wait:
        // Rest zeroes the counter while the turret deviates, so waitingTime runs from the moment
        // it is back in range.
        return counter >= waitingTime ? Fade(FadeOut) : Rest(Wait, isDeviated);
    case FadeOut:
        if (isDeviated)
            return Fade(FadeIn);
        return curAlpha > 0 ? Fade(FadeOut) : Rest(Idle, false);
    }
}

void Module_TurretRotationIndicator::Fade(AlphaState direction)
{
    SetState(direction);
    // Steps may overshoot: from 0, at a rising speed of 3 and frames of 0.1 seconds, alpha goes
    // 0.3, 0.6, 0.9, 1.2, and Rest then sets it to 1.
    curAlpha += Time::Delta() * (direction == AlphaState::FadeIn ? speedOfRisingAlfa : -speedOfFallingAlfa);
    HelpTools::SetAlphaToAllInterfaceElementsInCollection(objectsToChangeAlpha, curAlpha);
}

void Module_TurretRotationIndicator::Rest(AlphaState resting, bool isDeviated)
{
    SetState(resting);
    curAlpha = resting == AlphaState::Wait ? 1 : 0;
    counter = isDeviated ? 0 : counter + Time::Delta();
}

void Module_TurretRotationIndicator::SetState(AlphaState value)
{
    // Only a real change of state restarts the counter; staying in Wait lets it add up.
    if (std::exchange(state, value) != value)
        counter = 0;
}

void Module_TurretRotationIndicator::OnWrapperStateChanged(const Ref<StateEventSender>&, bool shown)
{
    // A stored 0 keeps the touch button from being polled; an unset preference counts as 1.
    if (Preferences::GetInt("TurretButtonActive", 1) == 0)
        return;
    if (shown)
        InputFrame::Polled() += BIND(InputSourceUpdateHandler);
    else
        InputFrame::Polled() -= BIND(InputSourceUpdateHandler);
}

void Module_TurretRotationIndicator::InputSourceUpdateHandler()
{
    // Sent when not pressed too, so the controller also learns of the release.
    Input::TouchController().SetButton("Center Turret", uiitem->IsPressed());
}

Rect Module_TurretRotationIndicator::Coord() const
{
    return ScreenRectOf(sprTurret);
}
