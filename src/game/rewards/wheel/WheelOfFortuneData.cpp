/*
 * Runs the wheel's round as a state machine. Views ask for changes through `ChangeState`, the
 * hangar's timer moves the waiting states on in `Tick`, and profile messages bring the attempts,
 * the sector and the timeout. A full round goes from `ReadyToSpin` through `Spin`,
 * `StoppingInSector`, `WaitingRewardFromServer`, `ReadyToGetReward` and `RewardReceived` back to
 * `WaitingNextAttempt`. `GoTo` tells the listeners of each state it enters. The two parts of the
 * wait and the reward flag are kept in the preferences, from which a new model takes them up.
 */
#include "game/rewards/wheel/WheelOfFortuneData.h"

#include "engine/base/Format.h"
#include "engine/device/Preferences.h"
#include "engine/inject/Container.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tasks/CoroutineHelper.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/services/ads/ThirdPartyAdsManager.h"
#include "game/services/ads/ThirdPartyAdsService.h"
#include "game/startup/GameData.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/startup/options/rewards/WheelOfFortuneGroup.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"

#include <algorithm>

namespace {

constexpr const char* TIME_ONLINE_KEY = "TimeOnline";
constexpr const char* TIME_TO_NEXT_ATTEMPT_KEY = "TimeToNextAttempt";
constexpr const char* REWARD_RECEIVED_KEY = "RewardReceived";
constexpr const char* CONNECTION_LOST_TEXT = "lblWheelConnectionLost";

} // namespace

void WheelOfFortuneData::Init(Container& instantiator, CancelToken ownerToken)
{
    instance = instantiator.Create<WheelOfFortuneData>(ownerToken);
}

WheelOfFortuneData::WheelOfFortuneData(CancelToken token) : ownerToken(std::move(token))
{
    // A key that is absent leaves the member's default. For the reward flag that is true, so a
    // first run does not ask for a prize nobody rolled.
    if (Preferences::Has(TIME_ONLINE_KEY))
        SetTimeOnlineOnClient(Preferences::GetFloat(TIME_ONLINE_KEY));
    if (Preferences::Has(TIME_TO_NEXT_ATTEMPT_KEY))
        SetTimeToNextAttemptOnServer(Preferences::GetFloat(TIME_TO_NEXT_ATTEMPT_KEY));
    if (Preferences::Has(REWARD_RECEIVED_KEY))
        SetIsRewardReceived(Preferences::GetInt(REWARD_RECEIVED_KEY) == 1);

    HangarController::OnTimerTick += BIND(OnHangarTick);
    // The model ends with its hangar. Its routine on the global host then ends with it, so it never outlives it.
    ending = ownerToken.OnCancel([this] {
        // A newer hangar may already have put its own model here, and the end of the older one
        // must not remove it.
        if (instance.get() == this)
            instance.reset();
    });
}

void WheelOfFortuneData::Construct(Ref<IMessageBrokerGlobal> globalBroker, IfBound<Ref<ThirdPartyAdsManager>> ads,
                                   Ref<GameDataContainer> optionsModel, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    adsManager = ads.service;
    options = optionsModel;
    profile = profileInfo;
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(UpdateWheelOfFortuneInfo));
}

const std::vector<RoulettItemInfoCommon>& WheelOfFortuneData::GetSectorsInfo() const
{
    return options->WheelOfFortune->RoulettItems;
}

void WheelOfFortuneData::SubscribeToChangeWheelState(Delegate<WheelState> listener)
{
    wheelStateChangedEvent -= listener;
    wheelStateChangedEvent += listener;
    listener(currentState);
}

void WheelOfFortuneData::SubscribeToTimerTick(Delegate<float> listener)
{
    timerTickEvent -= listener;
    timerTickEvent += listener;
    listener(correctedTimeToNextAttempt);
}

void WheelOfFortuneData::StartSpin()
{
    // Zero means that no sector is known yet. `Tick` keeps the wheel in `Spin` until the number is
    // at least 1, so the last round's sector has to go before the new roll is sent.
    targetSector = 0;
    // A reward recovered on an earlier visit must not stand for the coming one.
    hasRewardInfo = false;
    ChangeState(WheelState::Spin);
}

void WheelOfFortuneData::UpdateWheelOfFortuneInfo(const ProfileInfoLoadedFromServerMessage&)
{
    totalAttempts = options->WheelOfFortune->RoulettAttemptsCount;
    leftAttempts = static_cast<int>(profile->roulettParams.GetOr("attempts"));
    // A value below 1 is no sector and leaves the present target alone.
    if (const int sector = static_cast<int>(profile->roulettParams.GetOr("sector")); sector >= 1)
        targetSector = sector;
    const auto now = static_cast<int64_t>(GameData::CurrentTimeStamp());
    // The profile gives the moment at which the wait ends. With a timeout of 1000 and a clock at
    // 940 there are 60 seconds left, and at 1100 the result is held at zero.
    const float remaining = std::max(0.0f, static_cast<float>(profile->roulettParams.GetOr("timeout") - now));

    // Within the day, a profile that brings nothing new for a spin leaves the counters running.
    const bool isTurning = currentState == WheelState::Spin || currentState == WheelState::WaitingRewardFromServer;
    if (!isTurning && GameData::CorrectedCurrentTimeStamp() < profile->nextDayServerTime &&
        profile->dailyBonusIsObtained) {
        profileIsLoaded = true;
        return;
    }
    // Both parts of the wait change together, because the countdown is their difference. With 30
    // old seconds still counted, a new wait of 60 would show 30.
    SetTimeOnlineOnClient(0);
    SetTimeToNextAttemptOnServer(remaining);
    profileIsLoaded = true;
}

void WheelOfFortuneData::OnHangarTick(double)
{
    if (GameData::IsHangarScene())
        Tick();
}

// Handles the states that wait for time or for data. Those under `default` are left through
// `ChangeState` or `SpinAfterAdvert` instead.
void WheelOfFortuneData::Tick()
{
    switch (currentState) {
    case WheelState::Unavailable:
        if (GameData::ServerDataReceived() && profileIsLoaded && totalAttempts >= 1)
            GoTo(WheelState::WaitingNextAttempt);
        break;
    case WheelState::WaitingNextAttempt:
        // With no attempt left, or with the game out of focus, the wait stands still and listeners
        // hear nothing.
        if (leftAttempts < 1 || !isAppInFocus)
            break;
        SetTimeOnlineOnClient(timeOnlineOnClient + 1);
        correctedTimeToNextAttempt = timeToNextAttemptOnServer - timeOnlineOnClient;
        // The wait must fall below zero: of 60 seconds, the 60th tick gives 0 and stays here, and
        // the 61st gives -1, which is shown as 0 and opens the spin. Listeners then hear the new
        // state before the last timer value.
        if (correctedTimeToNextAttempt < 0) {
            correctedTimeToNextAttempt = 0;
            GoTo(WheelState::ReadyToSpin);
        }
        timerTickEvent(correctedTimeToNextAttempt);
        break;
    case WheelState::Spin:
        if (targetSector >= 1) {
            // The time counted so far belongs to the wait before this spin. The next wait starts
            // from zero.
            SetTimeOnlineOnClient(0);
            GoTo(WheelState::StoppingInSector);
        }
        break;
    case WheelState::WaitingRewardFromServer:
        if (hasRewardInfo)
            GoTo(WheelState::ReadyToGetReward);
        break;
    case WheelState::RewardReceived:
        // The flag is used up here, so that the next round waits for its own answer.
        hasRewardInfo = false;
        GoTo(WheelState::WaitingNextAttempt);
        break;
    default:
        break;
    }
}

// A request for the present state does nothing and raises no event. Two requests have side work,
// the start of a spin and the end of the turning; the others go straight to `GoTo`.
Task<> WheelOfFortuneData::ChangeState(WheelState requested)
{
    if (requested == currentState)
        co_return;
    if (requested == WheelState::Spin && currentState == WheelState::ReadyToSpin) {
        // With an advert at hand, `SpinAfterAdvert` sends the roll itself, and only after a full
        // showing. Returning here keeps the roll from being sent twice.
        if (HasRewardedVideo()) {
            co_await SpinAfterAdvert();
            co_return;
        }
        SendRollRequest();
    }
    if (requested == WheelState::ReadyToGetReward && currentState == WheelState::StoppingInSector) {
        // The wheel has stopped, but the prize is not confirmed yet. The request is therefore
        // turned into a wait, which `Tick` ends once `hasRewardInfo` is set.
        requested = WheelState::WaitingRewardFromServer;
        RewardRequest();
    }
    GoTo(requested);
}

/// The state stays `ReadyToSpin`, without an event, while the advert runs.
Task<> WheelOfFortuneData::SpinAfterAdvert()
{
    const auto service = adsManager->GetServiceByGamePlacementID(GamePlacementID::WheelOfFortune);
    // A missing service or a failed warm-up skips the showing and counts as an advert not shown.
    const bool isReadyToShow =
        service && co_await service->WarmUpAdPlacementAsync(GamePlacementID::WheelOfFortune, AdsType::Rewarded);
    const bool isShowedSuccess = isReadyToShow && co_await service->ShowAdForGamePlacementAsync(
                                                      GamePlacementID::WheelOfFortune, AdsType::Rewarded);
    Logger::Error(Format("m_isReadyToShow:{0}", isReadyToShow) + Format(" | m_isShowedSuccess:{0}", isShowedSuccess));
    // Set directly and without an event, so listeners hear only the outcome. After a failed advert
    // they are told `ReadyToSpin` again.
    currentState = WheelState::WaitingFinishAds;
    if (isShowedSuccess) {
        GoTo(WheelState::Spin);
        SendRollRequest();
    } else {
        GoTo(WheelState::ReadyToSpin);
    }
}

void WheelOfFortuneData::GoTo(WheelState state)
{
    // The wait is known on arrival, a second before the first tick counts it: the countdown starts from it, not from
    // the zero of an earlier wait or of none.
    if (state == WheelState::WaitingNextAttempt)
        correctedTimeToNextAttempt = std::max(0.0f, timeToNextAttemptOnServer - timeOnlineOnClient);
    currentState = state;
    wheelStateChangedEvent(state);
}

/// The answer's profile changes bring the sector; the wheel turns until a profile announces it.
void WheelOfFortuneData::SendRollRequest()
{
    Http::Send(ROLL_ROUTE, {}, BIND(OnRolled), BIND(OnRollFailed));
}

void WheelOfFortuneData::OnRolled(const Http::Response&)
{
    // From here on a prize is owed. The saved flag makes `StartCheckRewardStatus` ask for it even
    // after a restart.
    SetIsRewardReceived(false);
}

void WheelOfFortuneData::OnRollFailed(const Http::Response&)
{
    ShowConnectionLost();
    Logger::Error("Internal Error (Wheel of Fortune)");
    ChangeState(WheelState::WaitingNextAttempt);
}

void WheelOfFortuneData::StartCheckRewardStatus()
{
    // While the wheel turns or stops, the round will ask for the reward itself when it ends.
    if (!isRewardReceived && currentState != WheelState::Spin && currentState != WheelState::StoppingInSector)
        RewardRequest();
}

void WheelOfFortuneData::RewardRequest()
{
    // Stopping the earlier routine first keeps a single one asking. The cleared flag lets the new
    // one report a lost connection once.
    StopCheckRewardStatus();
    wasRewardErrorShow = false;
    sendRewardRequestRoutine = CoroutineHelper::Start([this] { return SendRewardRequest(); });
}

void WheelOfFortuneData::StopCheckRewardStatus()
{
    sendRewardRequestRoutine.Stop();
}

/// Asks until the server confirms: the prize is credited there, once, whatever the answers that got lost.
Routine WheelOfFortuneData::SendRewardRequest()
{
    bool isSuccessReceived = false;
    // There is no limit on the attempts, and each answer is followed by a pause of two seconds. If
    // another message box is open at a failure, the flag stays false and a later failure can still
    // be shown.
    while (!isSuccessReceived) {
        const Http::Response answer = co_await Http::Ask(REWARD_ROUTE);
        if (!answer.HaveErrors()) {
            hasRewardInfo = true;
            isSuccessReceived = true;
            SetIsRewardReceived(true);
        } else if (!wasRewardErrorShow && !MessageBox::IsShown()) {
            ShowConnectionLost();
            wasRewardErrorShow = true;
        }
        co_await Seconds(REWARD_REQUEST_DELAY);
    }
}

void WheelOfFortuneData::ShowConnectionLost() const
{
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText(CONNECTION_LOST_TEXT));
}

bool WheelOfFortuneData::HasRewardedVideo() const
{
    // The adverts are an optional binding. Without them a spin goes straight to the roll, and
    // `SpinAfterAdvert`, which uses the manager unchecked, is not reached.
    if (!adsManager)
        return false;
    const auto service = adsManager->GetServiceByGamePlacementID(GamePlacementID::WheelOfFortune);
    return service && service->HasAdContentForGamePlacement(GamePlacementID::WheelOfFortune, AdsType::Rewarded);
}

void WheelOfFortuneData::SetTimeOnlineOnClient(float seconds)
{
    timeOnlineOnClient = seconds;
    Preferences::SetFloat(TIME_ONLINE_KEY, seconds);
}

void WheelOfFortuneData::SetTimeToNextAttemptOnServer(float seconds)
{
    timeToNextAttemptOnServer = seconds;
    Preferences::SetFloat(TIME_TO_NEXT_ATTEMPT_KEY, seconds);
}

void WheelOfFortuneData::SetIsRewardReceived(bool received)
{
    isRewardReceived = received;
    Preferences::SetInt(REWARD_RECEIVED_KEY, received ? 1 : 0);
    // Written at once: a game killed while the wheel turns must still ask for the prize when it comes back.
    Preferences::Save();
}
