#pragma once

// The namespace `HelpTools`, one header for each subject. Its catalogue import is in CatalogueImport.h.

#include "game/core/tools/EnumParsing.h"
#include "game/core/tools/InputMath.h"
#include "game/core/tools/WidgetTools.h"
