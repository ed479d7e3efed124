/*
 * Declares the component that links the hangar's video buttons, the ad service and the server's
 * reports. Construct has to supply the brokers and the manager before OnStart, which uses them to
 * subscribe and to fetch the service. From then on state ties a click to the later events, while
 * the flags below gate what UpdateLoop publishes.
 */
#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Subscription.h"
#include "engine/web/wire/AdViews.h"
#include "game/Engine.h"
#include "game/core/json/JsonPrefs.h"
#include "game/services/ads/ThirdPartyAdsService.h"

#include <memory>

class IMessageBrokerGlobal;
class IMessageBrokerHangar;
class ThirdPartyAdsManager;
struct AdvertisementModuleBoughtSignal;
namespace Http {
class Response;
} // namespace Http

/// Offers the hangar's two rewarded videos: the free delivery of a module whose time is nearly up, and the doubled
/// rewards of the last battle. The server's answer to a watched video carries the reward; the client credits nothing.
class RewardedVideoController : public Component {
public:
    // Idle is only the starting value: after a video the last offer stays in place until the other
    // button is clicked.
    NAMED_ENUM_OF(State, std::uint8_t, Idle, Delivery, AfterBattle);

    static constexpr const char* FINISHED_ROUTE = "/ads/watching/finished";
    static constexpr const char* CANCELED_ROUTE = "/ads/watching/canceled";

    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar, Ref<ThirdPartyAdsManager> ads);

    void BtnDeliveryOnClick();
    void BtnAfterBattleScreenOnOnClick();

    bool ShowOnDeliveryScreen() const { return showOnDeliveryScreen; }
    bool ShowOnAfterBattleScreen() const;
    int TimeToShowOnDeliveryScreen() const;
    State CurrentState() const { return state; }

    void CheckAfterBattleScreenButton();
    void BtnDeliverFreeSetActive(bool shown);
    void BtnAfterBattleScreenSetActive(bool shown);
    void SetActiveModuleInfoText(bool) {}

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void ReadAdsSettings();
    void ReadShowOnDeliveryScreen(bool logs);
    Routine UpdateLoop(CancelToken token);
    void Publish(GamePlacementID placement, bool hasContent);
    std::string Screen() const
    {
        // Idle is reported as the delivery screen too, since only AfterBattle is told apart.
        return state == State::AfterBattle ? ads::screen::AFTER_BATTLE : ads::screen::DELIVERY;
    }

    void OnRewardedVideoFinished();
    void OnRewardedVideoClosed();
    void OnRewardedVideoFailedToShow();
    void OnWatchingFinished(const Http::Response&);
    void OnProfileLoaded();
    void OnModuleBought(const AdvertisementModuleBoughtSignal&) { canLoadAds = true; }
    void SubscribeService();
    void UnsubscribeService();

    Ref<SceneObject> afterBattleButton;
    Ref<SceneObject> btnDeliverFree;
    Ref<SceneObject> moduleInfoText;

    // Null until OnStart, and afterwards if the manager had no service to give.
    std::shared_ptr<ThirdPartyAdsService> service;
    State state = State::Idle;
    JsonPrefs adsSettings;
    // Opens the delivery part of UpdateLoop: set by OnStart when there is a service and the offer
    // is on, cleared by OnDisable.
    bool needDeliveryButton = false;
    bool canLoadAds = false;
    bool afterBattleButtonClicked = false;
    bool started = false;
    // Cancels the running UpdateLoop, which checks its token after the warm-up and at each pass.
    CancelSource loop;
    Ref<IMessageBrokerGlobal> globalBroker;
    Ref<IMessageBrokerHangar> hangarBroker;
    Ref<ThirdPartyAdsManager> adsManager;
    Subscription profileLoads;
    // Ready time minus current time, so it is negative once the module is due.
    double remainingUpgradeTime = 0;
    bool show = false;
    bool hasAds = false;
    // Stays true unless the settings carry the key, so a missing setting means that the offer is
    // made.
    bool showOnDeliveryScreen = true;
};
