#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(KitsType, Newbie, Pro, Base);

/// What a kit can hold.
NAMED_ENUM(Content, Crew, Vehicle, Decal, Pattern, Decorations);
