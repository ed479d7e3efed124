#pragma once

#include "game/ui/menus/ContextMenu.h"

/// The menu that opens over a recorded battle video.
class VideoRecordContextMenu : public ContextMenu {};
