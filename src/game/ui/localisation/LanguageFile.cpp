/*
 * Turns the bytes of a language file into a dictionary, one line at a time, skipping comments and
 * stubs and logging lines that have no equals sign.
 */
#include "game/ui/localisation/LanguageFile.h"

#include "engine/base/Logger.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

using namespace engine;

namespace {

bool IsSkipped(std::string_view line)
{
    constexpr std::size_t BYTES_OF_TWO_CHARACTERS = 8;
    // A UTF-8 character takes at most four bytes, so eight hold the first two whole. A # in second
    // place also marks a comment, as it does behind a byte order mark.
    const std::u32string start = Text::Decode(line.substr(0, BYTES_OF_TWO_CHARACTERS));
    return start.size() < 2 || start[0] == U'#' || start[1] == U'#';
}

} // namespace

LanguageFile::Dictionary LanguageFile::Parse(std::string_view bytes, std::string_view language, std::string_view path)
{
    const std::vector<std::string> lines = Text::Split(bytes, '\n');
    Dictionary dictionary;
    dictionary.reserve(lines.size());
    for (const std::string& line : lines) {
        if (IsSkipped(line))
            continue;

        const std::vector<std::string> parts = Text::Split(line, '=');
        if (parts.size() < 2) {
            Logger::Info(fmt::format("Localization loading error ({}): line = {}", language, line));
            continue;
        }

        const std::string key = Text::Trim(parts[0]);
        // try_emplace leaves an existing entry alone, so the first of two lines with the same key
        // wins.
        if (!dictionary.try_emplace(key, Text::Trim(Text::Replace(parts[1], "\\", "\n"))).second)
            Logger::Error(fmt::format("Localization key {} already exists in file {}", key, path));
    }
    return dictionary;
}
