/*
 * Registers the video menu component, which adds nothing to ContextMenu.
 */
#include "game/social/menus/VideoRecordContextMenu.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(VideoRecordContextMenu);
