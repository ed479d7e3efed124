#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vendors {

struct CrashReport {
    std::string message;
    std::optional<std::string> userId;
    std::string serverName;
    std::map<std::string, std::string> tags;
};

struct CrashReporterOptions {
    std::string address;
    std::string release;
    std::string environment;
    bool captureInEditor = false;
    bool reportLoadedLibraries = false;
    bool sendPersonalData = false;
    bool attachStackTrace = false;
    bool nativeLineNumbers = false;

    /// Edits each report before it goes, on the thread that logged the error.
    std::function<void(CrashReport&)> beforeSend;
};

/// The error-reporting service. For as long as it lives it reports every error and exception of the log.
class CrashReporter {
public:
    /// The local one, which writes each report to "crash_reports/" in the data folder.
    static std::shared_ptr<CrashReporter> Start(CrashReporterOptions options);

    virtual ~CrashReporter() = default;
};

} // namespace vendors
