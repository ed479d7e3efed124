/*
 * Plays the analytics service by writing what it is told to the journal "analytics". Events and
 * user properties pass through one gate that drops them until collection is enabled, while the
 * crash user and crash keys are written at once. EnableCollection therefore has to come before the
 * first event that should be kept, since nothing is queued for later.
 */
#include "vendors/analytics/Analytics.h"

#include "engine/async/Scheduler.h"
#include "vendors/Behaviour.h"
#include "vendors/Journal.h"

using namespace engine;

namespace vendors {
namespace {

class LocalAnalytics : public Analytics {
public:
    void CheckDependencies(Delegate<DependencyStatus> answer) override
    {
        const Behaviour start = Behaviour::Of("analytics.start");
        // Returns before anything is scheduled, so the delegate is never called and the caller has
        // to live without an answer.
        if (start.Is("silent"))
            return;
        const auto status = start.Is("fail") ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
        // The lambda holds copies and not the object, so the answer still comes if the service is
        // released within that frame.
        Scheduler::AfterFrames(1, [answer, status] { answer(status); });
    }

    void EnableCollection(int) override { collecting = true; }
    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        Collect({{"userProperty", name}, {"value", value}});
    }
    void LogEvent(const std::string& name, const ValueDictionary& parameters) override
    {
        Collect({{"event", name}, {"parameters", parameters}});
    }

    void ReportUncaughtExceptionsAsFatal() override { uncaughtAreFatal = true; }
    void SetCrashUser(const std::string& id) override
    {
        // Records the flag as it stands now: ReportUncaughtExceptionsAsFatal called afterwards
        // does not change an entry already written.
        WriteJournal("analytics", {{"crashUser", id}, {"uncaughtAreFatal", uncaughtAreFatal}});
    }
    void SetCrashKey(const std::string& name, const std::string& value) override
    {
        WriteJournal("analytics", {{"crashKey", name}, {"value", value}});
    }

private:
    void Collect(const ValueDictionary& entry) const
    {
        if (collecting)
            WriteJournal("analytics", entry);
    }

    bool collecting = false;
    bool uncaughtAreFatal = false;
};

} // namespace

std::shared_ptr<Analytics> Analytics::Create()
{
    return std::make_shared<LocalAnalytics>();
}

} // namespace vendors
