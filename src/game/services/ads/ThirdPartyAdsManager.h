#pragma once

#include "engine/async/Subscription.h"
#include "game/services/ads/ThirdPartyAdsService.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

class AdsVideoSettingsGroup;
class GameDataContainer;
class IMessageBrokerGlobal;
struct AdsServiceFactory;
struct AdsVideoSetting;
struct IapPayment;

/// Owns the ad services: starts those that the options name whenever the profile has loaded, and shows interstitials
/// through the first one that has an ad. A purchase switches off at once the interstitials of the networks that
/// promise days without them for it, as the server's options do from the next start on.
class ThirdPartyAdsManager : public Tracked {
public:
    using ServicePointer = std::shared_ptr<ThirdPartyAdsService>;

    ThirdPartyAdsManager(Ref<IMessageBrokerGlobal> broker, Ref<AdsServiceFactory> factory,
                         Ref<GameDataContainer> options);
    void Dispose();

    /// Whether the device is strong enough for the mediation service.
    static bool IsThisDeviceForAppLovin() { return isThisDeviceForAppLovin; }

    /// The options' flags of where a service shows interstitials, and its "freeAdsDays".
    void AddInterstitialAdsSetting(TypeAdsService type, Value settings);

    /// Calls back exactly once, when the game may go on; without an ad, before it returns.
    void Show(AdsShowingMode place, Delegate<> closingCallback);

    /// Whether a purchase of this run has switched off the interstitials of that network.
    bool IsSwitchedOffByPurchase(TypeAdsService type) const { return switchedOffByPurchase.contains(type); }
    bool IsShowing() const { return isShowing; }
    void SetIsShowing(bool value) { isShowing = value; }

    ServicePointer GetServiceByType(TypeAdsService type) const;

    /// The first service, whatever the placement: it decides for each placement itself.
    ServicePointer GetServiceByGamePlacementID(GamePlacementID placement) const;

    /// The end of the present `Show`. The next one begins a new list of handlers.
    Event<> Closing;

private:
    static void CheckHardwareAndMakeDecision();

    void OptionsLoadedMessageHandler();
    Task<> InitializeServicesAsync(CancelToken token);
    bool CheckServiceForInitialized(const AdsVideoSetting& setting);
    void SetupInterstitialAdsService(TypeAdsService type, ThirdPartyAdsService& service);
    void ShowingCallback(bool shown);
    void OnPurchased(const IapPayment& payment);
    void OnClosing() { isShowing = false; }

    static inline bool isThisDeviceForAppLovin = false;
    static inline bool isThisDeviceForEngineAdsLegacy = false;

    Ref<AdsServiceFactory> factory;
    std::shared_ptr<AdsVideoSettingsGroup> videoSettings;
    Subscription profileLoads;
    CancelSource run;
    std::map<TypeAdsService, Value> interstitialSettings;
    std::set<TypeAdsService> switchedOffByPurchase;
    std::vector<ServicePointer> initializedServices;
    std::deque<ServicePointer> showingServices;
    bool isShowing = false;
};
