#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {
class Faults;
}

namespace app {

class LogRecord;

/// The errors that a run under faults lets the game log, each only while the fault that it belongs to can cause it: a
/// server's fault from the moment that a request meets it, a lasting or a stand-in's from its start, and either for a
/// while after, as the game gives up on what it asked.
class FaultExcuses {
public:
    /// What the errors are excused by. Only one lasting fault and one stand-in's hold at a time.
    enum class Cause { Lasting, Vendor };

    /// How long the errors of a server's fault are excused after a request met it: the patient requests give up after
    /// 60 s, and those who asked log their failure a moment later.
    static constexpr double SHOWN_FAULT_SECONDS = 75;
    /// And those of a lasting or a stand-in's fault after it ended: a squad tries the relay again every 3 s, ten times.
    static constexpr double ENDED_FAULT_SECONDS = 30;

    FaultExcuses(LogRecord& log, backend::Faults& faults) : log(log), faults(faults) {}

    /// The errors of the server's fault of `ticket`, which excuse nothing until a request has met it.
    void ExcuseServerFault(std::vector<std::string> errors, std::uint64_t ticket);
    /// The errors of a lasting or a stand-in's fault, from now on.
    void Excuse(std::vector<std::string> errors, Cause cause);
    /// The fault of the cause has ended: its errors are excused for a while more.
    void Settle(Cause cause, double now);
    /// Call it between frames: it notes the server's faults that requests have met, and ends the excuses whose time
    /// is up.
    void Step(double now);

private:
    struct Excused {
        std::optional<Cause> cause;
        std::optional<std::uint64_t> ticket;
        /// The errors of a server's fault that no request has met yet.
        std::vector<std::string> waiting;
        std::vector<size_t> allowances;
        double endsAt;
    };

    LogRecord& log;
    backend::Faults& faults;
    std::vector<Excused> excuses;
    /// The size of the log when the server's faults were last seen to hold: what a fault met since then made the game
    /// log comes after it.
    size_t lookedAt = 0;
};

} // namespace app
