#pragma once

// The namespace `MiscToolsCommon`: small tools that know nothing of the game's rules, one header for each subject.

#include "game/core/tools/Chance.h"
#include "game/core/tools/HierarchyTools.h"
#include "game/core/tools/LayerTools.h"
#include "game/core/tools/NumberTools.h"
#include "game/core/tools/OrderedLinkedList.h"
#include "game/core/tools/PictureTools.h"
#include "game/core/tools/TextTools.h"
#include "game/core/tools/TimeStamps.h"
#include "game/core/tools/TimedRoutines.h"
