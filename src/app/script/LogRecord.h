#pragma once

#include "engine/base/Logger.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace app {

/// All that is logged while a script plays, and which of the errors the script allows.
class LogRecord {
public:
    LogRecord();

    /// Lets the errors that contain `part` pass, whenever they were logged.
    void Allow(std::string part);
    /// Lets the errors that contain `part` pass from the next entry on, until `EndAllowance` with the number that this
    /// gives: for errors that a passing cause makes the game log.
    size_t AllowFromNow(std::string part);
    /// As `AllowFromNow`, from the entry of that number on.
    size_t AllowFrom(std::string part, size_t entry);
    void EndAllowance(size_t allowance);
    /// How many entries there are: the number of the next.
    size_t Size() const;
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
    /// The entries from `from` up to `until` that contain `part` pass.
    struct Allowance {
        std::string part;
        size_t from = 0;
        size_t until = SIZE_MAX;
    };
    std::vector<Allowance> allowed;
    bool errorsAllowed = false;
    engine::LogListener listener;
};

} // namespace app
