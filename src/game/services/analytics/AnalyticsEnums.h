/*
 * Holds the fixed vocabulary from which analytics texts are put together. AnalyticsEventParameters
 * turns a category, action or label, with an optional subject, into readable text through
 * ToFriendlyString. Its text comes from the enumerator names, so renaming one changes what is sent
 * and separates new events from those already collected.
 */
#pragma once

#include "engine/base/Enum.h"

/// The words that analytics events are made of.
namespace AnalyticsEnums {

// A category fills the first of an event's three texts; VehicleBuying with the subject VehicleID
// and the id "12" reads "Vehicle Buying Vehicle ID 12".
NAMED_ENUM(Category, None, NicknameChanging, FuelBuying, VehicleBuying, ModuleBuying, ModuleDeliveryBuying, LevelUp,
           CamouflageBuying, StickerBuying, VIPAccountBuying, FacebookIntegration, JoinBattle, LeaveBattle,
           PickedUpBonus, RespawnHastenBuying, RespawnBonusBuying, GameProlongationBuying, SilverEarnedInBattle,
           GoldEarnedInBattle, ExperienceEarnedInBattle, Quest, RewardForQuest, RewardForAllQuest, SpecialOffer,
           Advertisement, Tutorials, BattleLessons, PhotonDisconnect, ChooseServer, RewardedVideo, ConsumableUsage,
           ConsumableBuying, VIPConsumableClicked, VIPAccountBoughtAfterVIPConsumableClicked, DailyBonus, FortuneWheel,
           ConsumableKitBuying);

NAMED_ENUM(Action, None, ClosedWindow, Bought, NotEnoughMoney, Cancelled, Succeed, Failed, GotViaFacebookInvitation,
           GotViaMoimirInvitation, GotViaOdnoklassnikiInvitation, GotViaVKAndroidInvitation, GotViaVKWebGLInvitation,
           GotViaVKiOSInvitation, Completed, LeftBattleManually, LeftBattleInactive, LeftBattleTimeouted,
           LeftBattleDisconnected, LeftBattlePaused, LeftBattleForSecondEnter, LeftBattleCompletedTutorial,
           LeftBattleUnknownCause, Finished, Skipped, Displayed, Clicked, Taken, Rolled);

NAMED_ENUM(Label, None, Accepted, Rejected, ForReward, Default, PlayerLevel);

// None adds nothing to a text. The two runs of ranges leave no gap and no overlap: 25 belongs to
// From11To25 and 26 to MoreThan25, while 1000 belongs to From0To1000 and 1001 to the next.
NAMED_ENUM(Subject, None, VehicleID, ModuleType, CamouflageID, StickerID, VIPOfferID, MapName, Quest, Tutorial,
           BattleLesson, PlayerLevel, GoldAmount, SilverAmount, ExperienceAmount, BonusType, From0To1, From2To5,
           From6To10, From11To25, MoreThan25, From0To1000, From1001To2000, From2001To3000, From3001To4000, MoreThan4000,
           FreeVehicle, EngineAds, CorvaneStudio, PhotonDisconnectCause, GameMode, Region, State, ConsumableID, Day,
           Reward, KitID, QualityLevel);

NAMED_ENUM(Screens, Battle, Eula, EnterName, RateThisGame);

NAMED_ENUM(SocialPostCategory, StartPlaying, NewLevelReached, NewRecord, NewRecordExperience, Acheivement);

} // namespace AnalyticsEnums
