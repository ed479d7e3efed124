#pragma once

#include "game/Engine.h"

#include <string>
#include <string_view>

namespace engine {
class Sprite;
} // namespace engine

/// Shows what another client says of itself, which can be anything.
namespace PeerLabels {

/// Without line breaks and other control characters.
std::string OneLine(std::string_view text);

/// A code that has no flag gets that of an unknown country.
void ShowFlag(Sprite& sprite, std::string_view country);

} // namespace PeerLabels
