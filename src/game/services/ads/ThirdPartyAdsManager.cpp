/*
 * Starts ad services one after another once the options have loaded, and runs an interstitial show
 * as a queue over the suitable ones. Starting and showing meet in initializedServices: its order
 * is the order of the options, and the queue is filled in that order. A service reports back
 * through ShowingCallback, which either ends the show through Closing or passes it to the next in
 * the queue. A purchase only marks networks as switched off; their services keep running, so
 * rewarded videos aren't touched by it.
 */
#include "game/services/ads/ThirdPartyAdsManager.h"

#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/value/Json.h"
#include "game/bank/iap/IapManager.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/services/ads/AdsServiceFactory.h"
#include "game/startup/GameData.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/startup/options/services/AdsVideoSettingsGroup.h"

#include <algorithm>

namespace {

constexpr float SECONDS_BEFORE_SERVICES = 2;
constexpr float SECONDS_BETWEEN_SERVICES = 0.5f;

constexpr int LEAST_MEMORY = 1537;
constexpr int LEAST_API_LEVEL = 24;
constexpr int MOST_LEGACY_MEMORY = 2048;
constexpr int MOST_LEGACY_API_LEVEL = 29;

/// More days than an int holds are the most that it holds: never a wrapped count, nor a setup that stops halfway.
/// A value that is no number leaves the count as it was.
void ReadFreeAdsDays(TypeAdsService type, const Value& days)
{
    if (const std::optional<double> count = days.ToDouble())
        GameData::adsFreeDaysQuantity = RoundToInt(*count);
    else
        Logger::Warning(
            Format("ThirdPartyAdsManager: \"freeAdsDays\" of {0} is not a number: {1}", type, Json::Write(days)));
}

} // namespace

ThirdPartyAdsManager::ThirdPartyAdsManager(Ref<IMessageBrokerGlobal> broker, Ref<AdsServiceFactory> factory,
                                           Ref<GameDataContainer> options)
    : factory(std::move(factory)),
      videoSettings(options->AdsVideoSettings),
      profileLoads(broker->Receive<ApplyLoadedDataMessage>().Subscribe(BIND(OptionsLoadedMessageHandler)))
{
    IapManager::OnPurchased += BIND(OnPurchased);
}

void ThirdPartyAdsManager::Dispose()
{
    // The token is cancelled before the services are terminated, so a start still in progress is
    // already called off when they end.
    run.Cancel();
    profileLoads.Dispose();
    IapManager::OnPurchased -= BIND(OnPurchased);
    for (const ServicePointer& service : initializedServices)
        service->Terminate();
    Closing.Clear();
}

void ThirdPartyAdsManager::AddInterstitialAdsSetting(TypeAdsService type, Value settings)
{
    interstitialSettings[type] = std::move(settings);
}

void ThirdPartyAdsManager::Show(AdsShowingMode place, Delegate<> closingCallback)
{
    isShowing = true;
    // Handlers of the previous show must go first, or its caller would be called again at the end
    // of this one.
    Closing.Clear();
    Closing += std::move(closingCallback);
    Closing += BIND(OnClosing);
    if (ProfileInfo::Instance()->IsBattleTutorial())
        return Closing();

    showingServices.clear();
    for (const ServicePointer& service : initializedServices) {
        // Services that don't serve this place, or whose network a purchase has switched off,
        // never enter the queue.
        if (!HasAnyFlag(service->Settings().showingMode, place) || IsSwitchedOffByPurchase(service->AdsServiceType()))
            continue;
        showingServices.push_back(service);
        service->SetClosingCallback(BIND(ShowingCallback));
    }
    // With nobody to ask, the show ends at once and the caller continues before Show returns.
    if (showingServices.empty())
        Closing();
    else
        showingServices.front()->ShowInterstitial();
}

ThirdPartyAdsManager::ServicePointer ThirdPartyAdsManager::GetServiceByType(TypeAdsService type) const
{
    const auto found = std::ranges::find(initializedServices, type, &ThirdPartyAdsService::AdsServiceType);
    return found == initializedServices.end() ? nullptr : *found;
}

ThirdPartyAdsManager::ServicePointer ThirdPartyAdsManager::GetServiceByGamePlacementID(GamePlacementID) const
{
    return initializedServices.empty() ? nullptr : initializedServices.front();
}

// Sorts the device by memory and API level. With 1536 MB or API 23 neither flag is set; 2048 MB
// with API 29 is legacy; 2048 MB with API 30, or 4096 MB with API 24, is for AppLovin. Both limits
// of the legacy class must hold, so exceeding one of them is enough to leave it.
void ThirdPartyAdsManager::CheckHardwareAndMakeDecision()
{
    const int memory = Device::MemoryMegabytes();
    const int apiLevel = GameData::GetSDKLevel();
    if (memory < LEAST_MEMORY || apiLevel < LEAST_API_LEVEL)
        return;
    if (memory <= MOST_LEGACY_MEMORY && apiLevel <= MOST_LEGACY_API_LEVEL)
        isThisDeviceForEngineAdsLegacy = true;
    else
        isThisDeviceForAppLovin = true;
}

void ThirdPartyAdsManager::OptionsLoadedMessageHandler()
{
    InitializeServicesAsync(run.Restart());
}

Task<> ThirdPartyAdsManager::InitializeServicesAsync(CancelToken token)
{
    co_await Seconds(SECONDS_BEFORE_SERVICES, token);
    CheckHardwareAndMakeDecision();

    // The lighter devices had a network of their own, which is switched off.
    if (std::exchange(isThisDeviceForEngineAdsLegacy, false))
        isThisDeviceForAppLovin = true;

    // A copy, because the loop is suspended between entries and the options' own list could be
    // replaced meanwhile.
    const std::vector<AdsVideoSetting> settings = videoSettings->AdsVideoSettingInfos;
    for (const AdsVideoSetting& setting : settings) {
        // Makes the method repeatable: with each loaded-data message the working services are
        // kept, and only missing or broken ones are created, without a pause for those skipped.
        if (CheckServiceForInitialized(setting))
            continue;

        const ServicePointer service = factory->Create(setting.TypeAdsService);
        // A service enters the list only after a successful start. One that fails is dropped here
        // and gets another try with the next message.
        if (service && service->Initialize(setting.SecretKey, token, setting.AdsPlacements)) {
            initializedServices.push_back(service);
            SetupInterstitialAdsService(service->AdsServiceType(), *service);
        }
        co_await Seconds(SECONDS_BETWEEN_SERVICES, token);
    }
}

// True means that the entry can be skipped. A listed service that is no longer initialized is
// terminated and removed, and false then lets the caller create its replacement, so a type isn't
// listed twice.
bool ThirdPartyAdsManager::CheckServiceForInitialized(const AdsVideoSetting& setting)
{
    const ServicePointer service = GetServiceByType(setting.TypeAdsService);
    if (!service)
        return false;
    if (service->IsInitialized())
        return true;

    Logger::Warning(
        Format("ThirdPartyAdsManager: service {0} was not initialized correctly. Try again.", setting.TypeAdsService));
    service->Terminate();
    std::erase(initializedServices, service);
    return false;
}

void ThirdPartyAdsManager::SetupInterstitialAdsService(TypeAdsService type, ThirdPartyAdsService& service)
{
    const auto found = interstitialSettings.find(type);
    // The service stays in the list without Setup, so it can still serve rewarded videos.
    if (found == interstitialSettings.end())
        return Logger::Warning(Format("All referenced AdsServices doesn't match received settings key \"{0}\"!", type));

    if (const Value* days = found->second.Find("freeAdsDays"))
        ReadFreeAdsDays(type, *days);
    service.Setup(ThirdPartyAdsService::AdsSettings::Parse(found->second));
}

/// The bank promises that any purchase switches the adverts off for the networks' "freeAdsDays", and the server
/// leaves those networks out of the options from then on; this run keeps the promise before the next start.
void ThirdPartyAdsManager::OnPurchased(const IapPayment&)
{
    // Goes through the received settings rather than the running services, so a network whose
    // service starts later is already marked.
    for (const auto& [type, settings] : interstitialSettings) {
        if (settings["freeAdsDays"].DoubleOr(0) > 0)
            switchedOffByPurchase.insert(type);
    }
    // With networks of 7 and 0 free days, only the first is switched off, the second keeps showing
    // and adsFree stays as it was. Without any settings the condition holds as well.
    const bool noneLeft = std::ranges::all_of(
        interstitialSettings, [this](const auto& entry) { return IsSwitchedOffByPurchase(entry.first); });
    // The exchange sets the flag and keeps further purchases from logging again.
    if (noneLeft && !std::exchange(GameData::adsFree, true))
        Logger::Info("ThirdPartyAdsManager: the purchase has switched the interstitials off");
}

void ThirdPartyAdsManager::ShowingCallback(bool shown)
{
    // The show ends with the first service that has shown an ad, or when the last one has failed.
    // With A, B and C queued, a false from A leads to B, and a true from B closes without asking
    // C.
    if (shown || showingServices.size() <= 1)
        return Closing();
    // Removed before the next one is asked, since that service may call back at once and the
    // queue's front must already be its own.
    showingServices.pop_front();
    showingServices.front()->ShowInterstitial();
}
