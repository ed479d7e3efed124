/*
 * Registers a component that adds nothing to its base class.
 */
#include "game/battle_ui/cameras/companions/CameraTriggerHandler.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(CameraTriggerHandler);
