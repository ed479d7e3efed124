/*
 * Turns errors of the log into JSON files in "crash_reports". The log listener hands over entries,
 * which are filtered by level and by text, offered to the beforeSend hook, written, and followed
 * by the removal of a surplus file. The listener lives as a member, so reporting lasts exactly as
 * long as the object.
 */
#include "vendors/crash/CrashReporter.h"

#include "engine/base/Files.h"
#include "engine/base/Logger.h"
#include "engine/device/Folders.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"

#include <array>
#include <execinfo.h>
#include <set>

using namespace engine;

namespace vendors {
namespace {

constexpr int MOST_REPORTS_KEPT = 100;

Value StackTrace()
{
    std::array<void*, 48> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols returns a single allocated block, so one free releases all the lines. It
    // returns null when it fails, and the list is then empty.
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), std::free);
    return Value::ListOf(std::span(lines.get(), lines ? count : 0));
}

class LocalCrashReporter : public CrashReporter {
public:
    explicit LocalCrashReporter(CrashReporterOptions options) : options(std::move(options)) {}

private:
    // The insert stands last in the condition so that only errors within the limit are remembered.
    // After 100 different texts nothing more is reported for the life of this object.
    void Hear(const LogEntry& entry)
    {
        // An error that comes every frame is reported once.
        if (entry.level < LogLevel::Error || reported.size() >= MOST_REPORTS_KEPT ||
            !reported.insert(entry.text).second)
            return;

        CrashReport report{.message = entry.text};
        // The hook can change the message that is written, but repeats are still recognised by the
        // text of the log entry.
        if (options.beforeSend)
            options.beforeSend(report);
        // The set already holds this error, so the first report ends in "-001". The number keeps
        // two reports of the same millisecond apart.
        Files::Write(folder / fmt::format("{}-{:03}.json", Time::UtcMilliseconds(), reported.size()),
                     Json::Write(Describe(report, entry)));

        // One file at most goes for each report written: 101 files become 100, but a folder that
        // held more from the start does not shrink to the limit.
        const std::vector<std::filesystem::path> kept = Files::List(folder);
        if (kept.size() > MOST_REPORTS_KEPT)
            Files::Remove(kept.front());
    }

    Value Describe(const CrashReport& report, const LogEntry& entry) const
    {
        Value tags = Value::NewDictionary();
        for (const auto& [name, text] : report.tags)
            tags.Set(name, text);

        Value document = ValueDictionary{{"message", report.message},       {"source", entry.source},
                                         {"release", options.release},      {"environment", options.environment},
                                         {"serverName", report.serverName}, {"tags", tags}};
        if (report.userId)
            document.Set("user", *report.userId);
        if (options.attachStackTrace)
            document.Set("stack", StackTrace());
        return document;
    }

    CrashReporterOptions options;
    std::filesystem::path folder = Folders::Data() / "crash_reports";
    std::set<std::string> reported;
    // Declared last on purpose: it is built after the options, folder and set that Hear uses, and
    // destroyed before them.
    LogListener listener{[this](const LogEntry& entry) { Hear(entry); }};
};

} // namespace

std::shared_ptr<CrashReporter> CrashReporter::Start(CrashReporterOptions options)
{
    return std::make_shared<LocalCrashReporter>(std::move(options));
}

} // namespace vendors
