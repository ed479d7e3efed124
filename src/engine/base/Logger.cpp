/*
 * Prints log entries to stderr and passes them on to the registered listeners. All threads share
 * one LogState behind one mutex, which is held while listeners hear an entry. The level methods
 * and CurrentException all go through Logger::Write.
 */
#include "engine/base/Logger.h"

#include "engine/base/Cancelled.h"
#include "engine/base/Tracked.h"

#include <cstdio>
#include <fmt/format.h>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    // Recursive, because a listener may log or register another listener on the thread that
    // already holds it.
    std::recursive_mutex mutex;
    // Not owned; each listener adds itself when made and takes itself out when destroyed.
    std::vector<const LogListener*> listeners;
    bool printing = true;
    bool telling = false;
};

/// Never destroyed, because destructors of other statics may still log.
LogState& TheLog()
{
    static auto* const log = new LogState;
    return *log;
}

void Print(const LogEntry& entry)
{
    // Indexed by the value of LogLevel, so the order must match that enumeration.
    static constexpr const char* PREFIXES[] = {"", "warning: ", "error: ", "exception: "};
    const std::string line = fmt::format("{}{}{}\n", PREFIXES[static_cast<int>(entry.level)], entry.text,
                                         entry.source.empty() ? "" : fmt::format("  [{}]", entry.source));
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Logger::Write(LogLevel level, std::string_view text, const Tracked* about)
{
    const LogEntry entry{level, std::string(text), about ? about->LogName() : ""};
    LogState& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (log.printing)
        Print(entry);
    // An entry logged by a listener is printed but not passed on, or listeners that log would call
    // each other without end. The outer call resets the flag.
    if (std::exchange(log.telling, true))
        return;

    // A listener may add another while it hears.
    for (std::size_t i = 0; i < log.listeners.size(); ++i) // NOLINT(modernize-loop-convert)
        Guarded(nullptr, [&] { log.listeners[i]->Hear(entry); });
    log.telling = false;
}

void Logger::Info(std::string_view text, const Tracked* about)
{
    Write(LogLevel::Info, text, about);
}

void Logger::Warning(std::string_view text, const Tracked* about)
{
    Write(LogLevel::Warning, text, about);
}

void Logger::Error(std::string_view text, const Tracked* about)
{
    Write(LogLevel::Error, text, about);
}

void Logger::CurrentException(const Tracked* about)
{
    try {
        // Throws the current exception again to learn its type, so this must be called while one
        // is being handled; otherwise the program terminates.
        throw;
    } catch (const Cancelled&) {
        // Being cancelled is not logged as a failure.
        return;
    } catch (const std::exception& error) {
        Write(LogLevel::Exception, error.what(), about);
    } catch (...) {
        Write(LogLevel::Exception, "An exception of an unknown kind", about);
    }
}

void Logger::SetPrinting(bool printing)
{
    const std::lock_guard lock(TheLog().mutex);
    TheLog().printing = printing;
}

LogListener::LogListener(std::function<void(const LogEntry&)> hear) : hear(std::move(hear))
{
    const std::lock_guard lock(TheLog().mutex);
    TheLog().listeners.push_back(this);
}

LogListener::~LogListener()
{
    const std::lock_guard lock(TheLog().mutex);
    std::erase(TheLog().listeners, this);
}

} // namespace engine
