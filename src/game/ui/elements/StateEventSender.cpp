/*
 * Registers the component, whose event carries the sender too, so one handler can serve several.
 */
#include "game/ui/elements/StateEventSender.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(StateEventSender);
