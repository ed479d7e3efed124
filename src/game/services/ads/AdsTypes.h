#pragma once

#include "engine/base/Enum.h"

/// An ad network.
NAMED_ENUM(TypeAdsService, None, EngineAds, ApplovinMax, PlayerWon);

/// A slot of an ad network, which has an id there.
NAMED_ENUM(PlacementType, None, Interstitial, Rewarded1, Rewarded2, Rewarded3);
