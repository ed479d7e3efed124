/*
 * Binds the joystick list and the two gyro qualifiers to content fields; the accessors hand them
 * out as loaded.
 */
#include "game/battle_ui/controls/JoystickManager.h"

#include "engine/content/Fields.h"
#include "game/battle_ui/controls/JoystickController.h"

REGISTER_COMPONENT(JoystickManager);

void JoystickManager::Describe(Fields& field)
{
    field("joysticks", joysticks);
    field("horizontalGyroQualifier", horizontalGyroQualifier);
    field("verticalGyroQualifier", verticalGyroQualifier);
}
