/*
 * Holds the battle rules, modes, prices and awards that come from the "GameData" section. The
 * initializers serve until the first read, and for many members also as the fallback when a key is
 * missing. Others get a fixed fallback in Read, so a default may need changing in both places.
 */
#pragma once

#include "engine/web/wire/BattleRules.h"
#include "game/shop/prices/PriceMultiplier.h"
#include "game/startup/GameMode.h"
#include "game/startup/options/SectionGroup.h"

#include <optional>
#include <vector>

/// The rules of a battle, the modes on offer, and some prices and awards of the hangar. Times are in seconds.
class GameDataGroup : public SectionGroupOf<GameDataGroup> {
public:
    // Without the section the group keeps its values, reports the absence and makes the load
    // answer false.
    GameDataGroup() : SectionGroupOf("GameData", Need::Required) {}

    int accountManagementMinLevel = 4;
    bool isFreeSandboxRespawn = false;
    // Follows the engine's room size unless the document names another number.
    int maxPlayers = engine::battle::ROOM_SIZE;
    int respawnTime = 10;
    float immortalityTime = 1;
    float immortalityBotTime = 1;
    int minPlayersForBattleStart = 1;
    float maxInactivityTime = 60;
    float battleDuration = 0;
    float minPercentageDamageForAssist = 0;
    float percentageExpForAssist = 0;
    int maxPing = 0;
    int maxMasterPing = 0;
    float pingDetectionPeriod = 0;
    float pingDetectionInterval = 0;
    float intervalCp = 0;
    float intervalAp = 0;
    float timeMp = 0;
    int deltaAp = 0;
    float BattleRoomLifetime = 0; ///< Minutes.
    float prolongTimeAddition = 0;
    float goldRushMinTime = 0;
    bool IsProlongTimeEnabled = false;
    bool IsGoldRushEnabled = false;
    float ProlongTimeShow = 0;
    int hastenPrice = 0;
    int fuelForInvite = 0;
    bool isAwardForRateGameEnabled = false;
    std::optional<Price> awardForRateGame;
    bool isBonusForSocialActivityEnabled = false;
    std::optional<Price> awardForSocialActivity;
    float shellHitSyncInterval = 0;
    std::optional<Price> socialActivationReward;
    std::optional<Price> changeNickPrice;
    // False only until a read, since a document without the key gives true.
    bool countryFlagsIsOn = false;
    // Becomes 6 when a document is read that lacks the key.
    int playerSandboxLevel = 0;
    bool isReconnectEnabled = false;
    // Also the fallback in Read, so an absent key leaves 45 in a fresh group.
    float reconnectTimeout = 45;
    float critDamageRatio = 0;
    float normDamageRatio = 0;
    int levelUpAwardCoefficientSilver = 0;
    float levelUpAwardCoefficientGold = 0;
    std::vector<GameMode> gameModes; ///< Never empty once read.
    bool isPriceMultiplierEnabled = false;
    std::vector<PriceMultiplier> priceMultipliers;

private:
    void Read(const JsonPrefs& section) override;
    // Fills gameModes, and throws ValueError for a known mode whose value is not a switch.
    void ReadGameModes(const Value& switches);
    void ReadPriceMultipliers(const JsonPrefs& multipliers);
    void ReportAbsence() const override;
};
