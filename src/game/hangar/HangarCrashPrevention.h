#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

#include <string>

/// Watches the hangar's named loading operations, and tries a recovery on one that takes too long. It outlives scenes.
class HangarCrashPrevention : public Component {
public:
    static constexpr const char* SHOP_MANAGER_LOAD = "ShopManager_Load";
    static constexpr const char* VEHICLE_SHOP_FILL_PANEL = "VehicleShop_FillPanel";
    static constexpr const char* HANGAR_VEHICLE_INIT = "HangarVehicle_Init";

    static Ref<HangarCrashPrevention> Instance() { return instance; }

    void Describe(Fields& field) override;

    bool IsMonitoring() const { return isMonitoring; }
    void StartMonitoring();
    void StopMonitoring();

    /// These two do nothing while the watchdog is not monitoring.
    void StartOperation(const std::string& operationName);
    void EndOperation(const std::string& operationName);

    bool IsOperationStuck(const std::string& operationName) const;

    /// Counts one more attempt.
    bool ShouldRetryOperation(const std::string& operationName);
    void HandleStuckOperation(const std::string& operationName);

    /// Logs each one that is missing.
    static bool AreCriticalComponentsReady();
    std::string GetOperationsStatus() const;

private:
    void OnWake() override;
    void OnStart() override { StartMonitoring(); }
    void OnDestroy() override { StopMonitoring(); }

    Task<> Monitor(CancelToken token);
    void RetryOrGiveUp(const std::string& operationName);

    static inline Ref<HangarCrashPrevention> instance;

    float maxLoadingTime = 30;
    int maxRetryAttempts = 3;
    float retryDelay = 2; ///< Retries follow at the checks, once a second, whatever this says.

    OrderedMap<std::string, double> operationStartTimes;
    OrderedMap<std::string, int> retryCounts;
    CancelSource monitoring;
    bool isMonitoring = false;
};
