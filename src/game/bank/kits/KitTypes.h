#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(KitsType, Newbie, Pro, Base);

/// What a kit can hold.
NAMED_ENUM(Content, Crew, Vehicle, Decal, Pattern, Decorations);

/// Only an exact name counts, not a number.
inline std::optional<Content> ContentNamed(std::string_view name)
{
    const auto number = engine::EnumTableOf<Content>().Find(name);
    return number ? std::optional(static_cast<Content>(*number)) : std::nullopt;
}
