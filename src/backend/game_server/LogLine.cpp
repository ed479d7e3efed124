#include "backend/game_server/LogLine.h"

#include <fmt/format.h>

namespace backend {
namespace {

/// Longer than any id, line of chat or message to the support that the game sends; a save or a picture is cut.
constexpr size_t MAX_LOGGED_BYTES = 1500;
/// The second byte of a two-byte UTF-8 character U+0080 to U+009F, the controls of the upper half.
constexpr unsigned char UPPER_CONTROL_LEAD = 0xc2;
constexpr unsigned char UPPER_CONTROL_LAST = 0x9f;

bool IsControlByte(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7f;
}

/// Where a cut at `size` bytes would split a character, the cut comes before it.
size_t CutBefore(std::string_view value, size_t size)
{
    while (size > 0 && (static_cast<unsigned char>(value[size]) & 0xc0) == 0x80)
        --size;
    return size;
}

} // namespace

std::string ForLog(std::string_view value)
{
    const size_t kept = value.size() > MAX_LOGGED_BYTES ? CutBefore(value, MAX_LOGGED_BYTES) : value.size();
    std::string line;
    line.reserve(kept);
    for (size_t at = 0; at < kept; ++at) {
        const auto byte = static_cast<unsigned char>(value[at]);
        const auto next = at + 1 < kept ? static_cast<unsigned char>(value[at + 1]) : 0;
        if (byte == '\\') {
            line += "\\\\";
        } else if (IsControlByte(byte)) {
            line += fmt::format("\\x{:02x}", byte);
        } else if (byte == UPPER_CONTROL_LEAD && next >= 0x80 && next <= UPPER_CONTROL_LAST) {
            line += fmt::format("\\u{:04x}", next);
            ++at;
        } else {
            line += static_cast<char>(byte);
        }
    }
    if (kept < value.size())
        line += fmt::format("…({} bytes)", value.size());
    return line;
}

} // namespace backend
