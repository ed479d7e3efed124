/*
 * Makes the log tolerate errors caused by deliberate faults, for as long as a fault lasts and a
 * while beyond. An excuse starts with no end; Settle gives it one by cause, or Step does once the
 * server no longer holds the fault's ticket. Step later closes its allowances and drops it.
 */
#include "app/script/FaultExcuses.h"

#include "app/script/LogRecord.h"
#include "backend/game_server/Faults.h"

#include <algorithm>
#include <limits>

namespace app {

namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

} // namespace

void FaultExcuses::ExcuseServerFault(std::vector<std::string> errors, std::uint64_t ticket)
{
    excuses.push_back({.ticket = ticket, .waiting = std::move(errors), .endsAt = NEVER});
}

void FaultExcuses::Excuse(std::vector<std::string> errors, Cause cause)
{
    Excused excused{.cause = cause, .endsAt = NEVER};
    for (std::string& error : errors)
        excused.allowances.push_back(log.AllowFromNow(std::move(error)));
    excuses.push_back(std::move(excused));
}

void FaultExcuses::Settle(Cause cause, double now)
{
    // Skipping excuses that already have an end keeps a second call from prolonging them.
    for (Excused& excused : excuses)
        if (excused.cause == cause && excused.endsAt == NEVER)
            excused.endsAt = now + ENDED_FAULT_SECONDS;
}

void FaultExcuses::Step(double now)
{
    // Taken before the faults are looked at, so that it is never past what a fault met after that look has caused.
    const size_t looking = log.Size();
    for (Excused& excused : excuses) {
        if (!excused.ticket || excused.endsAt != NEVER || faults.Holds(*excused.ticket))
            continue;
        // The allowance reaches back to the log's size at the previous step: if that was 40 and
        // the log now holds 43 entries, the last three are covered too.
        for (std::string& error : excused.waiting)
            excused.allowances.push_back(log.AllowFrom(std::move(error), lookedAt));
        excused.waiting.clear();
        excused.endsAt = now + SHOWN_FAULT_SECONDS;
    }
    lookedAt = looking;

    std::erase_if(excuses, [&](const Excused& excused) {
        if (now < excused.endsAt)
            return false;
        for (const size_t allowance : excused.allowances)
            log.EndAllowance(allowance);
        return true;
    });
}

} // namespace app
