/*
 * The checks run in a fixed order and the first that fails gives the reason, so a text with
 * several flaws is told of one at a time. An empty string means that all of them passed.
 */
#include "backend/game_server/WrittenText.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace backend {
namespace {

using namespace engine;

/// The embeddings, overrides and isolates, which would turn the text after a name or a line around.
bool TurnsDirection(char32_t character)
{
    return (character >= U'\u202a' && character <= U'\u202e') || (character >= U'\u2066' && character <= U'\u2069');
}

} // namespace

std::string WrittenText::Flaw(std::string_view text, Bounds bounds)
{
    // Comes first because the counting and decoding below read the text as UTF-8.
    if (!Text::IsValidUtf8(text))
        return "no UTF-8";
    if (const int letters = Text::Length(text); letters > bounds.letters)
        return fmt::format("{} letters, {} at most", letters, bounds.letters);
    if (text.size() > bounds.bytes)
        return fmt::format("{} bytes, {} at most", text.size(), bounds.bytes);
    const std::u32string characters = Text::Decode(text);
    if (std::ranges::any_of(characters, Text::IsControl))
        return "a control character";
    if (std::ranges::any_of(characters, TurnsDirection))
        return "a change of direction";
    // This holds for no characters at all too, so an empty text is refused here.
    if (std::ranges::all_of(characters, Text::IsInvisible))
        return "nothing visible";
    return "";
}

} // namespace backend
