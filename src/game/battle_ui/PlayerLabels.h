#pragma once

#include "game/Engine.h"

#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

/// For showing what other players say about themselves, which can be anything.
namespace PlayerLabels {

/// A code without a flag shows that of an unknown country.
void ShowFlag(Sprite& sprite, std::string_view countryCode);

/// Without line breaks and other control characters, and no longer than any label could show.
std::string OneLine(std::string_view name);

} // namespace PlayerLabels
