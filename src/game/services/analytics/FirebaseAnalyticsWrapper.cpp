#include "game/services/analytics/FirebaseAnalyticsWrapper.h"

#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/render/Screen.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/services/analytics/AnalyticsEventParameters.h"
#include "game/startup/GameData.h"
#include "vendors/analytics/Analytics.h"

void FirebaseAnalyticsWrapper::LogEvent(const AnalyticsEventParameters& event)
{
    ValueDictionary parameters;
    for (const auto& [name, param] : event.Parameters()) {
        if (!param.empty())
            parameters.Set(name, param);
    }
    if (event.GetValue() != 0)
        parameters.Set(AnalyticsEventParameters::VALUE_NAME, event.GetValue());
    Send(event.GetCategory().empty() ? "custom_event" : event.GetCategory(), parameters);
}

void FirebaseAnalyticsWrapper::LogTiming(const std::string& eventName, std::int64_t timing)
{
    Send(eventName, {{"timing", timing}});
}

void FirebaseAnalyticsWrapper::Purchase(const std::string& currency, double value, const std::string& shipping,
                                        const std::string& transactionId)
{
    Send("purchase",
         {{"currency", currency}, {"value", value}, {"shipping", shipping}, {"transaction_id", transactionId}});
}

void FirebaseAnalyticsWrapper::EarnVirtualCurrency(const std::string& currencyName, std::uint64_t value)
{
    Send("earn_virtual_currency", {{"virtual_currency_name", currencyName}, {"value", static_cast<double>(value)}});
}

void FirebaseAnalyticsWrapper::SpendVirtualCurrency(const std::string& itemName, const std::string& currencyName,
                                                    double value)
{
    Send("spend_virtual_currency",
         {{"item_name", itemName}, {"virtual_currency_name", currencyName}, {"value", ToText(value)}});
}

void FirebaseAnalyticsWrapper::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void FirebaseAnalyticsWrapper::Initialize()
{
    sdk = vendors::Analytics::Create();
    sdk->CheckDependencies(BIND(OnDependenciesChecked));
}

void FirebaseAnalyticsWrapper::Dispose()
{
    subscription.Dispose();
}

void FirebaseAnalyticsWrapper::Send(const std::string& eventName, const ValueDictionary& parameters)
{
    if (readyToSend)
        readyToSend->sdk->LogEvent(eventName, parameters);
}

void FirebaseAnalyticsWrapper::OnDependenciesChecked(vendors::DependencyStatus status)
{
    constexpr int SESSION_MINUTES = 30;
    if (status != vendors::DependencyStatus::Available)
        return Log::Error("Could not resolve all Firebase dependencies: " + EnumName(status));

    Logger::Info("Firebase ready to use");
    sdk->EnableCollection(SESSION_MINUTES);
    Logger::Info("Firebase Analytics ready to use");
    sdk->ReportUncaughtExceptionsAsFatal();
    Logger::Info("Firebase Crashlytics ready to use");
    subscription = broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(OnHangarReady));
}

void FirebaseAnalyticsWrapper::OnHangarReady()
{
    subscription.Dispose();
    SetUserProperties();
    readyToSend = this;
    SetCrashIdentity();
}

void FirebaseAnalyticsWrapper::SetUserProperties()
{
    const GraphicsFacts graphics = Device::Graphics();
    const std::string gpu = Format("{0}_{1}", graphics.name, graphics.memoryMegabytes);
    const std::string memory = ToText(Device::MemoryMegabytes());
    const std::string screen = Format("{0}x{1}", Screen::Width(), Screen::Height());
    Logger::Warning(
        Format("Firebase CPU: {0} GPU: {1} RAM: {2} screen: {3}", Device::ProcessorName(), gpu, memory, screen));

    sdk->SetUserProperty("CPU", Device::ProcessorName());
    sdk->SetUserProperty("GPU", gpu);
    sdk->SetUserProperty("RAM", memory);
    sdk->SetUserProperty("screen", screen);
    sdk->SetUserProperty("level", ToText(ProfileInfo::Instance()->Level()));
}

void FirebaseAnalyticsWrapper::SetCrashIdentity()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    sdk->SetCrashUser(ToText(profile->profileId));
    sdk->SetCrashKey("Nickname", profile->PlayerName());
    sdk->SetCrashKey("Region", EnumName(Http::Manager::Instance()->Region()));
    sdk->SetCrashKey("Version", GameData::GetBundleVersion());
}
