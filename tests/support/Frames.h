#pragma once

#include "engine/base/Logger.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

/// Every test runs with a fixed step, from the tests' moment (`TestsMoment`) and with `tests/content/` as a content
/// root. Each test then ends as its own process would: without objects, services, settings or files, and with the
/// content roots that it found. The last one ends with the engine's shutdown.
void RunFrames(int count = 1);
void RunSeconds(float seconds);

/// Runs frames until the condition holds, and tells whether it did within the game's seconds. Past its first second
/// it gives other threads a moment each frame, so that a server's reply isn't outrun by the fixed step.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float mostSeconds = 30);

/// Destroys every object and ends the project's services, as the program's end does, so that the next test of the
/// process meets none of them: the container lets go of its services but leaves their objects, and an object kept
/// across scenes (the HTTP client, the avatars' atlas) would go on serving the next test with the services of this one.
void ResetProgram();

/// Calls `ResetProgram` as it goes: the first local of a test that binds services or makes objects of its own.
struct ResetAtEnd {
    ResetAtEnd() = default;
    ~ResetAtEnd() { ResetProgram(); }
    ResetAtEnd(const ResetAtEnd&) = delete;
    ResetAtEnd& operator=(const ResetAtEnd&) = delete;
};

/// Collects what is logged while it lives. A server's worker may log while the test looks, so each look is taken under
/// the log's own lock.
class CapturedLog {
public:
    int Count(std::string_view fragment) const;
    bool Has(std::string_view fragment) const { return Count(fragment) > 0; }

    /// The texts of the errors and exceptions.
    std::vector<std::string> Errors() const;
    /// Every text, each followed by a line break: to show where a test fails, or to look across lines.
    std::string Text() const;
    /// What was logged so far, in order: a copy, which later entries leave as it is.
    std::vector<engine::LogEntry> Entries() const;
    /// Forgets what was logged so far.
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<engine::LogEntry> entries;
    engine::LogListener listener{[this](const engine::LogEntry& entry) {
        const std::lock_guard lock(mutex);
        entries.push_back(entry);
    }};
};
