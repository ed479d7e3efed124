#pragma once

#include "engine/base/Enum.h"

/// What a player can do on a social network. The server and the profile know each by its name.
NAMED_ENUM(SocialAction, bookmarked, joined, shared, invited, activated);
