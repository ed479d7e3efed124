#pragma once

#include "app/script/LogRecord.h"
#include "app/script/ScriptReader.h"
#include "app/script/Timings.h"

namespace app {

/// Plays a script between the frames of the game, and judges the run. There is one at a time.
class ScriptRunner {
public:
    /// `source` is a file, or "-" for the standard input. With `holdFrames`, no frame runs while the next line has
    /// yet to arrive, so that the run does not depend on how fast the lines come.
    ScriptRunner(const std::string& source, bool holdFrames);
    ~ScriptRunner();

    /// The runner whose steps are being read or played.
    static ScriptRunner& Current();

    /// Plays steps until one needs a frame. Gives false once the script has ended or failed, and throws on a bad line.
    bool Advance();
    /// Call it when the game has shut down. It plays what remains, which may still ask about the log,
    /// and tells whether every step held and every error was allowed.
    bool Conclude();

    bool GameHasEnded() const { return gameEnded; }
    LogRecord& Log() { return log; }
    Timings& FrameTimings() { return timings; }

private:
    bool PlayReadSteps();
    void Fail(const ScriptEntry& entry, std::string_view reason);

    LogRecord log;
    Timings timings;
    ScriptReader reader;
    bool holdFrames;
    bool gameEnded = false;
    bool failed = false;
};

/// Writes a line to the standard output at once, for whoever drives the program.
void PrintLine(std::string_view line);

} // namespace app
