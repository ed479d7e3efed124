#pragma once

#include "engine/async/Subscription.h"
#include "engine/value/Value.h"
#include "game/Engine.h"

#include <cstdint>
#include <memory>
#include <string>

class AnalyticsEventParameters;
class IMessageBrokerGlobal;

namespace vendors {
class Analytics;
enum class DependencyStatus;
} // namespace vendors

/// The game's analytics. Nothing is sent, or kept for later, before the hangar has first started.
class FirebaseAnalyticsWrapper : public Tracked {
public:
    static constexpr bool IsStopLogging = false;

    static void LogEvent(const AnalyticsEventParameters& event);
    static void LogTiming(const std::string& eventName, std::int64_t timing);
    static void Purchase(const std::string& currency, double value, const std::string& shipping,
                         const std::string& transactionId);
    static void EarnVirtualCurrency(const std::string& currencyName, std::uint64_t value);
    static void SpendVirtualCurrency(const std::string& itemName, const std::string& currencyName, double value);

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void Initialize();
    void Dispose();

private:
    static void Send(const std::string& eventName, const ValueDictionary& parameters);

    void OnDependenciesChecked(vendors::DependencyStatus status);
    void OnHangarReady();
    void SetUserProperties();
    void SetCrashIdentity();

    static inline Ref<FirebaseAnalyticsWrapper> readyToSend;

    Ref<IMessageBrokerGlobal> broker;
    std::shared_ptr<vendors::Analytics> sdk;
    Subscription subscription;
};
