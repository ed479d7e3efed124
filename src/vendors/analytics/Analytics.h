#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Enum.h"
#include "engine/value/Value.h"

#include <memory>
#include <string>

namespace vendors {

NAMED_ENUM(DependencyStatus, Available, UnavailableOther);

/// The analytics service, which also keeps the keys of crash reports.
class Analytics {
public:
    /// The local one, which writes the journal "analytics". The setting "analytics.start" makes its check of
    /// dependencies "fail" or stay "silent".
    static std::shared_ptr<Analytics> Create();

    virtual ~Analytics() = default;

    /// Answers on the main thread, in a later frame.
    virtual void CheckDependencies(engine::Delegate<DependencyStatus> answer) = 0;

    virtual void EnableCollection(int sessionMinutes) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const engine::ValueDictionary& parameters) = 0;

    virtual void ReportUncaughtExceptionsAsFatal() = 0;
    virtual void SetCrashUser(const std::string& id) = 0;
    virtual void SetCrashKey(const std::string& name, const std::string& value) = 0;
};

} // namespace vendors
