/*
 * Collects log entries as they arrive and works out which errors a script has not allowed. Entries
 * are only ever appended, so an index names the same entry for good, and allowances, Clear and
 * Find all rely on that. Allowances are weighed only when ForbiddenErrors is asked, so one can
 * cover entries logged before it was made.
 */
#include "app/script/LogRecord.h"

#include <algorithm>

using namespace engine;

namespace app {

namespace {

bool Mentions(const LogEntry& entry, std::string_view part)
{
    return entry.text.find(part) != std::string::npos;
}

} // namespace

LogRecord::LogRecord()
    : listener([this](const LogEntry& entry) {
          const std::lock_guard lock(mutex);
          entries.push_back(entry);
      })
{
}

void LogRecord::Allow(std::string part)
{
    const std::lock_guard lock(mutex);
    allowed.push_back({std::move(part)});
}

size_t LogRecord::AllowFromNow(std::string part)
{
    // Size releases the lock before AllowFrom takes it, as the mutex is not recursive. An entry
    // logged in between is still covered.
    return AllowFrom(std::move(part), Size());
}

size_t LogRecord::AllowFrom(std::string part, size_t entry)
{
    const std::lock_guard lock(mutex);
    allowed.push_back({std::move(part), entry});
    // Allowances are never removed, so this index stays valid for EndAllowance.
    return allowed.size() - 1;
}

size_t LogRecord::Size() const
{
    const std::lock_guard lock(mutex);
    return entries.size();
}

void LogRecord::EndAllowance(size_t allowance)
{
    const std::lock_guard lock(mutex);
    allowed.at(allowance).until = entries.size();
}

void LogRecord::Clear()
{
    const std::lock_guard lock(mutex);
    cleared = entries.size();
}

bool LogRecord::Find(std::string_view part, size_t& position) const
{
    const std::lock_guard lock(mutex);
    // On a match the position stays at that entry, so a search for the next must start one
    // further. Without one it ends at the size, and a later call looks only at newer entries.
    position = std::max(position, cleared);
    while (position < entries.size() && !Mentions(entries[position], part))
        ++position;
    return position < entries.size();
}

std::vector<LogEntry> LogRecord::ForbiddenErrors() const
{
    const std::lock_guard lock(mutex);
    std::vector<LogEntry> errors;
    for (size_t number = 0; number < entries.size(); ++number) {
        const LogEntry& entry = entries[number];
        const auto excuses = [&](const Allowance& allowance) {
            // From 5 until 8 excuses entries 5, 6 and 7.
            return number >= allowance.from && number < allowance.until && Mentions(entry, allowance.part);
        };
        const bool tolerated = errorsAllowed && entry.level == LogLevel::Error;
        if (entry.level >= LogLevel::Error && !tolerated && std::ranges::none_of(allowed, excuses))
            errors.push_back(entry);
    }
    return errors;
}

std::vector<LogEntry> LogRecord::Last(size_t count) const
{
    const std::lock_guard lock(mutex);
    // Asking for 10 of 4 entries gives all 4.
    return {entries.end() - std::min(count, entries.size()), entries.end()};
}

std::vector<LogEntry> LogRecord::Exceptions() const
{
    const std::lock_guard lock(mutex);
    std::vector<LogEntry> exceptions;
    std::ranges::copy_if(entries, std::back_inserter(exceptions),
                         [](const LogEntry& entry) { return entry.level == LogLevel::Exception; });
    return exceptions;
}

} // namespace app
