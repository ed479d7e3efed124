#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace backend {

/// What a player writes for others to read, such as a nickname or a line of chat.
namespace WrittenText {

struct Bounds {
    int letters;
    size_t bytes;
};

/// Why others may not be shown the text, or empty when they may: it must be UTF-8 within the bounds, hold no
/// control character and nothing that turns the direction of what follows, and show something.
std::string Flaw(std::string_view text, Bounds bounds);

} // namespace WrittenText
} // namespace backend
