/*
 * Decides when the hangar shows its two video buttons and follows a video from the click to the
 * server's answer. Visibility travels as broker messages: a per-frame loop publishes it for the
 * delivery button, while the after-battle button is checked at the start and after a profile load.
 * A click stores the running offer in state, and the handlers of the service's events read it to
 * choose the screen to report and the button to hide. Without a service from OnStart the loop
 * idles and clicks show no video.
 */
#include "game/services/ads/RewardedVideoController.h"

#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/upgrades/ModuleShop.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/services/ads/ThirdPartyAdsManager.h"
#include "game/shop/Shop.h"
#include "game/shop/units/UserVehicle.h"
#include "game/startup/GameData.h"
#include "game/startup/SignalManager.h"
#include "game/startup/Signals.h"
#include "game/ui/pages/GUIPager.h"

namespace {

constexpr const char* DELIVERY_SHOW = "deliveryScreen/show";
constexpr const char* DELIVERY_TIME = "deliveryScreen/timeToShow";
constexpr const char* AFTER_BATTLE_SHOW = "afterBattleScreen/show";

/// These pages report their own videos.
bool IsPageWithOwnVideos()
{
    const GUIPager::Page* page = GUIPager::ActivePage();
    return page && (page->name == "DailyBonus" || page->name == "WheelOfFortune");
}

} // namespace

REGISTER_COMPONENT(RewardedVideoController);

void RewardedVideoController::Describe(Fields& field)
{
    field("afterBattleButton", afterBattleButton);
    field("btnDeliverFree", btnDeliverFree);
    field("moduleInfoText", moduleInfoText);
}

void RewardedVideoController::Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar,
                                        Ref<ThirdPartyAdsManager> ads)
{
    globalBroker = global;
    hangarBroker = hangar;
    adsManager = ads;
}

bool RewardedVideoController::ShowOnAfterBattleScreen() const
{
    // A click hides the offer for the rest of this component's life, as nothing in the class
    // resets the flag. A missing setting counts as off, unlike the delivery offer.
    return adsSettings.ValueBool(AFTER_BATTLE_SHOW, false) && !afterBattleButtonClicked;
}

int RewardedVideoController::TimeToShowOnDeliveryScreen() const
{
    // The default of 0 offers the delivery only once the module's ready time has been reached.
    return adsSettings.ValueInt(DELIVERY_TIME, 0);
}

void RewardedVideoController::ReadAdsSettings()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    // Without a profile the settings are built from an empty value, so the readers fall back to
    // their defaults.
    adsSettings = JsonPrefs(profile ? profile->adsDict : Value());
}

void RewardedVideoController::ReadShowOnDeliveryScreen(bool logs)
{
    // Without the setting the free delivery is offered.
    if (!adsSettings.Contains(DELIVERY_SHOW))
        return;
    showOnDeliveryScreen = adsSettings.ValueBool(DELIVERY_SHOW, false);
    if (logs)
        Logger::Info(fmt::format("!!!prefs {}", showOnDeliveryScreen ? "True" : "False"));
}

void RewardedVideoController::OnStart()
{
    started = true;
    ReadAdsSettings();
    SignalManager::Bus()->Subscribe<AdvertisementModuleBoughtSignal>(BIND(OnModuleBought));
    profileLoads = globalBroker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(OnProfileLoaded));
    // Hides the delivery button until UpdateLoop has found a reason to show it.
    BtnDeliverFreeSetActive(false);
    canLoadAds = true;
    showOnDeliveryScreen = true;
    ReadShowOnDeliveryScreen(true);

    // Taken once: a service that the manager drops later still serves this hangar visit.
    service = adsManager ? adsManager->GetServiceByGamePlacementID(GamePlacementID::ModuleDelivery) : nullptr;
    if (!service)
        return;
    CheckAfterBattleScreenButton();
    if (showOnDeliveryScreen)
        needDeliveryButton = true;
    SubscribeService();
}

void RewardedVideoController::OnEnable()
{
    // A loop from an earlier enabling has to end, or two would publish side by side. The new one
    // may run before OnStart has finished: it does nothing until needDeliveryButton and service
    // are set.
    loop.Cancel();
    UpdateLoop(loop.Restart());
}

void RewardedVideoController::OnDisable()
{
    loop.Cancel();
    if (!service)
        return;
    if (showOnDeliveryScreen)
        needDeliveryButton = false;
    SignalManager::Bus()->Unsubscribe<AdvertisementModuleBoughtSignal>(BIND(OnModuleBought));
    UnsubscribeService();
}

void RewardedVideoController::SubscribeService()
{
    service->OnRewardedVideoFinished += BIND(OnRewardedVideoFinished);
    service->OnRewardedVideoClosed += BIND(OnRewardedVideoClosed);
    service->OnRewardedVideoFailedToShow += BIND(OnRewardedVideoFailedToShow);
}

void RewardedVideoController::UnsubscribeService()
{
    service->OnRewardedVideoFinished -= BIND(OnRewardedVideoFinished);
    service->OnRewardedVideoClosed -= BIND(OnRewardedVideoClosed);
    service->OnRewardedVideoFailedToShow -= BIND(OnRewardedVideoFailedToShow);
}

// Each pass recomputes whether the delivery button belongs on the screen and publishes the answer,
// false included, so the button also disappears when the vehicle or the settings change. With a
// limit of 300, a module due in 240 is offered and one due in 301 is not; a module already due
// gives a negative rest and is offered too. Passes without a vehicle, upgrades or service publish
// nothing and wait for the next frame.
Routine RewardedVideoController::UpdateLoop(CancelToken token)
{
    while (!token.IsCancelled()) {
        // The copy keeps the vehicle alive for the whole pass, even if another one is selected
        // while the warm-up is awaited.
        const std::shared_ptr<UserVehicle> unit = Shop::CurrentVehicle;
        if (needDeliveryButton && service && unit && unit->Upgrades()) {
            const VehicleUpgrades& record = *unit->Upgrades();
            remainingUpgradeTime = record.moduleReadyTime - GameData::CurrentTimeStamp();
            show = showOnDeliveryScreen && record.awaitedModule != ModuleType::None &&
                   remainingUpgradeTime <= TimeToShowOnDeliveryScreen();
            if (show) {
                hasAds = service->HasAdContentForGamePlacement(GamePlacementID::ModuleDelivery, AdsType::Rewarded);
                if (!hasAds) {
                    // Held in the coroutine's frame, so the service outlives the wait even if the
                    // controller lets go of its own pointer. Nothing is published during the wait.
                    const std::shared_ptr<ThirdPartyAdsService> asked = service;
                    hasAds = co_await asked->WarmUpAdPlacementAsync(GamePlacementID::ModuleDelivery, AdsType::Rewarded);
                    show = hasAds;
                }
            }
            // The component may have been disabled during the warm-up; a cancelled loop must not
            // bring the button back.
            if (token.IsCancelled())
                co_return;
            Publish(GamePlacementID::ModuleDelivery, show);
            co_await NextFrame();
        }
        if (token.IsCancelled())
            co_return;
        co_await NextFrame();
    }
}

void RewardedVideoController::Publish(GamePlacementID placement, bool hasContent)
{
    hangarBroker->Publish(FromRewardedVideoControllerMessage{placement, AdsType::Rewarded, hasContent});
}

void RewardedVideoController::CheckAfterBattleScreenButton()
{
    if (!ShowOnAfterBattleScreen() || !service)
        return;
    const bool hasContent = service->HasAdContentForGamePlacement(GamePlacementID::AfterBattle, AdsType::Rewarded);
    Publish(GamePlacementID::AfterBattle, hasContent);
    // Not awaited: the button stays hidden for now, and a later call of this method, such as after
    // the next profile load, checks for content again.
    if (!hasContent)
        service->WarmUpAdPlacementAsync(GamePlacementID::AfterBattle, AdsType::Rewarded);
}

void RewardedVideoController::OnProfileLoaded()
{
    ReadAdsSettings();
    CheckAfterBattleScreenButton();
}

void RewardedVideoController::BtnDeliveryOnClick()
{
    // The content is checked again at the click, because the ad that was there when the button was
    // published may be gone by now.
    if (!service || !service->IsInitialized() ||
        !service->HasAdContentForGamePlacement(GamePlacementID::ModuleDelivery, AdsType::Rewarded))
        return Logger::Warning("Rewarded ad for delivery not ready or SDK not initialized");

    // Set before the video starts, since the service's event handlers read it to tell which offer
    // they belong to.
    state = State::Delivery;
    service->ShowRewardedVideo(AdsRewardType::ModuleDeliver);
    ReadAdsSettings();
    if (adsSettings.Contains(DELIVERY_SHOW))
        showOnDeliveryScreen = adsSettings.ValueBool(DELIVERY_SHOW, false);
}

void RewardedVideoController::BtnAfterBattleScreenOnOnClick()
{
    afterBattleButtonClicked = true;
    state = State::AfterBattle;
    if (service)
        service->ShowRewardedVideo(AdsRewardType::BattleX2);
}

void RewardedVideoController::OnRewardedVideoFinished()
{
    // The service's events also reach this controller for videos that those pages started, so a
    // second report is avoided here.
    if (IsPageWithOwnVideos())
        return;
    Http::Send(FINISHED_ROUTE, {{"screen", Screen()}}, BIND(OnWatchingFinished));
}

void RewardedVideoController::OnWatchingFinished(const Http::Response&)
{
    // Only a delivery has something to apply in the hangar; after a battle the button is just
    // hidden.
    if (state != State::Delivery)
        return BtnAfterBattleScreenSetActive(false);

    // The answer arrives later than the video ends, so the shop, the viewed module and the vehicle
    // are each checked before the module is marked as received.
    const Ref<ModuleShop> modules = ModuleShop::Instance();
    if (modules && modules->ModuleInView() && Shop::CurrentVehicle)
        modules->ModuleReceived(Shop::CurrentVehicle, modules->ModuleInView()->type);
}

void RewardedVideoController::OnRewardedVideoClosed()
{
    Http::Send(CANCELED_ROUTE, {{"screen", Screen()}});
    // The delivery button needs no such call, as UpdateLoop keeps publishing its visibility.
    if (state == State::AfterBattle)
        BtnAfterBattleScreenSetActive(false);
}

void RewardedVideoController::OnRewardedVideoFailedToShow()
{
    if (state == State::AfterBattle)
        BtnAfterBattleScreenSetActive(false);
}

void RewardedVideoController::BtnDeliverFreeSetActive(bool shown)
{
    Publish(GamePlacementID::ModuleDelivery, shown);
}

void RewardedVideoController::BtnAfterBattleScreenSetActive(bool shown)
{
    Publish(GamePlacementID::AfterBattle, shown);
}
