/*
 * Reads those sections of the options that are needed by both the early and the full reading, so
 * that the two agree on keys and fallbacks. Most functions only collect values in a
 * `StagedValues`, which lets them run on a worker; the hub changes when the caller commits the
 * result. The game modes, bonus amounts and holiday hat are written directly and belong on the
 * thread that owns the hub.
 */
#include "game/startup/download/OptionsSections.h"

#include "engine/content/Resources.h"
#include "game/startup/GameData.h"

namespace OptionsSections {

// The reader is taken by value, so only the copy moves into the section and the caller's reader
// can go on to the next one.
JsonPrefs Inside(JsonPrefs options, std::string_view section)
{
    options.BeginGroup(section);
    return options;
}

StagedValues BattleRules(const JsonPrefs& gameData)
{
    StagedValues values;
    values.Update(GameData::accountManagementMinLevel, gameData, "accountManagementMinLevel");
    values.Set(GameData::isFreeSandboxRespawn, gameData.ValueBool("isFreeSandboxRespawn"));
    values.Update(GameData::maxPlayers, gameData, "maxPlayers");
    values.Update(GameData::respawnTime, gameData, "respawnTime");
    values.Update(GameData::immortalityTime, gameData, "immortalityTime");
    values.Update(GameData::immortalityBotTime, gameData, "immortalityTime");
    values.Update(GameData::minPlayersForBattleStart, gameData, "minPlayersForBattleStart");
    values.Update(GameData::maxInactivityTime, gameData, "maxInactivityTime");
    values.Update(GameData::battleDuration, gameData, "battleDuration");
    values.Update(GameData::minPercentageDamageForAssist, gameData, "minPercentageDamageForAssist");
    values.Update(GameData::percentageExpForAssist, gameData, "percentageExpForAssist");
    values.Update(GameData::maxPing, gameData, "maxPing");
    values.Update(GameData::maxMasterPing, gameData, "maxMasterPing");
    values.Update(GameData::pingDetectionPeriod, gameData, "pingDetectionPeriod");
    values.Update(GameData::pingDetectionInterval, gameData, "pingDetectionInterval");
    return values;
}

StagedValues Social(const JsonPrefs& socialSettings)
{
    StagedValues values;
    values.Set(GameData::socialPrices, socialSettings.ValueObjectDict("prices"));
    values.Set(GameData::socialGroups, socialSettings.ValueObjectDict("groups"));
    // Staged only if the key is there; otherwise the commit leaves the present choice alone.
    if (socialSettings.Contains("showAuthorization"))
        values.Set(GameData::showAuthorizationServices, socialSettings.ValueBool("showAuthorization"));
    values.Set(GameData::vkImagesAchievements, socialSettings.ValueObjectDict("vkImages/achievements"));
    values.Set(GameData::vkImagesLevels, socialSettings.ValueObjectList("vkImages/levels"));
    return values;
}

StagedValues Chances(const JsonPrefs& bonusesData)
{
    // This must be a reference: the staged values are later written to the fields named here,
    // which have to be those of the hub and not of a local copy.
    BonusChances& chances = GameData::BonusChancesData();
    StagedValues values;
    values.Update(chances.minPlayersForSpawn, bonusesData, "minPlayersForBonusesSpawn");
    values.Update(chances.goldChance, bonusesData, "goldChance");
    values.Update(chances.goldChanceMin, bonusesData, "goldChanceMin");
    values.Update(chances.silverChance, bonusesData, "silverChance");
    values.Update(chances.experienceChance, bonusesData, "experienceChance");
    return values;
}

StagedValues Offers(const JsonPrefs& discountOfferItems)
{
    // A missing list is staged as null and not skipped, so that offers which the server no longer
    // sends disappear. If the last document had "TankOffers" and this one has none,
    // `vehicleOffersList` becomes null on commit.
    const auto listOrNone = [&](std::string_view key) {
        return discountOfferItems.Contains(key) ? discountOfferItems.ValueObjectList(key) : nullptr;
    };

    StagedValues values;
    values.Set(GameData::offersEndTime, discountOfferItems.ValueLong("endTime"));
    values.Set(GameData::bankOffersList, listOrNone("BankOffers"));
    values.Set(GameData::vehicleOffersList, listOrNone("TankOffers"));
    values.Set(GameData::decalOffersList, listOrNone("DecalOffers"));
    values.Set(GameData::patternOffersList, listOrNone("PatternOffers"));
    values.Set(GameData::vipsOffersList, listOrNone("VIPOffers"));
    values.Set(GameData::isBlackFriday, discountOfferItems.ValueBool("isBlackFriday"));
    values.Set(GameData::isNewYear, discountOfferItems.ValueBool("isNewYear"));
    return values;
}

// One fallback serves both ends of the delay. With 5 passed in and only `maxBotEngageDelay` given
// as 9, the range is 5 to 9.
StagedValues Bots(const JsonPrefs& botSettings, int defaultEngageDelay, int defaultHumanChance)
{
    StagedValues values;
    values.Set(GameData::isBotsEnabled, botSettings.ValueBool("isBotsEnabled"));
    values.Set(GameData::botLifetime, static_cast<float>(botSettings.ValueInt("botLifetime", 300)));
    values.Set(GameData::minBotCount, botSettings.ValueInt("minBotCount"));
    values.Set(GameData::maxBotCount, botSettings.ValueInt("maxBotCount"));
    values.Set(GameData::minBotEngageDelay, botSettings.ValueInt("minBotEngageDelay", defaultEngageDelay));
    values.Set(GameData::maxBotEngageDelay, botSettings.ValueInt("maxBotEngageDelay", defaultEngageDelay));
    values.Set(GameData::targetHumanChance, botSettings.ValueInt("targetHumanChance", defaultHumanChance));
    return values;
}

void LoadGameModes(const JsonPrefs& gameData)
{
    std::vector<GameMode>& modes = GameData::gameModes;
    modes.clear();

    const JsonPrefs::Dictionary flags = gameData.ValueObjectDict("gameModes");
    for (const auto& [name, flag] : *flags) {
        // A name that this client does not know is passed over, so the server may list modes that
        // it lacks.
        const auto number = EnumTableOf<GameMode>().Find(name);
        if (!number)
            continue;

        // Null means that the mode is off. A value that cannot be read as a flag is an error and
        // not a silent "off".
        const std::optional<bool> allowed = flag.IsNull() ? false : ConvertValue<bool>(flag);
        if (!allowed)
            throw ValueError(fmt::format("The flag of the mode {} is {}", name, flag.KindName()));

        const auto mode = static_cast<GameMode>(*number);
        // `Unknown` is a member of the enum, so its name would be found like any other; it must
        // not become a playable mode.
        if (*allowed && mode != GameMode::Unknown)
            modes.push_back(mode);
    }
    // After a normal return the list has at least one mode, even if the server switched all of
    // them off.
    if (modes.empty())
        modes.push_back(GameData::DefaultGameMode());
}

// The amounts are completed in a local object and moved in at the end, so an exception on the way
// leaves the hub's former amounts whole. Without the two coefficients both limits are 1.
void LoadBonusAmounts(const JsonPrefs& bonusesData, const JsonPrefs::List& amountDividers)
{
    BonusAmounts amounts(amountDividers);
    amounts.minRandomCoefficient = bonusesData.ValueFloat("silverRandCoeffMin", 1);
    amounts.maxRandomCoefficient = bonusesData.ValueFloat("silverRandCoeffMax", 1);
    GameData::BonusAmountsData() = std::move(amounts);
}

void PrepareNewYearResources()
{
    // Depends on the flag from `Offers`, which must be committed before. The second test makes
    // repeated readings cheap, as the template is loaded once and then kept.
    if (GameData::isNewYear && !GameData::newYearHat)
        GameData::newYearHat = Resources::LoadTemplate("Lumbrook/Other/SpecialObjects/Templates/LBK_NY_cap");
}

} // namespace OptionsSections
