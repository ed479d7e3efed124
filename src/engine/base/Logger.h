#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Tracked;

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string source; ///< The path of the object that the entry is about, or empty.
};

/// The engine's log. Any thread may write; an entry about an object is for the main thread only.
namespace Logger {

void Write(LogLevel level, std::string_view text, const Tracked* about = nullptr);
void Info(std::string_view text, const Tracked* about = nullptr);
void Warning(std::string_view text, const Tracked* about = nullptr);
void Error(std::string_view text, const Tracked* about = nullptr);

/// Logs the exception that is being handled; call it inside a catch block. A cancellation is silent.
void CurrentException(const Tracked* about = nullptr);

/// Whether entries are also printed to the standard error stream, as they are at first.
void SetPrinting(bool printing);

} // namespace Logger

/// Runs a callback so that an exception ends only that callback, and is logged with the object that it was for.
template <class Function>
void Guarded(const Tracked* about, Function&& function)
{
    try {
        function();
    } catch (...) {
        Logger::CurrentException(about);
    }
}

/// Hears every entry for as long as it lives, on the thread that wrote it and one entry at a time.
/// What a listener logs itself is printed, but not heard.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> hear);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

    void Hear(const LogEntry& entry) const { hear(entry); }

private:
    std::function<void(const LogEntry&)> hear;
};

} // namespace engine
