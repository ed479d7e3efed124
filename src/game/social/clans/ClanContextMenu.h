#pragma once

#include "game/ui/menus/ContextMenu.h"

/// The menu that opens over a clan.
class ClanContextMenu : public ContextMenu {};
