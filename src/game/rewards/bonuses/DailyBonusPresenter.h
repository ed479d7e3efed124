/*
 * Declares the link between the daily battle bonus page and the server, the advert service and the
 * broker's messages. The page reference and the service may both be empty, and the code tests them
 * before use. The advert timer has its own subscription, apart from the message subscriptions,
 * because it starts and stops while the presenter lives on.
 */
#pragma once

#include "engine/async/Subscription.h"
#include "engine/web/wire/AdViews.h"
#include "game/Engine.h"
#include "game/rewards/bonuses/DailyBattleBonusModel.h"

#include <memory>

class DailyBattleBonusPage;
class IMessageBrokerGlobal;
class IMessageBrokerHangar;
class ThirdPartyAdsService;
struct HangarTimerTickMessage;
struct RightPanelButtonsMessage;

/// What the daily battle bonus page does: opens it while the bonus is there, takes it with or without an advert, and
/// keeps the advert offer up to date.
class DailyBonusPresenter : public Tracked {
public:
    static constexpr const char* GET_BONUS_ROUTE = "/player/getDailyBattleBonus";
    static constexpr const char* ADS_FINISHED_ROUTE = "/ads/watching/finished";
    static constexpr const char* ADS_CANCELED_ROUTE = "/ads/watching/canceled";
    static constexpr const char* ADS_SCREEN = ads::screen::DAILY_BATTLE_BONUS;

    DailyBonusPresenter(DailyBattleBonusPage& page, DailyBattleBonusModel model,
                        std::shared_ptr<ThirdPartyAdsService> adsService, IMessageBrokerGlobal& globalBroker,
                        IMessageBrokerHangar& hangarBroker);
    ~DailyBonusPresenter() override;

    const DailyBattleBonusModel& Model() const { return _dailyBonusModel; }

    void TakeDailyBonus(bool isAdsWatched);
    Task<> ShowAdsAndTakeDailyBonus();
    void StartAdsStatusUpdating();
    void StopAdsStatusUpdating();
    Task<> UpdateAdsStatus();
    // True only when there is a service, the model offers an advert bonus and no advert is loaded
    // for the page.
    bool NeedWarmUpAds() const;
    void CheckDailyBonusAvailability();
    bool HasAdsService() const { return _adsService != nullptr; }

private:
    void OnAdsStatusTick(const std::int64_t&);
    void OnRightPanelButton(const RightPanelButtonsMessage& message);
    void OnHangarTick(const HangarTimerTickMessage&);
    void ShowAdsOfferIfAvailable();

    Ref<DailyBattleBonusPage> _dailyBonusPage;
    DailyBattleBonusModel _dailyBonusModel;
    std::shared_ptr<ThirdPartyAdsService> _adsService;
    // Replaced by each StartAdsStatusUpdating and disposed of by StopAdsStatusUpdating, which the
    // destructor calls too.
    Subscription _adsStatusCheckDisposable;
    SubscriptionBag _disposables;
    // True while a warm-up is awaited; ticks do nothing meanwhile.
    bool _isAdsStatusUpdating = false;
    // True from sending the bonus request until its answer.
    bool _isTaking = false;
};
