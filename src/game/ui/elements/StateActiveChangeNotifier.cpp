/*
 * Registers the component that turns enabling and disabling into a true or false event.
 */
#include "game/ui/elements/StateActiveChangeNotifier.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(StateActiveChangeNotifier);
