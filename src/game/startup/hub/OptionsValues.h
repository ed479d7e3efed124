#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/value/Value.h"
#include "engine/web/wire/BattleRules.h"
#include "game/matchmaking/squads/SquadParameters.h"
#include "game/services/offers/GameOffer.h"
#include "game/shop/prices/Price.h"
#include "game/shop/prices/PriceMultiplier.h"
#include "game/startup/GameMode.h"
#include "game/startup/hub/BonusAmounts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ConsumableInfo;
class CorvaneProduct;
class JsonPrefs;
class VehicleEffect;

namespace engine {
class SceneObject;
}

/// The rules, prices, limits and tables that the server's options document sets. They are read as members of the hub:
/// `GameData::maxPlayers`. Times are in seconds unless a comment says otherwise.
///
/// Lists and dictionaries are the document's own. They, and the prices, can be none.
class OptionsValues {
public:
    using BonusChances = ::BonusChances;
    using BonusAmounts = ::BonusAmounts;

    /// The battle items that soldiers and bots use by kind. A consumable's template has the name of its kind.
    NAMED_ENUM(MiscGameItem, Grenade, Landmine, Turret, TurretDrone, ExplosiveDrone, DroneExplosiveAnomaly,
               DroneAnomaly, Medkit);

    // The battle.
    static std::vector<GameMode> gameModes; ///< Those that the server allows; never empty once loaded.
    static inline int minPlayers = 4;
    static inline int maxPlayers = engine::battle::ROOM_SIZE;
    static inline int minPlayersForBattleStart = 1;
    static inline int respawnTime = 10;
    static inline float immortalityTime = 1;
    static inline float immortalityBotTime = 1;
    static inline float maxInactivityTime = 60;
    static inline float battleDuration = 300;
    static inline float battleRoomLifetime = 1; ///< Minutes after which a room counts as old.
    static inline float minPercentageDamageForAssist = 1;
    static inline float percentageExpForAssist = 0;
    static inline float critDamageRatio = 3;
    static inline float normDamageRatio = 1;
    static inline float shellHitSyncInterval = 0.3f;
    static inline float BurstInterval = 0.01f;
    static inline bool isFreeSandboxRespawn = false;
    static inline int playerSandboxLevel = 6; ///< The highest level inside the newcomers' sandbox.
    static inline bool isProlongTimeEnabled = false;
    static inline float prolongTimeAddition = 180;
    static inline float prolongTimeShow = 0; ///< The time left at which prolonging is offered.
    static inline bool isGoldRushEnabled = false;
    static inline float goldRushMinTime = 30;
    static inline int hastenPrice = 1;
    static inline float ClanmateScoreBonusRatio = 0.5f;
    static inline float ClanmateSilverBonusRatio = 0.5f;
    static inline int battleChatPanelItemsMaxCount = 3;
    static inline float battleChatPanelItemLiveTime = 10;
    static inline float battleChatMessageSendInterval = 15;
    static inline float tankIndicatorUsedConsumableShowingTime = 2;
    static inline BonusChances bonusChancesData;
    static BonusAmounts bonusAmountsData;
    static std::shared_ptr<engine::ValueList> mapsList;

    // The connection.
    static inline int maxPing = 300;       ///< Milliseconds.
    static inline int maxMasterPing = 300; ///< Milliseconds.
    static inline float pingDetectionPeriod = 8;
    static inline float pingDetectionInterval = 1;
    static inline int intervalAp = 1;
    static inline int intervalCp = 1;
    static inline int timeMp = 1;
    static inline int deltaAp = 1;
    static inline bool isReconnectEnabled = true;
    static inline float reconnectTimeout = 45;
    static inline bool allowBackgroundConnection = false;

    // Bots.
    static inline bool isBotsEnabled = true;
    static inline float botLifetime = 0;
    static inline int minBotCount = 3;
    static inline int maxBotCount = 3;
    static inline int minBotEngageDelay = 5;
    static inline int maxBotEngageDelay = 5;
    static inline int targetHumanChance = 70;

    // Units and consumables.
    static std::shared_ptr<engine::ValueDictionary> vehiclesDataStorage; ///< The section "TanksData".
    static engine::OrderedMap<int, std::shared_ptr<ConsumableInfo>> consumableInfos;
    static engine::OrderedMap<MiscGameItem, int> miscBattleItemId;                  ///< The consumable's id.
    static engine::OrderedMap<int, std::shared_ptr<VehicleEffect>> botBonusEffects; ///< By the consumable's id.

    // The hangar.
    static inline int accountManagementMinLevel = 4;
    static inline int hideScoresTillLevel = 15;
    static inline int refuellingTime = 60; ///< 0 if the server's section lacks it.
    static inline int fuelForInvite = 10;
    static inline bool countryFlagsIsOn = false;
    static inline std::optional<Price> changeNickPrice = Price(10, PriceCurrency::Gold);
    static engine::Ref<engine::SceneObject> newYearHat; ///< A template; none outside the holiday.

    // Shops and offers.
    static inline bool isPriceMultiplierEnabled = false;
    static std::vector<PriceMultiplier> priceMultipliers;
    static std::shared_ptr<engine::ValueList> DonateCatalogStorage;
    static engine::OrderedMap<std::string, std::shared_ptr<CorvaneProduct>> productCatalog;
    static engine::OrderedMap<std::string, int> vipRenewalOffer; ///< By the subscription's product id.
    static std::shared_ptr<engine::ValueDictionary> vipOffers;
    static engine::ValueList vipRenewalList;
    static engine::ValueList allOffersList;
    static inline std::int64_t offersEndTime = 0; ///< Unix time.
    static std::shared_ptr<engine::ValueList> bankOffersList;
    static std::shared_ptr<engine::ValueList> vehicleOffersList;
    static std::shared_ptr<engine::ValueList> decalOffersList;
    static std::shared_ptr<engine::ValueList> patternOffersList;
    static std::shared_ptr<engine::ValueList> vipsOffersList;
    static inline bool isBlackFriday = false;
    static inline bool isNewYear = false;
    static inline int newbieKitsAfterBattleShowingRate = 0;
    static std::vector<GameOffer> gamesOffers;

    // Rewards.
    static inline bool isAwardForRateGameEnabled = false;
    static inline std::optional<Price> awardForRateGame = Price(5000, PriceCurrency::Silver);
    static inline bool isBonusForSocialActivityEnabled = false;
    static inline std::optional<Price> awardForSocialActivity = Price(50, PriceCurrency::Gold);
    static inline std::optional<Price> socialActivationReward = Price(7, PriceCurrency::Gold);
    static inline int levelUpAwardCoefficientSilver = 0;
    static inline float levelUpAwardCoefficientGold = 0;
    static engine::OrderedMap<int, std::optional<Price>> dailyBonusesDict; ///< By the number of the day.
    static std::shared_ptr<JsonPrefs> tournamentAwardsJSONPrefs;
    static inline std::int64_t weeklyTournamentEndTime = 0; ///< Unix time.
    static std::shared_ptr<engine::ValueList> roulettItems;
    static inline int roulettAttemptsCount = 0;
    static std::shared_ptr<engine::ValueDictionary> questOptionsDict;

    // Other players.
    static std::shared_ptr<engine::ValueDictionary> socialPrices;
    static std::shared_ptr<engine::ValueDictionary> socialGroups;
    static std::shared_ptr<engine::ValueDictionary> vkImagesAchievements;
    static std::shared_ptr<engine::ValueList> vkImagesLevels;
    static inline bool showAuthorizationServices = true;
    static std::string facebookScores;
    static inline int chatMinAccessLevel = 3;
    static inline int chatMinComplainLevel = 9;
    static inline bool chatIsComplaintsEnabled = true;
    static inline int chatModeratorAvailableBanTime = 3600;
    static inline int maxClanMembers = 10;
    static inline SquadParameters squadSettings;

    // Outside services.
    static inline bool adsFree = false;
    static inline int adsFreeDaysQuantity = 0; ///< The ad manager sets it.
    static std::string pushwooshAppCode;
    static std::string pushwooshFCMSenderId;
    static std::string pushwooshApiToken; ///< A secret: never log or store it.

    static int MaxPing() { return maxPing; }
    static int MaxPingMaster() { return maxMasterPing; }
    static float BattleDuration() { return battleDuration; }
    static float BattleRoomLifetime() { return battleRoomLifetime; }
    static bool IsProlongTimeEnabled() { return isProlongTimeEnabled; }
    static float ProlongTimeAddition() { return prolongTimeAddition; }
    static float ProlongTimeShow() { return prolongTimeShow; }
    static bool IsGoldRushEnabled() { return isGoldRushEnabled; }
    static float GoldRushMinTime() { return goldRushMinTime; }
    static bool AllowBackgroundConnection() { return allowBackgroundConnection; }
    static BonusChances& BonusChancesData() { return bonusChancesData; }
    static BonusAmounts& BonusAmountsData() { return bonusAmountsData; }
    static SquadParameters& SquadSettings() { return squadSettings; }
    static const auto& MiscBattleItemID() { return miscBattleItemId; }
    static const auto& BotBonusEffects() { return botBonusEffects; }
    static const auto& NewYearHat() { return newYearHat; }
};
