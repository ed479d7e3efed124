#pragma once

#include "engine/base/Enum.h"

/// An ad network.
NAMED_ENUM(TypeAdsService, None, EngineAds, ApplovinMax, PlayerWon);

/// A slot of an ad network, which has an id there.
NAMED_ENUM(PlacementType, None, Interstitial, Rewarded1, Rewarded2, Rewarded3);

/// A place in the game that asks for an ad.
NAMED_ENUM(GamePlacementID, None, Any, WheelOfFortune, AfterBattle, ModuleDelivery, DailyBonusPage, CommonInterstitial);
NAMED_ENUM(AdsType, None, Any, Interstitial, Rewarded, Banner);

/// Where a service may show its interstitials.
NAMED_FLAGS(AdsShowingMode, Nowhere = 0, BeforeBattle = 1, AfterBattle = 2, OnQuit = 4, Everywhere = 7);
NAMED_ENUM(AdsRewardType, ModuleDeliver, BattleX2, WheelOfFortune);
NAMED_ENUM(AdsStatus, Started, Skipped, Finished);
