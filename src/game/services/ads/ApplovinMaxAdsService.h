#pragma once

#include "game/services/ads/ThirdPartyAdsService.h"
#include "game/services/analytics/AppTrackingTransparency.h"

#include <optional>

namespace vendors {
struct MediationConfiguration;
} // namespace vendors

/// The mediation SDK's interstitials and rewarded videos. It starts the SDK late and only on devices strong enough,
/// asks a user in the consent region for consent, keeps one ad of each kind loaded, and turns the SDK's callbacks into
/// the closing callback and the rewarded-video events.
class ApplovinMaxAdsService : public ThirdPartyAdsService, public IRewardedAdWithRewardEvent {
public:
    ApplovinMaxAdsService();
    ~ApplovinMaxAdsService() override;

    void Construct(IfBound<Ref<IAppTrackingTransparency>> trackingConsent);

    TypeAdsService AdsServiceType() const override { return TypeAdsService::ApplovinMax; }
    bool IsInitialized() const override { return isInitialized; }
    bool HasRewardedVideos() const override { return HasContent(PlacementType::Rewarded1); }
    bool Initialize(const std::string& sdkKey, CancelToken token, const Placements& placements) override;
    /// The SDK stays started and its callbacks stay subscribed.
    void Terminate() override { isInitialized = false; }

    void ShowInterstitial() override;
    void ShowRewardedVideo(AdsRewardType type) override;
    Task<bool> WarmUpAdPlacementAsync(GamePlacementID placement, AdsType kind) override;
    Task<bool> ShowAdForGamePlacementAsync(GamePlacementID placement, AdsType kind) override;
    bool HasAdContentForGamePlacement(GamePlacementID placement, AdsType kind) const override;

    /// The day from which the SDK's consent form is asked for, as a calendar date.
    static constexpr int CONSENT_YEAR = 2024, CONSENT_MONTH = 1, CONSENT_DAY = 16;

private:
    std::optional<std::string> UnitOf(PlacementType type) const;
    std::string UnitOf(AdsType kind) const;
    bool HasContent(PlacementType type) const;
    bool IsStarted() const;

    Task<> StartSequence(std::string sdkKey, CancelToken token);
    void OnSdkInitialized(vendors::MediationConfiguration configuration);
    void OnTrackingStatus(ATTStatus) { CheckConsent(); }
    void CheckConsent();
    bool IsConsentDateArrived() const;
    void SubscribeAdCallbacks();
    void UnsubscribeAdCallbacks();
    Task<> LoadUnit(PlacementType type);
    Task<bool> WarmUp(AdsType kind);
    Task<bool> AwaitShow(std::string unit);

    void OnInterstitialLoaded(std::string unit) { loadListeners(unit, true); }
    void OnInterstitialLoadFailed(std::string unit) { loadListeners(unit, false); }
    void OnInterstitialDisplayed(std::string) { ClosingCallback(true); }
    void OnInterstitialDisplayFailed(std::string);
    void OnInterstitialHidden(std::string);
    void OnRewardedLoaded(std::string unit) { loadListeners(unit, true); }
    void OnRewardedLoadFailed(std::string unit) { loadListeners(unit, false); }
    void OnRewardedDisplayed(std::string) {}
    void OnRewardedDisplayFailed(std::string unit);
    void OnRewardReceived(std::string unit);
    void OnRewardedHidden(std::string unit);

    Ref<IAppTrackingTransparency> appTrackingTransparency;
    Placements placements;
    bool isInitialized = false;
    bool isRewardPending = false; ///< A rewarded ad is on screen and has not yet given its reward.
    Event<std::string, bool> loadListeners;
    Event<std::string, bool> showListeners;
};
