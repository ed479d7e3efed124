#pragma once

#include "engine/base/Enum.h"

/// The kinds of bots, from the most harmless.
NAMED_ENUM(BotBehaviours, Target, Fighter, Agressor, Tutorial);
