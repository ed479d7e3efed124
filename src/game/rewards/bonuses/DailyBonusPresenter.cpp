/*
 * Opens or refreshes the daily battle bonus page on a panel button or a hangar tick, requests the
 * bonus, and keeps the advert offer current. An advert comes before the request in
 * ShowAdsAndTakeDailyBonus, which hands over to TakeDailyBonus once the server has accepted the
 * watched advert. The offer is polled: StartAdsStatusUpdating starts a timer whose ticks run
 * UpdateAdsStatus until an advert is loaded or no warm-up is needed. One flag admits a single
 * bonus request at a time, the other a single warm-up from the ticks. The page reference is tested
 * before it is used.
 */
#include "game/rewards/bonuses/DailyBonusPresenter.h"

#include "engine/async/Stream.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/rewards/bonuses/DailyBattleBonusPage.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/services/ads/ThirdPartyAdsService.h"
#include "game/ui/pages/GUIPager.h"

namespace {

constexpr float ADS_STATUS_PERIOD = 1;

} // namespace

DailyBonusPresenter::DailyBonusPresenter(DailyBattleBonusPage& page, DailyBattleBonusModel model,
                                         std::shared_ptr<ThirdPartyAdsService> adsService,
                                         IMessageBrokerGlobal& globalBroker, IMessageBrokerHangar& hangarBroker)
    : _dailyBonusPage(&page), _dailyBonusModel(model), _adsService(std::move(adsService))
{
    hangarBroker.Receive<RightPanelButtonsMessage>().Subscribe(BIND(OnRightPanelButton)).AddTo(_disposables);
    globalBroker.Receive<HangarTimerTickMessage>().Subscribe(BIND(OnHangarTick)).AddTo(_disposables);
}

DailyBonusPresenter::~DailyBonusPresenter()
{
    StopAdsStatusUpdating();
}

void DailyBonusPresenter::OnRightPanelButton(const RightPanelButtonsMessage& message)
{
    if (message.button == RightPanelButtonsMessage::ButtonType::btnDailyBonus && _dailyBonusPage)
        _dailyBonusPage->OpenOrUpdatePage();
}

void DailyBonusPresenter::OnHangarTick(const HangarTimerTickMessage&)
{
    CheckDailyBonusAvailability();
}

// Runs on every hangar tick, so the test of the active page keeps it from reopening a page that is
// already showing. The panel button has no such test and refreshes an open page too.
void DailyBonusPresenter::CheckDailyBonusAvailability()
{
    if (_dailyBonusModel.IsDailyBonusAvailable() &&
        GUIPager::ActivePageName() != DailyBattleBonusPage::DAILY_BATTLE_BONUS_PAGENAME && _dailyBonusPage)
        _dailyBonusPage->OpenOrUpdatePage();
}

void DailyBonusPresenter::TakeDailyBonus(bool isAdsWatched)
{
    // A call made while a request is under way is dropped. The answer clears the flag whether it
    // succeeded or not, so a failed attempt can be repeated.
    if (_isTaking)
        return;
    _isTaking = true;
    WebForm form{{"playerId", ProfileInfo::Instance()->profileId}};
    if (isAdsWatched)
        form.Add("isAdsWatched", 1);
    Http::SendForResult(GET_BONUS_ROUTE, form, {this, [this, isAdsWatched](bool success, const Http::Response&) {
                                                    _isTaking = false;
                                                    // Tested only after the flag is cleared, so a page
                                                    // that has gone does not block later requests.
                                                    if (!_dailyBonusPage)
                                                        return;
                                                    if (success) {
                                                        if (isAdsWatched)
                                                            _dailyBonusPage->UpdateAdsDailyBonusButton(false);
                                                    } else {
                                                        _dailyBonusPage->SetPushedButtonState(isAdsWatched, true);
                                                        Logger::Error("Failed to obtain daily bonus");
                                                    }
                                                    _dailyBonusPage->GoToMainMenu();
                                                }});
}

// The button state set here is restored at the end if the advert was not rewarded or the server
// answered with errors. On the rewarded path the answer handler of TakeDailyBonus looks after the
// button instead.
Task<> DailyBonusPresenter::ShowAdsAndTakeDailyBonus()
{
    if (!_adsService || !_dailyBonusPage)
        co_return;
    _dailyBonusPage->SetPushedButtonState(true, false);
    const bool rewarded =
        co_await _adsService->ShowAdForGamePlacementAsync(GamePlacementID::DailyBonusPage, AdsType::Rewarded);
    const WebForm screen{{"screen", ADS_SCREEN}};
    if (rewarded) {
        // Awaited, so the bonus is requested only after the server has answered the advert report
        // without errors.
        const Http::Response answer = co_await Http::Ask(ADS_FINISHED_ROUTE, screen);
        if (!answer.HaveErrors()) {
            TakeDailyBonus(true);
            co_return;
        }
    } else {
        Http::Send(ADS_CANCELED_ROUTE, screen);
    }
    // Tested again because the page may have gone during the awaits above.
    if (_dailyBonusPage)
        _dailyBonusPage->SetPushedButtonState(true, true);
}

void DailyBonusPresenter::StartAdsStatusUpdating()
{
    // Stopping first leaves one timer running however often this is called. The offer is then
    // shown at once, without waiting for the first tick.
    StopAdsStatusUpdating();
    ShowAdsOfferIfAvailable();
    _adsStatusCheckDisposable = Streams::Interval(ADS_STATUS_PERIOD).Subscribe(BIND(OnAdsStatusTick));
}

void DailyBonusPresenter::StopAdsStatusUpdating()
{
    _adsStatusCheckDisposable.Dispose();
}

void DailyBonusPresenter::OnAdsStatusTick(const std::int64_t&)
{
    // A warm-up can outlast the period, and without this test the next tick would start another
    // beside it.
    if (!_isAdsStatusUpdating)
        UpdateAdsStatus();
}

bool DailyBonusPresenter::NeedWarmUpAds() const
{
    return _adsService && _dailyBonusModel.IsAdsBonusAvailable() &&
           !_adsService->HasAdContentForGamePlacement(GamePlacementID::DailyBonusPage, AdsType::Rewarded);
}

Task<> DailyBonusPresenter::UpdateAdsStatus()
{
    // No warm-up is needed without a service, without an advert bonus in the model, or with an
    // advert already loaded.
    if (!NeedWarmUpAds()) {
        StopAdsStatusUpdating();
    } else {
        _isAdsStatusUpdating = true;
        const bool loaded =
            co_await _adsService->WarmUpAdPlacementAsync(GamePlacementID::DailyBonusPage, AdsType::Rewarded);
        _isAdsStatusUpdating = false;
        // A failed load leaves the timer running, so a later tick tries again.
        if (loaded)
            StopAdsStatusUpdating();
    }
    ShowAdsOfferIfAvailable();
}

void DailyBonusPresenter::ShowAdsOfferIfAvailable()
{
    if (!_dailyBonusPage)
        return;
    const bool hasAdvert =
        _adsService && _adsService->HasAdContentForGamePlacement(GamePlacementID::DailyBonusPage, AdsType::Rewarded);
    _dailyBonusPage->UpdateAdsDailyBonusButton(_dailyBonusModel.IsAdsBonusAvailable() && hasAdvert);
}
