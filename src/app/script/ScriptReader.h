#pragma once

#include "app/script/Vocabulary.h"

#include <deque>
#include <filesystem>

namespace app {

/// A step with the line that it was read from.
struct ScriptEntry {
    std::string place; ///< "file:line"
    std::string text;
    ScriptStep step;
};

/// Turns a script into steps: a file at once, the standard input as its lines arrive. A bad line throws a
/// `ScriptError` that names its place.
class ScriptReader {
public:
    /// `source` is a file, or "-" for the standard input.
    explicit ScriptReader(const std::string& source);

    /// The step whose turn it is, among those read so far; null if there is none.
    ScriptEntry* Current() { return entries.empty() ? nullptr : &entries.front(); }
    void Next() { entries.pop_front(); }

    bool MayGrow() const { return inputOpen; }
    /// Reads what the standard input has by now, waiting that long if it has nothing.
    void ReadInput(int waitMilliseconds);

private:
    void ReadFile(const std::filesystem::path& file);
    void ReadLine(const std::string& text, const std::filesystem::path& file, int number);

    std::deque<ScriptEntry> entries;
    std::vector<std::filesystem::path> openFiles;
    bool inputOpen = false;
    std::string unfinishedLine;
    int inputLines = 0;
};

} // namespace app
