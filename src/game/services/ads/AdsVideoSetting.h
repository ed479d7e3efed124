#pragma once

#include "engine/value/Value.h"
#include "game/services/ads/AdsTypes.h"

#include <string>

/// The server's settings for one ad network: an entry of the options' list "AdsVideoSettings".
struct AdsVideoSetting {
    /// Throws without a known network, the two flags, or the lists "appIDs" and "placements".
    explicit AdsVideoSetting(const engine::Value& dictionary);

    std::string AdsUnitId;
    int Priority;
    ::TypeAdsService TypeAdsService;
    bool IsWheelEnabled;
    bool IsBattleBonusEnabled;
    std::string SecretKey;                                        ///< Never log or store it.
    engine::OrderedMap<PlacementType, std::string> AdsPlacements; ///< The first id of each type.
};
