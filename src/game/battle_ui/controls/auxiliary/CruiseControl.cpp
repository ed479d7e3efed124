/*
 * Registers a marker component that has no fields or behaviour.
 */
#include "game/battle_ui/controls/auxiliary/CruiseControl.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(CruiseControl);
