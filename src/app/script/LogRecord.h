#pragma once

#include "engine/base/Logger.h"

#include <mutex>
#include <vector>

namespace app {

/// All that is logged while a script plays, and which of the errors the script allows.
class LogRecord {
public:
    LogRecord();

    void Allow(std::string part) { allowed.push_back(std::move(part)); }
    /// Lets errors pass, but not exceptions: for runs in which the game is made to fail on purpose.
    void AllowErrors() { errorsAllowed = true; }
    /// Hides the entries so far from `Find`. Errors among them still count.
    void Clear();

    /// Whether an entry from `position` on contains `part`. It moves `position` past those that do not.
    bool Find(std::string_view part, size_t& position) const;
    std::vector<engine::LogEntry> ForbiddenErrors() const;
    std::vector<engine::LogEntry> Last(size_t count) const;
    std::vector<engine::LogEntry> Exceptions() const;

private:
    mutable std::mutex mutex;
    std::vector<engine::LogEntry> entries;
    size_t cleared = 0;
    std::vector<std::string> allowed;
    bool errorsAllowed = false;
    engine::LogListener listener;
};

} // namespace app
