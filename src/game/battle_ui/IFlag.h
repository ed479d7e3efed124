#pragma once

#include "engine/base/Enum.h"

/// What the player wants to see beside names. The profile keeps it as a number.
NAMED_ENUM(AvatarOption, showEverything, showOnlyFlags, showNothing, showOnlyAvatars);

/// Something that shows a player's flag, as far as the settings allow.
class IFlag {
public:
    virtual ~IFlag() = default;
    virtual void ApplyAvatarOption() = 0;
};
