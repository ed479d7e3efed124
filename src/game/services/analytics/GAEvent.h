#pragma once

#include "engine/base/Enum.h"
#include "game/shop/prices/Price.h"

/// The older words of analytics, which the attribution events still use.
namespace GAEvent {

NAMED_ENUM(Category, NicknameChanging, FuelBuying, VehicleBuying, ModuleBuying, ModuleDeliveryBuying, LevelUp,
           CamouflageBuying, StickerBuying, VIPAccountBuying, FacebookIntegration, JoinBattle, LeaveBattle,
           PickedUpBonus, RespawnHastenBuying, RespawnBonusBuying, GameProlongationBuying, SilverEarnedInBattle,
           GoldEarnedInBattle, ExperienceEarnedInBattle, Quest, SpecialOffer, Advertisement, Tutorials, BattleLessons,
           PhotonDisconnect, ChooseServer, RewardedVideo, ConsumableUsage, ConsumableBuying, VIPConsumableClicked,
           VIPAccountBoughtAfterVIPConsumableClicked);

NAMED_ENUM(Action, ClosedWindow, Bought, NotEnoughMoney, Cancelled, Succeed, Failed, GotViaAndroidInvitation,
           GotViaFacebookInvitation, GotViaMoimirInvitation, GotViaOdnoklassnikiInvitation, GotViaVKInvitation,
           GotViaVKAndroidInvitation, Completed, LeftBattleManually, LeftBattleInactive, LeftBattleTimeouted,
           LeftBattleDisconnected, LeftBattlePaused, LeftBattleForSecondEnter, LeftBattleCompletedTutorial,
           LeftBattleUnknownCause, Finished, Skipped, Displayed, Clicked);

NAMED_ENUM(Label, Accepted, Rejected, ForReward, Default, PlayerLevel);

NAMED_ENUM(Subject, VehicleID, ModuleType, CamouflageID, StickerID, VIPOfferID, MapName, Quest, Tutorial, BattleLesson,
           PlayerLevel, GoldAmount, SilverAmount, ExperienceAmount, BonusType, From0To1, From2To5, From6To10,
           From11To25, MoreThan25, From0To1000, From1001To2000, From2001To3000, From3001To4000, MoreThan4000,
           FreeVehicle, EngineAds, CorvaneStudio, PhotonDisconnectCause, GameMode, Region, State, ConsumableID);

namespace Converter {

/// The band that an amount of money falls into.
Subject ToQuantitySubject(int amount, PriceCurrency currency);

} // namespace Converter
} // namespace GAEvent
