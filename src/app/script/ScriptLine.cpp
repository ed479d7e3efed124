/*
 * Splits a line into tokens in the constructor, then hands them out from left to right through one
 * shared position. The methods that take a token check it first and move on only if it fits;
 * otherwise Refuse throws and the position stays where it was. Each token remembers its quote,
 * which is how a quoted 5 stays a text while a bare 5 is a number.
 */
#include "app/script/ScriptLine.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace app {

namespace {

constexpr std::string_view BLANKS = " \t\r";

/// Takes a quoted text off the front of `rest`.
std::string TakeQuoted(std::string_view& rest)
{
    const char quote = rest.front();
    std::string text;
    for (size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == quote) {
            // Drops the closing quote as well, so that the caller goes on right behind it. No
            // blank is needed there: "a"b gives the two tokens a and b.
            rest.remove_prefix(i + 1);
            return text;
        }
        // The character after a backslash is taken here, so an escaped quote never reaches the
        // test above that would end the text.
        if (rest[i] == '\\' && i + 1 < rest.size())
            text += rest[++i] == 'n' ? '\n' : rest[i];
        else
            text += rest[i];
    }
    throw ScriptError(fmt::format("the closing {} is missing", quote));
}

std::optional<float> ReadNumber(std::string_view word)
{
    float number = 0;
    const char* first = word.data();
    const char* last = first + word.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole word has to be a number, so 12px is refused, and so are inf and nan, which
    // from_chars accepts.
    if (error != std::errc() || end != last || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

ScriptLine::ScriptLine(std::string_view line)
{
    for (;;) {
        const size_t start = line.find_first_not_of(BLANKS);
        // A # counts only where a word would begin; a#b stays one word.
        if (start == line.npos || line[start] == '#')
            return;
        line.remove_prefix(start);

        if (const char first = line.front(); first == '"' || first == '\'') {
            tokens.push_back({TakeQuoted(line), first});
        } else {
            // With no blank left, find_first_of gives npos and substr takes the rest of the line.
            const std::string_view word = line.substr(0, line.find_first_of(BLANKS));
            tokens.push_back({std::string(word)});
            line.remove_prefix(word.size());
        }
    }
}

bool ScriptLine::NextIsText() const
{
    return !AtEnd() && tokens[next].quote == '"';
}

bool ScriptLine::NextIsNumber() const
{
    return !AtEnd() && !tokens[next].quote && ReadNumber(tokens[next].text);
}

bool ScriptLine::Accept(std::string_view word)
{
    // A quoted word never matches, so quotes keep a name from being read as a keyword.
    if (AtEnd() || tokens[next].quote || tokens[next].text != word)
        return false;
    ++next;
    return true;
}

std::string ScriptLine::Word(std::string_view what)
{
    // Single quotes pass, since they only hold a word with spaces together.
    if (NextIsText())
        Refuse(fmt::format("{} without double quotes", what));
    return WordOrText(what);
}

std::string ScriptLine::Text(std::string_view what)
{
    if (!NextIsText())
        Refuse(fmt::format("{} in double quotes", what));
    return tokens[next++].text;
}

std::string ScriptLine::WordOrText(std::string_view what)
{
    if (AtEnd())
        Refuse(what);
    return tokens[next++].text;
}

float ScriptLine::Number(std::string_view what)
{
    const std::optional<float> number = NextIsNumber() ? ReadNumber(tokens[next].text) : std::nullopt;
    if (!number)
        Refuse(what);
    ++next;
    return *number;
}

float ScriptLine::Seconds()
{
    const std::optional<float> seconds = NextIsNumber() ? ReadNumber(tokens[next].text) : std::nullopt;
    if (!seconds || *seconds < 0)
        Refuse("a number of seconds");
    ++next;
    return *seconds;
}

void ScriptLine::ExpectEnd() const
{
    if (!AtEnd())
        Refuse("the end of the line");
}

void ScriptLine::Refuse(std::string_view expected) const
{
    // At the end there is no token to quote, so this case must come before the one that reads
    // tokens[next].
    if (AtEnd())
        throw ScriptError(fmt::format("expected {}, but the line ends", expected));
    throw ScriptError(fmt::format("expected {}, not '{}'", expected, tokens[next].text));
}

} // namespace app
