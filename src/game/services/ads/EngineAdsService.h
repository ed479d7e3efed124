#pragma once

#include "game/services/ads/ThirdPartyAdsService.h"

/// The network that the options may still name, but that is switched off: it never initialises, so the manager never
/// keeps one.
class EngineAdsService : public ThirdPartyAdsService {
public:
    TypeAdsService AdsServiceType() const override { return TypeAdsService::EngineAds; }
    bool IsInitialized() const override { return false; }
    bool HasRewardedVideos() const override { return false; }
    bool Initialize(const std::string&, CancelToken, const Placements&) override { return false; }
    void Terminate() override {}
    void ShowInterstitial() override {}
    void ShowRewardedVideo(AdsRewardType) override {}
};
