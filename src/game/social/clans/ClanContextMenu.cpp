/*
 * Registers the clan menu as a component; its behaviour is ContextMenu's own.
 */
#include "game/social/clans/ClanContextMenu.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(ClanContextMenu);
