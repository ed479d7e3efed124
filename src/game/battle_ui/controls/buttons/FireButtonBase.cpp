/*
 * Keeps a pressed flag and copies it at each input poll to the touch controller's button for its
 * shell type. The reload mark is separate: `SimulateReloading` sets it, `WeaponReloaded` clears
 * it, and it does not block a press.
 */
#include "game/battle_ui/controls/buttons/FireButtonBase.h"

#include "engine/content/Fields.h"
#include "engine/input/InputFrame.h"
#include "engine/input/TouchController.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/battle_ui/controls/Input.h"
#include "game/battle_ui/controls/JoystickController.h"
#include "game/core/events/Dispatcher.h"

REGISTER_COMPONENT(FireButtonBase);

void FireButtonBase::Describe(Fields& field)
{
    field("fireButton", fireButton);
    field.Required("sprFireButton", sprFireButton);
    field("shellType", shellType);
    field.Method(BIND(FireButton_Down));
    field.Method(BIND(FireButton_Up));
}

bool FireButtonBase::NeedDeadzone() const
{
    return sprFireButton->IsActiveAndEnabled();
}

void FireButtonBase::OnWake()
{
    Dispatcher::Subscribe(EventId::WeaponReloaded, BIND(OnReloaded));
}

void FireButtonBase::OnEnable()
{
    InputFrame::Polled() += BIND(InputSourceUpdateHandler);
}

void FireButtonBase::OnDisable()
{
    InputFrame::Polled() -= BIND(InputSourceUpdateHandler);
    // Hidden under the finger, it must not go on firing.
    FireButton_Up();
    // The handler has just been unsubscribed, so no poll will write the release. It is written by
    // hand, after the flag is cleared.
    InputSourceUpdateHandler();
}

bool FireButtonBase::FireButton_Down()
{
    // A refused press leaves the flag as it was.
    if (!JoystickController::CanAct())
        return false;
    isPressed = true;
    return true;
}

void FireButtonBase::OnReloaded(const EventInfo_I& shell)
{
    // The event carries the number of the shell type, and a reload of another type is ignored.
    if (shell.int1 == EnumNumber(shellType))
        isReloading = false;
}

void FireButtonBase::InputSourceUpdateHandler()
{
    Input::TouchController().SetButtonAt(EnumNumber(shellType), isPressed);
}
