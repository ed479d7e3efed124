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

void LogRecord::Clear()
{
    const std::lock_guard lock(mutex);
    cleared = entries.size();
}

bool LogRecord::Find(std::string_view part, size_t& position) const
{
    const std::lock_guard lock(mutex);
    position = std::max(position, cleared);
    while (position < entries.size() && !Mentions(entries[position], part))
        ++position;
    return position < entries.size();
}

std::vector<LogEntry> LogRecord::ForbiddenErrors() const
{
    const std::lock_guard lock(mutex);
    std::vector<LogEntry> errors;
    for (const LogEntry& entry : entries) {
        const auto excuses = [&](const std::string& part) { return Mentions(entry, part); };
        const bool tolerated = errorsAllowed && entry.level == LogLevel::Error;
        if (entry.level >= LogLevel::Error && !tolerated && std::ranges::none_of(allowed, excuses))
            errors.push_back(entry);
    }
    return errors;
}

std::vector<LogEntry> LogRecord::Last(size_t count) const
{
    const std::lock_guard lock(mutex);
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
