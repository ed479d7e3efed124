#pragma once

#include "engine/base/Color.h"

#include <string>
#include <string_view>

namespace engine {
struct Pixel;
}

namespace HexToColor {

/// RRGGBB or RRGGBBAA, with any "0x" and "#" left out. Throws `std::invalid_argument` on anything else.
engine::Color hexToColor(std::string_view text);
/// RRGGBB.
std::string colorToHex(const engine::Pixel& color);

} // namespace HexToColor
