/*
 * Lets callers ask for the hand brake without holding the button.
 */
#include "game/battle_ui/controls/auxiliary/HandBrakeButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Touchable.h"

REGISTER_COMPONENT(HandBrakeButton);

bool HandBrakeButton::IsPressed()
{
    // Until a button has woken there is no instance, and the brake counts as not pressed.
    return instance && instance->btnHandBrake->IsPressed();
}

void HandBrakeButton::Describe(Fields& field)
{
    field.Required("btnHandBrake", btnHandBrake);
}
