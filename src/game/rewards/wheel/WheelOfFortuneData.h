#pragma once

#include "engine/base/Enum.h"
#include "engine/inject/Injection.h"
#include "game/Engine.h"

#include <memory>
#include <vector>

namespace engine {
class Container;
}
namespace Http {
class Response;
}

class GameDataContainer;
class IMessageBrokerGlobal;
class ProfileInfo;
class ThirdPartyAdsManager;
struct ProfileInfoLoadedFromServerMessage;
struct RoulettItemInfoCommon;

NAMED_ENUM(WheelState, Unavailable, ReadyToSpin, WaitingNextAttempt, WaitingFinishAds, Spin, StoppingInSector,
           WaitingRewardFromServer, ReadyToGetReward, RewardReceived);

/// The wheel of fortune's state: a few free spins a day, with a wait between them that runs only while the hangar is
/// open. The server decides the sector and the prize; this counts the wait, sends the two requests and learns the
/// results from the profile. One lives with each hangar, which creates it.
class WheelOfFortuneData : public Tracked {
public:
    static constexpr float REWARD_REQUEST_DELAY = 2;
    static constexpr const char* ROLL_ROUTE = "/gamble/wheel/roll";
    static constexpr const char* REWARD_ROUTE = "/gamble/wheel/reward";

    /// The latest model; none before the first hangar, and none once that hangar has gone.
    static const std::shared_ptr<WheelOfFortuneData>& Instance() { return instance; }
    /// Makes a new model through the container, in place of any earlier one. It ends when the token is cancelled.
    static void Init(Container& instantiator, CancelToken ownerToken);

    explicit WheelOfFortuneData(CancelToken ownerToken);
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, IfBound<Ref<ThirdPartyAdsManager>> ads,
                   Ref<GameDataContainer> options, Ref<ProfileInfo> profileInfo);

    int GetTotalAttempts() const { return totalAttempts; }
    int GetLeftAttempts() const { return leftAttempts; }
    int GetTargetSector() const { return targetSector; }
    const std::vector<RoulettItemInfoCommon>& GetSectorsInfo() const;
    WheelState State() const { return currentState; }
    float CorrectedTimeToNextAttempt() const { return correctedTimeToNextAttempt; }
    bool IsRewardReceived() const { return isRewardReceived; }

    /// Each also hears the present value at once. Subscribing twice still calls once.
    void SubscribeToChangeWheelState(Delegate<WheelState> listener);
    void SubscribeToTimerTick(Delegate<float> listener);

    // Each starts the change of state and does not wait for it.
    void StartSpin();
    void SetWheelState(WheelState state) { ChangeState(state); }
    void FinishSpin() { ChangeState(WheelState::ReadyToGetReward); }
    void ReceiveReward() { ChangeState(WheelState::RewardReceived); }

    void OnAppFocusChanged(bool focused) { isAppInFocus = focused; }

    /// A prize rolled earlier and never confirmed, as after a quit during the spin, is asked for again.
    void StartCheckRewardStatus();
    void RewardRequest();
    void StopCheckRewardStatus();

    bool HasRewardedVideo() const;

    /// Once a second, while a hangar is open.
    void Tick();

private:
    void OnHangarTick(double);
    void UpdateWheelOfFortuneInfo(const ProfileInfoLoadedFromServerMessage&);
    Task<> ChangeState(WheelState requested);
    Task<> SpinAfterAdvert();
    void GoTo(WheelState state);
    void SendRollRequest();
    void OnRolled(const Http::Response&);
    void OnRollFailed(const Http::Response&);
    Routine SendRewardRequest();
    void ShowConnectionLost() const;

    void SetTimeOnlineOnClient(float seconds);
    void SetTimeToNextAttemptOnServer(float seconds);
    void SetIsRewardReceived(bool received);

    static inline std::shared_ptr<WheelOfFortuneData> instance;

    int totalAttempts = 0;
    int leftAttempts = 0;
    int targetSector = 0;
    bool profileIsLoaded = false;
    float timeToNextAttemptOnServer = 0;
    float timeOnlineOnClient = 0;
    float correctedTimeToNextAttempt = 0;
    bool hasRewardInfo = false;
    bool isAppInFocus = true;
    bool isRewardReceived = true;
    bool wasRewardErrorShow = false;
    WheelState currentState = WheelState::Unavailable;
    Event<WheelState> wheelStateChangedEvent;
    Event<float> timerTickEvent;
    Routine sendRewardRequestRoutine;

    CancelToken ownerToken;
    CancelRegistration ending;
    Ref<IMessageBrokerGlobal> broker;
    Ref<ThirdPartyAdsManager> adsManager;
    Ref<GameDataContainer> options;
    Ref<ProfileInfo> profile;
};
