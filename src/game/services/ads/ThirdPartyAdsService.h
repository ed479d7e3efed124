#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"
#include "game/services/ads/AdsTypes.h"

#include <string>

class IMessageBrokerGlobal;

struct IAdsService {};

/// A service that tells when the player has earned a video's reward.
struct IRewardedAdWithRewardEvent {
    virtual ~IRewardedAdWithRewardEvent() = default;

    Event<> OnRewardedVideoReceivedReward;
};

/// One ad network. Screens and running tasks may keep a service that the manager has dropped, so it is shared.
class ThirdPartyAdsService : public Tracked, public IAdsService {
public:
    using Placements = OrderedMap<PlacementType, std::string>;

    struct AdsSettings {
        /// Throws `ValueError` if any value is neither a boolean nor a number.
        static AdsSettings Parse(const Value& dictionary);

        AdsShowingMode showingMode = AdsShowingMode::Nowhere;
    };

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);

    virtual TypeAdsService AdsServiceType() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool HasRewardedVideos() const = 0;
    virtual bool Initialize(const std::string& sdkKey, CancelToken token, const Placements& placements) = 0;
    virtual void Terminate() = 0;

    virtual const AdsSettings& Settings() const { return settings; }
    virtual void Setup(AdsSettings value);

    /// Whether each zone has an ad ready.
    virtual const OrderedMap<std::string, bool>& KeyZoneDict() const { return keyZoneDict; }
    virtual void LoadAdsVideo(const std::string& /*zoneKey*/) {}
    virtual Task<bool> LoadAdsVideoAsync(std::string zoneKey);
    virtual Task<bool> WarmUpAdPlacementAsync(GamePlacementID placement, AdsType kind);
    virtual bool HasAdContentForGamePlacement(GamePlacementID, AdsType) const { return false; }

    virtual void ShowInterstitial();
    virtual void ShowRewardedVideo(AdsRewardType type);
    virtual Task<bool> ShowAsync(std::string placementId);
    virtual Task<bool> ShowAdForGamePlacementAsync(GamePlacementID placement, AdsType kind);

    /// Set it before `ShowInterstitial`. It hears once whether an ad was shown, however often the network reports.
    void SetClosingCallback(Delegate<bool> callback) { closingCallback = std::move(callback); }

    Event<> OnRewardedVideoLoaded;
    Event<> OnRewardedVideoFailedToLoad;
    Event<> OnRewardedVideoFailedToShow;
    Event<> OnRewardedVideoShown;
    Event<> OnRewardedVideoFinished;
    Event<> OnRewardedVideoClosed;

protected:
    /// The game server's name for the screen, which a rewarded view must name to pay there; empty for a placement that
    /// pays nothing.
    static std::string ScreenOf(GamePlacementID placement);
    static std::string ScreenOf(AdsRewardType reward);

    /// How a service reports the end of a show.
    void ClosingCallback(bool shown);

    virtual void RaiseOnRewardedVideoLoaded() { OnRewardedVideoLoaded(); }
    virtual void RaiseOnRewardedVideoFailedToLoad() { OnRewardedVideoFailedToLoad(); }
    virtual void RaiseOnRewardedVideoFailedToShow() { OnRewardedVideoFailedToShow(); }
    virtual void RaiseOnRewardedVideoShown() { OnRewardedVideoShown(); }
    virtual void RaiseOnRewardedVideoFinished() { OnRewardedVideoFinished(); }
    virtual void RaiseOnRewardedVideoClosed() { OnRewardedVideoClosed(); }

    OrderedMap<std::string, bool> keyZoneDict;
    bool isRewarded = false; ///< Of the last show.
    bool isShowStarted = false;
    AdsRewardType rewardType = AdsRewardType::ModuleDeliver;

private:
    Delegate<bool> MarkClosingCallbackUsing() { return std::exchange(closingCallback, nullptr); }
    void SendStatistics() { isShowStarted = false; }

    Ref<IMessageBrokerGlobal> broker;
    AdsSettings settings;
    Delegate<bool> closingCallback;
};
