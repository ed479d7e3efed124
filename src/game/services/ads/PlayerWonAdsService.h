#pragma once

#include "engine/async/Subscription.h"
#include "game/services/ads/PlayerWonRecords.h"
#include "game/services/ads/ThirdPartyAdsService.h"

#include <memory>

class AdsVideoLoadDelayManager;
class PlayerWonBridge;

/// The video-ad service as one of the ad services: a session once the hangar exists, a fresh token, one video loaded at
/// a time under a back-off, played as an interstitial or a rewarded video while the music is muted.
class PlayerWonAdsService : public ThirdPartyAdsService {
public:
    static constexpr int TIME_BEFORE_TOKEN_EXPIRATION = 3599;
    /// A token that ends sooner than its renewal would is renewed after this long, so that it cannot spin.
    static constexpr int LEAST_RENEWAL_SECONDS = 60;
    static constexpr float RECEIVE_ADS_ATTEMPTS_COUNT = 4;
    static constexpr float RECEIVE_ADS_DElAY_TIME = 3;
    static constexpr float RECEIVE_ADS_TIME_FOR_ATTEMPTS = 2;

    void Construct(Ref<PlayerWonBridge> bridge, Ref<IMessageBrokerGlobal> globalBroker);
    ~PlayerWonAdsService() override;

    /// Seconds from now until the token of `data` is renewed.
    static double RenewalPeriod(const PlayerWonAuthorizationData& data, double nowUnixSeconds);

    TypeAdsService AdsServiceType() const override { return TypeAdsService::PlayerWon; }
    bool IsInitialized() const override { return isInitialized; }
    Task<bool> WarmUpAdPlacementAsync(GamePlacementID placement, AdsType kind) override;
    bool HasRewardedVideos() const override
    {
        return HasAdContentForGamePlacement(GamePlacementID::Any, AdsType::Rewarded);
    }
    bool Initialize(const std::string& sdkKey, CancelToken token, const Placements& placements) override;
    void Terminate() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo(AdsRewardType type) override;
    Task<bool> ShowAdForGamePlacementAsync(GamePlacementID placement, AdsType kind) override;
    bool HasAdContentForGamePlacement(GamePlacementID placement, AdsType kind) const override;

    /// Saves the music's volume and mutes it.
    void SetSoundsVolume();

    /// The result of the present show: true when the video ended, false when it was stopped.
    Event<bool> OnAdsShowCallback;

private:
    Task<> DelayedStart(CancelToken token);
    Task<> StartSession();
    void Subscribe();
    void Unsubscribe();
    void ListenForVideoEnd();
    /// `screen` is the game server's name for the screen that shows the video, which its view then pays on alone.
    void Play(std::string screen);
    Task<bool> WaitForInitialization();
    void MuteMusic();
    void RestoreMusic();

    void OnAuthorizationSucceed(PlayerWonAuthorizationData data);
    void OnAuthorizationError(std::string message);
    void OnVideoFinished(std::string token, Opportunity opportunity);
    void OnVideoAborted(std::string token, Opportunity opportunity, std::string reason, int seconds);
    void OnError(std::string message) { Logger::Error(message); }
    void OnRetrieveWarning(std::string message) { Logger::Warning(message); }
    void OnEulaAccepted();
    void Renew();

    bool isInitialized = false;
    bool isInitializationInProgress = false;
    bool isVideoLoadingInProgress = false;
    /// The service has said that it is down since it last had a token.
    bool saidNotInitialized = false;
    float currentMusicVolume = 0;
    Ref<PlayerWonBridge> playerWonBridge;
    std::shared_ptr<AdsVideoLoadDelayManager> videoLoadDelayManager;
    AdsType loadedVideoType = AdsType::None;
    /// The kind of the video on screen, None while none plays.
    AdsType playingVideoType = AdsType::None;
    Subscription eulaMessageDisposable;
    Subscription authorizationDispose;
    std::optional<TaskSource<bool>> initializationTcs;
    /// The bridge's requests live as long as the service, not as the manager's start-up run that initialised it: each
    /// new load of the profile cancels that run, while a service already started is kept and must go on reporting.
    CancelSource requests;
};
