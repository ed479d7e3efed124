#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// Says why a line cannot be read, or why its step does not hold. The runner adds the file and the line.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one line of a script, taken from left to right. Taking one of the wrong kind throws a `ScriptError`
/// that names `what` was expected ("a key's name").
///
/// A text stands in double quotes, with \" \\ and \n as escapes. A word that holds spaces stands in single quotes.
/// A # at the start of a word begins a comment.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view line);

    bool AtEnd() const { return next == tokens.size(); }
    bool NextIsText() const;
    bool NextIsNumber() const;

    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);
    std::string Word(std::string_view what);
    std::string Text(std::string_view what);
    std::string WordOrText(std::string_view what);
    float Number(std::string_view what);
    /// A number that is not negative.
    float Seconds();
    void ExpectEnd() const;

private:
    struct Token {
        std::string text;
        char quote = 0;
    };

    [[noreturn]] void Refuse(std::string_view expected) const;

    std::vector<Token> tokens;
    size_t next = 0;
};

} // namespace app
