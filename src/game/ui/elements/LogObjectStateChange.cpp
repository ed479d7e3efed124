/*
 * Registers the component, which logs its object's path at error level on each switch.
 */
#include "game/ui/elements/LogObjectStateChange.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(LogObjectStateChange);
