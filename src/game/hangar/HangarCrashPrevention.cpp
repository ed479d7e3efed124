/*
 * Keeps a start time and a retry count for each named loading operation and looks once a second
 * for those that have run too long. Callers bracket their work with StartOperation and
 * EndOperation, which fill and empty the two maps under the same name. Monitor collects the
 * overdue names and hands them to RetryOrGiveUp, which either runs the matching entry of
 * RECOVERIES or drops the operation. A retry does not itself reset the start time, so the
 * operation stays overdue until it is ended or its attempts run out.
 */
#include "game/hangar/HangarCrashPrevention.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/device/SystemHints.h"
#include "game/hangar/models/HangarVehiclesHolder.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/ShopManager.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/shop/units/VehicleShop.h"

#include <algorithm>

REGISTER_COMPONENT(HangarCrashPrevention);

namespace {

constexpr float CHECK_PERIOD = 1;

std::string Line(std::string_view text)
{
    return fmt::format("[HangarCrashPrevention] {}", text);
}

struct Recovery {
    std::string_view operation;
    const char* subject;
    const char* step;
    void (*attempt)();
};

// An operation whose name has no row here is still timed, counted and given up, but gets no
// recovery. The lambdas capture nothing, which lets them convert to the plain function pointer in
// Recovery.
constexpr Recovery RECOVERIES[] = {
    {HangarCrashPrevention::SHOP_MANAGER_LOAD, "ShopManager", "loading",
     [] {
         // The selectors go first, so that anything they alone kept in use already counts as
         // unused when FreeUnused runs.
         VehicleShop::Selectors.clear();
         Resources::FreeUnused();
         SystemHints::Current().CollectGarbage();
     }},
    {HangarCrashPrevention::VEHICLE_SHOP_FILL_PANEL, "VehicleShop", "fill panel",
     [] {
         if (const Ref<HangarVehiclesHolder> holder = HangarVehiclesHolder::Instance())
             holder->StopAllLoading();
     }},
    {HangarCrashPrevention::HANGAR_VEHICLE_INIT, "HangarVehicle", "initialization", [] { Resources::FreeUnused(); }},
};

} // namespace

void HangarCrashPrevention::Describe(Fields& field)
{
    field("_maxLoadingTime", maxLoadingTime);
    field("_maxRetryAttempts", maxRetryAttempts);
    field("_retryDelay", retryDelay);
}

void HangarCrashPrevention::OnWake()
{
    // The first watchdog to wake stays the instance. A later one returns before it registers, so
    // the timings already running are kept.
    if (instance)
        return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();
}

void HangarCrashPrevention::StartMonitoring()
{
    // A second watchdog still has its first frame before it is gone.
    if (isMonitoring || instance != this)
        return;
    isMonitoring = true;
    Monitor(monitoring.Restart());
    Logger::Info(Line("Monitoring started"));
}

void HangarCrashPrevention::StopMonitoring()
{
    // The exchange clears the flag and tells whether it was set, so OnDestroy after an earlier
    // stop neither cancels nor logs a second time.
    if (!std::exchange(isMonitoring, false))
        return;
    monitoring.Cancel();
    Logger::Info(Line("Monitoring stopped"));
}

void HangarCrashPrevention::StartOperation(const std::string& operationName)
{
    if (!isMonitoring)
        return;
    // Starting a name that is already running restarts its clock and gives it a full set of
    // attempts again.
    operationStartTimes.Set(operationName, Time::Real());
    retryCounts.Set(operationName, 0);
    Logger::Info(Line("Operation started: " + operationName));
}

void HangarCrashPrevention::EndOperation(const std::string& operationName)
{
    // An operation that was given up has no entry any more, so a late call ends here and never
    // reaches At.
    if (!isMonitoring || !operationStartTimes.Contains(operationName))
        return;
    const double duration = Time::Real() - operationStartTimes.At(operationName);
    Logger::Info(Line(fmt::format("Operation completed: {} (Duration: {:.2f}s)", operationName, duration)));
    operationStartTimes.Remove(operationName);
    retryCounts.Remove(operationName);
}

bool HangarCrashPrevention::IsOperationStuck(const std::string& operationName) const
{
    // The limit itself still passes: with the default of 30, an operation is not stuck at exactly
    // 30 seconds but is at 30.1. An unknown name is never stuck.
    return operationStartTimes.Contains(operationName) &&
           Time::Real() - operationStartTimes.At(operationName) > maxLoadingTime;
}

bool HangarCrashPrevention::ShouldRetryOperation(const std::string& operationName)
{
    // The count goes up even when the answer is no. With the default limit of 3, calls give 1, 2
    // and 3 with true, then 4 with false.
    const int attempt = retryCounts.GetOr(operationName) + 1;
    retryCounts.Set(operationName, attempt);
    return attempt <= maxRetryAttempts;
}

Task<> HangarCrashPrevention::Monitor(CancelToken token)
{
    for (;;) {
        co_await Seconds(CHECK_PERIOD, token);
        // The names are copied out first, because giving up removes entries from
        // operationStartTimes, which must not happen while the loop walks it.
        std::vector<std::string> stuck;
        for (const auto& [name, start] : operationStartTimes) {
            if (IsOperationStuck(name))
                stuck.push_back(name);
        }
        for (const std::string& name : stuck)
            RetryOrGiveUp(name);
    }
}

void HangarCrashPrevention::RetryOrGiveUp(const std::string& operationName)
{
    Logger::Warning(Line("Operation stuck: " + operationName));
    // With the defaults, the first retry comes at the first check past 30 seconds, two more at the
    // next two checks, and the check after those gives up.
    if (ShouldRetryOperation(operationName)) {
        Logger::Warning(
            Line(fmt::format("Retrying operation: {} (Attempt {})", operationName, retryCounts.At(operationName))));
        HandleStuckOperation(operationName);
    } else {
        Logger::Error(Line(fmt::format("Operation failed after {} attempts: {}", maxRetryAttempts, operationName)));
        EndOperation(operationName);
    }
}

void HangarCrashPrevention::HandleStuckOperation(const std::string& operationName)
{
    const Recovery* recovery = std::ranges::find(RECOVERIES, operationName, &Recovery::operation);
    if (recovery == std::end(RECOVERIES))
        return Logger::Warning(Line("Unknown stuck operation: " + operationName));

    Logger::Warning(Line(fmt::format("{} {} stuck, attempting recovery...", recovery->subject, recovery->step)));
    // An exception that got out of here would also leave the loop in Monitor and end the watch for
    // the other operations, so it is logged instead.
    try {
        recovery->attempt();
    } catch (const std::exception& error) {
        Logger::Error(Line(fmt::format("Error in {} recovery: {}", recovery->subject, error.what())));
    }
}

bool HangarCrashPrevention::AreCriticalComponentsReady()
{
    const std::pair<const char*, bool> components[] = {
        {"HangarVehiclesHolder", bool(HangarVehiclesHolder::Instance())},
        {"ShopManager", bool(ShopManager::Instance())},
        {"VehiclePool", bool(ShopItemPool<VehicleInfo>::Instance())},
        {"ProfileInfo", bool(ProfileInfo::Instance())},
    };
    bool areReady = true;
    // There is no early exit, so one call logs each missing component and not just the first.
    for (const auto& [name, exists] : components) {
        if (!exists)
            Logger::Warning(Line(fmt::format("{}.Instance is null", name)));
        areReady &= exists;
    }
    return areReady;
}

std::string HangarCrashPrevention::GetOperationsStatus() const
{
    std::string status = Line("Operations Status:\n");
    for (const auto& [name, start] : operationStartTimes)
        status += fmt::format("  {}: {:.2f}s (Retries: {})\n", name, Time::Real() - start, retryCounts.GetOr(name));
    return status;
}
