#pragma once

#include "engine/base/Enum.h"

/// The game server knows a platform by this name in lower case.
NAMED_ENUM(SocialPlatform, Undefined, Facebook, Vkontakte, Odnoklassniki, Mail);
