/*
 * Reads the battle rules, the game modes and the price multipliers from one section. Plain values
 * come first, then two helpers rebuild the lists. All of it runs on a worker's draft that began as
 * a copy of the group, so old values are there to fall back on and old list entries must be
 * cleared. A value that throws ends the read, and whatever was assigned before it stays in the
 * draft.
 */
#include "game/startup/options/battle/GameDataGroup.h"

#include "game/battle/GameManager.h"
#include "game/core/json/Conversion.h"
#include "game/core/logging/Log.h"

void GameDataGroup::Read(const JsonPrefs& section)
{
    // Where a member is its own fallback, a missing key keeps what the group held before. For a
    // group never read, that is the initializer in the header: without "maxInactivityTime" it
    // stays at 60.
    accountManagementMinLevel = section.ValueInt("accountManagementMinLevel", accountManagementMinLevel);
    isFreeSandboxRespawn = section.ValueBool("isFreeSandboxRespawn");
    maxPlayers = section.ValueInt("maxPlayers", maxPlayers);
    respawnTime = section.ValueInt("respawnTime", respawnTime);
    immortalityTime = section.ValueFloat("immortalityTime", immortalityTime);
    immortalityBotTime = section.ValueFloat("immortalityTime", immortalityBotTime);
    minPlayersForBattleStart = section.ValueInt("minPlayersForBattleStart", minPlayersForBattleStart);
    maxInactivityTime = section.ValueFloat("maxInactivityTime", maxInactivityTime);
    battleDuration = section.ValueFloat("battleDuration", battleDuration);
    minPercentageDamageForAssist = section.ValueFloat("minPercentageDamageForAssist", minPercentageDamageForAssist);
    percentageExpForAssist = section.ValueFloat("percentageExpForAssist", percentageExpForAssist);
    maxPing = section.ValueInt("maxPing", maxPing);
    maxMasterPing = section.ValueInt("maxMasterPing", maxMasterPing);
    pingDetectionPeriod = section.ValueFloat("pingDetectionPeriod", pingDetectionPeriod);
    pingDetectionInterval = section.ValueFloat("pingDetectionInterval", pingDetectionInterval);
    intervalCp = section.ValueFloat("intervalCp", intervalCp);
    intervalAp = section.ValueFloat("intervalAp", intervalAp);
    timeMp = section.ValueFloat("timeMp", timeMp);
    deltaAp = section.ValueInt("deltaAp", deltaAp);
    BattleRoomLifetime = section.ValueFloat("battleRoomLifetime", BattleRoomLifetime);
    prolongTimeAddition = section.ValueFloat("prolongTimeAddition", prolongTimeAddition);
    goldRushMinTime = section.ValueFloat("goldRushMinTime", goldRushMinTime);
    IsProlongTimeEnabled = section.ValueBool("isProlongTimeEnabled", IsProlongTimeEnabled);
    IsGoldRushEnabled = section.ValueBool("isGoldRushEnabled", IsProlongTimeEnabled);
    ProlongTimeShow = section.ValueFloat("prolongTimeShow", ProlongTimeShow);
    hastenPrice = section.ValueInt("hastenPrice", hastenPrice);
    fuelForInvite = section.ValueInt("fuelForInvite", fuelForInvite);
    // No old value is passed along in this pair, so an award switched on by an earlier document
    // does not carry over by way of a fallback.
    isAwardForRateGameEnabled = section.ValueBool("rateGame/enabled");
    awardForRateGame = section.ValuePrice("rateGame/price");
    isBonusForSocialActivityEnabled = section.ValueBool("bonusForSocialActivity/enabled");
    awardForSocialActivity = section.ValuePrice("bonusForSocialActivity/price");
    shellHitSyncInterval = section.ValueFloat("shellHitSyncInterval", shellHitSyncInterval);
    socialActivationReward = section.ValuePrice("socialActivationReward");
    changeNickPrice = section.ValuePrice("changeNickPrice");
    // The fallback is a constant here, not the member. A document without the key turns the flags
    // on, whatever an earlier one said, though a group that was never read has them off.
    countryFlagsIsOn = section.ValueBool("countryFlagsIsOn", true);
    playerSandboxLevel = section.ValueInt("playerSandboxLevel", 6);
    isReconnectEnabled = section.ValueBool("isReconnectEnabled", true);
    reconnectTimeout = section.ValueFloat("reconnectTimeout", reconnectTimeout);
    // Both ratios fall back on the constants of GameManager, so a change there also changes what a
    // document without these keys gives.
    critDamageRatio = section.ValueFloat("critDamageRatio", GameManager::CRIT_DAMAGE_RATIO);
    normDamageRatio = section.ValueFloat("normDamageRatio", GameManager::NORM_DAMAGE_RATIO);
    levelUpAwardCoefficientSilver = section.ValueInt("levelUpAwardCoeffSilver", 500);
    levelUpAwardCoefficientGold = section.ValueFloat("levelUpAwardCoeffGold", 1);
    ReadGameModes(section.Value("gameModes"));
    // Without this key, the multiplier switch and list both stay as they were.
    if (section.Contains("PricesMultipliers"))
        ReadPriceMultipliers(JsonPrefs(section.Value("PricesMultipliers")));
}

// Rebuilds the modes from pairs of a name and a switch, in the order in which the entries come.
void GameDataGroup::ReadGameModes(const Value& switches)
{
    gameModes.clear();
    for (const auto& [name, value] : switches.Entries()) {
        // A name that the enum lacks is skipped before its value is looked at, so a mode this
        // client does not know cannot fail the load. Null counts as not mentioned.
        const auto number = EnumTableOf<GameMode>().Find(name);
        if (!number || value.IsNull())
            continue;
        const std::optional<bool> enabled = ConvertValue<bool>(value);
        // Leaves through Take, so the worker stops here and the later groups of the same trip are
        // not read.
        if (!enabled)
            throw ValueError(fmt::format("The game mode '{}' is neither on nor off", name));
        // Unknown is kept out even when it is switched on by name.
        if (const auto mode = static_cast<GameMode>(*number); *enabled && mode != GameMode::Unknown)
            gameModes.push_back(mode);
    }
    // With {"Deathmatch": false} alone the loop adds nothing, and Deathmatch is put in all the
    // same, so that there is a mode to play.
    if (gameModes.empty())
        gameModes.push_back(GameMode::Deathmatch);
}

// Replaces the whole list, so groups from an earlier document do not mix with the new ones.
void GameDataGroup::ReadPriceMultipliers(const JsonPrefs& multipliers)
{
    isPriceMultiplierEnabled = multipliers.ValueBool("isEnabled");
    priceMultipliers.clear();
    for (const Value& entry : multipliers.Data()["groups"].Items()) {
        const JsonPrefs group(entry);
        // Designated initializers must follow the order in which PriceMultiplier declares its
        // fields.
        priceMultipliers.push_back({.multiplier = group.ValueInt("multiplier"),
                                    .minExperience = group.ValueInt("minExperience"),
                                    .maxExperience = group.ValueInt("maxExperience")});
    }
}

void GameDataGroup::ReportAbsence() const
{
    Log::Error("ProfileInfo.LoadServerOptions: 'GameData' key not found", true);
}
