/*
 * Binds the axis names, the mode and the mouse setting to content; `isOn` is not among the fields.
 */
#include "game/battle_ui/controls/auxiliary/JoystickAllScreen.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(JoystickAllScreen);

void JoystickAllScreen::Describe(Fields& field)
{
    field("horizontalAxisKey", horizontalAxisKey);
    field("verticalAxisKey", verticalAxisKey);
    field("mode", mode);
    field("mouseSupport", mouseSupport);
}
