#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Starts the UTC date at a moment for as long as it lives, and then puts the clock back as it found it: running on
/// from where it was, or on the system's clock.
///
///     const UtcClockAt clock("2038-01-20T03:00:00Z");
class UtcClockAt {
public:
    explicit UtcClockAt(std::int64_t unixMilliseconds);
    /// An ISO 8601 moment; throws std::invalid_argument for one that is not.
    explicit UtcClockAt(std::string_view moment);
    /// Leaves the date to the system's clock, whatever the clock was before.
    explicit UtcClockAt(std::nullopt_t);
    ~UtcClockAt();
    UtcClockAt(const UtcClockAt&) = delete;
    UtcClockAt& operator=(const UtcClockAt&) = delete;

    /// Starts the date again, at another moment.
    void MoveTo(std::int64_t unixMilliseconds) const;

private:
    std::optional<std::int64_t> found;
};
