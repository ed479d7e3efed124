/*
 * Registers the component, whose waking empties a static set of materials.
 */
#include "game/media/materials/MaterialManager.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(MaterialManager);
