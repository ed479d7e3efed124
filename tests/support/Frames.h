#pragma once

#include "engine/base/Logger.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Every test runs with a fixed step, from the tests' moment (`TestsMoment`) and with `tests/content/` as a content
/// root, and ends with the engine's shutdown.
void RunFrames(int count = 1);
void RunSeconds(float seconds);

/// Runs frames until the condition holds, and tells whether it did in time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float mostSeconds = 30);

/// Collects what is logged while it lives.
class CapturedLog {
public:
    int Count(std::string_view fragment) const;
    bool Has(std::string_view fragment) const { return Count(fragment) > 0; }

    /// The texts of the errors and exceptions.
    std::vector<std::string> Errors() const;
    /// Every text, each followed by a line break: to show where a test fails, or to look across lines.
    std::string Text() const;

    std::vector<engine::LogEntry> entries;

private:
    engine::LogListener listener{[this](const engine::LogEntry& entry) { entries.push_back(entry); }};
};
