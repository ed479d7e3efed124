#pragma once

#include "engine/base/Digest.h"
#include "engine/base/Text.h"
#include "game/Engine.h"

namespace MiscToolsCommon {

std::string CheckIfNull(const auto& object, std::string_view name)
{
    return fmt::format("{0} {1}", name, object ? "is NOT NULL" : "is NULL");
}

inline std::string Base64Encode(std::string_view text)
{
    return Base64::Encode(text);
}

/// The index, in characters, of the first `char32_t` that the predicate takes; else -1.
int FindFirstInString(std::string_view text, auto predicate)
{
    const std::u32string characters = Text::Decode(text);
    const auto found = std::ranges::find_if(characters, predicate);
    return found == characters.end() ? -1 : static_cast<int>(found - characters.begin());
}

} // namespace MiscToolsCommon
