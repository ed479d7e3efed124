/*
 * Turns the options document into the values of `GameData` and hands some sections to the services
 * that own them. `LoadServerOptions` walks the sections in a fixed order, stops at the first
 * required one that is missing, and publishes a message once all have been read.
 * `TryLoadCachedServerData` sends the stored text through the same walk. The helpers write to
 * shared static fields as they go, so the tables they fill are emptied first, and a later step may
 * read what an earlier one has stored. `Require`, `LoadConsumableInfos`, `AddProduct` and
 * `LoadAdsServices` also serve the early reading by sections.
 */
#include "game/startup/download/OptionsReader.h"

#include "engine/base/Text.h"
#include "engine/realtime/Realtime.h"
#include "game/bank/products/BankData.h"
#include "game/bank/products/CorvaneProduct.h"
#include "game/bots/settings/BotConsumableSettings.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/server/ProfileInfo.h"
#include "game/services/ads/ThirdPartyAdsManager.h"
#include "game/social/IMailRuData.h"
#include "game/startup/GameData.h"
#include "game/startup/download/OptionsSections.h"
#include "game/startup/download/ServerDataCache.h"
#include "game/units/consumables/ConsumableInfo.h"

#include <set>

using OptionsSections::Inside;

namespace {

/// The field keeps its value if the key is missing or does not convert.
void Update(int& field, const JsonPrefs& section, std::string_view key)
{
    // The field is its own fallback, so a value of 30 is still 30 after a document without the
    // key.
    field = section.ValueInt(key, field);
}

void Update(float& field, const JsonPrefs& section, std::string_view key)
{
    field = section.ValueFloat(key, field);
}

void Update(bool& field, const JsonPrefs& section, std::string_view key)
{
    field = section.ValueBool(key, field);
}

// The staged part is shared with the early reading and is committed here at once; the other rules
// are read only in this full reading and go straight to the hub.
void LoadBattleRules(const JsonPrefs& gameData)
{
    OptionsSections::BattleRules(gameData).Commit();
    Update(GameData::intervalAp, gameData, "intervalAp");
    Update(GameData::intervalCp, gameData, "intervalCp");
    Update(GameData::timeMp, gameData, "timeMp");
    Update(GameData::deltaAp, gameData, "deltaAp");
    Update(GameData::battleRoomLifetime, gameData, "battleRoomLifetime");
    Update(GameData::prolongTimeAddition, gameData, "prolongTimeAddition");
    Update(GameData::goldRushMinTime, gameData, "goldRushMinTime");
    Update(GameData::isProlongTimeEnabled, gameData, "isProlongTimeEnabled");
    // Without a key of its own the gold rush follows the prolonged time, so this must come after
    // the line that updates `isProlongTimeEnabled`. If the document sets only
    // `isProlongTimeEnabled` to true, both end up true.
    GameData::isGoldRushEnabled = gameData.ValueBool("isGoldRushEnabled", GameData::isProlongTimeEnabled);
    Update(GameData::prolongTimeShow, gameData, "prolongTimeShow");
    Update(GameData::hastenPrice, gameData, "hastenPrice");
}

void LoadPriceMultipliers(const JsonPrefs& multipliers)
{
    GameData::isPriceMultiplierEnabled = multipliers.ValueBool("isEnabled");
    // The options can be read more than once in a session; without this, each reading would append
    // the same groups again.
    GameData::priceMultipliers.clear();
    for (const JsonPrefs::List groups = multipliers.ValueObjectList("groups"); const Value& entry : *groups) {
        const JsonPrefs group(entry);
        GameData::priceMultipliers.push_back(
            {group.ValueInt("multiplier"), group.ValueInt("minExperience"), group.ValueInt("maxExperience")});
    }
}

// `LoadGameModes` throws on a broken flag, and then the price multipliers after it keep their
// former values.
void LoadGameData(const JsonPrefs& gameData)
{
    LoadBattleRules(gameData);
    Update(GameData::fuelForInvite, gameData, "fuelForInvite");
    GameData::isAwardForRateGameEnabled = gameData.ValueBool("rateGame/enabled");
    GameData::awardForRateGame = gameData.ValuePrice("rateGame/price");
    GameData::isBonusForSocialActivityEnabled = gameData.ValueBool("bonusForSocialActivity/enabled");
    GameData::awardForSocialActivity = gameData.ValuePrice("bonusForSocialActivity/price");
    Update(GameData::shellHitSyncInterval, gameData, "shellHitSyncInterval");
    GameData::socialActivationReward = gameData.ValuePrice("socialActivationReward");
    GameData::changeNickPrice = gameData.ValuePrice("changeNickPrice");
    GameData::countryFlagsIsOn = gameData.ValueBool("countryFlagsIsOn", true);
    // Unlike the fields read with `Update`, those with a literal here go back to it when the key
    // is missing: a level of 8 from an earlier document becomes 6 again.
    GameData::playerSandboxLevel = gameData.ValueInt("playerSandboxLevel", 6);
    GameData::isReconnectEnabled = gameData.ValueBool("isReconnectEnabled", true);
    GameData::reconnectTimeout = gameData.ValueFloat("reconnectTimeout", 45);
    Update(GameData::critDamageRatio, gameData, "critDamageRatio");
    Update(GameData::normDamageRatio, gameData, "normDamageRatio");
    GameData::levelUpAwardCoefficientSilver = gameData.ValueInt("levelUpAwardCoeffSilver", 500);
    GameData::levelUpAwardCoefficientGold = gameData.ValueFloat("levelUpAwardCoeffGold", 1);

    OptionsSections::LoadGameModes(gameData);
    // The section is optional. Without it the multipliers of an earlier reading stay in force, as
    // does their switch.
    if (gameData.Contains("PricesMultipliers"))
        LoadPriceMultipliers(Inside(gameData, "PricesMultipliers"));
}

// The offer is rebuilt from this fixed list of products, so a product that the server adds to the
// section is not picked up until its id is added here.
void LoadVipRenewal(const JsonPrefs& items)
{
    GameData::vipRenewalOffer.clear();
    for (const char* productId : {"corvane.1_vip", "corvane.3_vip", "corvane.7_vip", "corvane.30_vip"})
        GameData::vipRenewalOffer.Add(productId, items.ValueInt(productId));
}

void LoadBonuses(const JsonPrefs& bonusesData)
{
    OptionsSections::Chances(bonusesData).Commit();
    OptionsSections::LoadBonusAmounts(bonusesData, bonusesData.ValueObjectList("amountDividers"));
}

void LoadHangar(const JsonPrefs& options)
{
    // Without the section both values stay as they are. With it, only `hideScoresTillLevel` can
    // still keep its old value, as it goes through `Update`.
    if (!options.Contains("HangarController"))
        return;
    Update(GameData::hideScoresTillLevel, options, "HangarController/hideScoresTillLevel");
    GameData::refuellingTime = options.ValueInt("HangarController/refuellingTime");
}

// The catalogue is emptied, filled from the list that the hub now holds, and only then is
// `BankData::Init` called. The early reading of the shop keeps the same order.
void LoadShop(const JsonPrefs& options)
{
    GameData::productCatalog.clear();
    GameData::DonateCatalogStorage = options.ValueObjectList("DonateCatalog");
    for (const Value& entry : *GameData::DonateCatalogStorage)
        OptionsReader::AddProduct(entry);
    BankData::Init();

    if (options.Contains("DiscountOfferItems")) {
        // The commit must come first, because `PrepareNewYearResources` looks at the `isNewYear`
        // flag that it writes.
        OptionsSections::Offers(Inside(options, "DiscountOfferItems")).Commit();
        OptionsSections::PrepareNewYearResources();
    }
}

void LoadTournament(const JsonPrefs& options)
{
    // The new reader is built on the section itself, so its keys start there: "endTime" and not
    // "TournamentAwards/endTime". The hub keeps it for later reads.
    GameData::tournamentAwardsJSONPrefs = std::make_shared<JsonPrefs>(options.ValueObjectDict("TournamentAwards"));
    GameData::weeklyTournamentEndTime = GameData::tournamentAwardsJSONPrefs->ValueLong("endTime");
}

void LoadChat(const JsonPrefs& chat)
{
    Update(GameData::chatMinAccessLevel, chat, "minAccessLevel");
    Update(GameData::chatMinComplainLevel, chat, "minComplainLevel");
    Update(GameData::chatIsComplaintsEnabled, chat, "isComplaintsEnabled");
    Update(GameData::chatModeratorAvailableBanTime, chat, "moderatorAvailableBanTime");
}

void LoadWheelOfFortune(const JsonPrefs& options)
{
    if (!options.Contains("WheelOfFortune"))
        return;
    GameData::roulettItems = options.ValueObjectList("WheelOfFortune/sectors");
    // The sectors are replaced whenever the wheel has a section, but the count of attempts only if
    // it is given, so a document without it leaves the last count alone.
    if (options.Contains("WheelOfFortune/attempts"))
        GameData::roulettAttemptsCount = options.ValueInt("WheelOfFortune/attempts");
}

void LoadPushSettings(const JsonPrefs& settings)
{
    // A missing key is logged as information and leaves the field as it was; it does not end the
    // reading. Each of the three keys is judged separately.
    const auto read = [&](std::string& field, std::string_view key) {
        if (settings.Contains(key))
            field = settings.ValueString(key);
        else
            Logger::Info(fmt::format("Pushwoosh: There is no \"{}\" section in option from server!", key));
    };
    read(GameData::pushwooshAppCode, "appCode");
    read(GameData::pushwooshFCMSenderId, "gcmId");
    read(GameData::pushwooshApiToken, "authToken");
}

void LoadGameOffers(const JsonPrefs& options)
{
    GameData::gamesOffers.clear();
    // `games` is declared in the loop's head so that the dictionary lives as long as the loop
    // does. An offer from which `fromDictionary` makes no record is left out, and the others are
    // still taken.
    for (const JsonPrefs::Dictionary games = options.ValueObjectDict("CorvaneOffer/games");
         const auto& [id, offer] : *games)
        if (const auto record = GameOffer::fromDictionary(id, offer))
            GameData::gamesOffers.push_back(*record);
}

} // namespace

// The last two services are optional: their references may be empty, so every use of them has to
// test them first. `LoadServerOptions` and `LoadAdsServices` do so.
void OptionsReader::Construct(Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile,
                              IfBound<Ref<IMailRuData>> myGamesData, IfBound<Ref<ThirdPartyAdsManager>> adsManager)
{
    this->broker = broker;
    this->profile = profile;
    this->myGamesData = myGamesData.service;
    this->adsManager = adsManager.service;
}

// The caller decides what a missing section means. `LoadServerOptions` gives up the whole reading,
// while the early section readers skip just their own part.
bool OptionsReader::Require(const JsonPrefs& options, std::string_view section)
{
    if (options.Contains(section))
        return true;

    // Crash reports are grouped by their text, so the two odd ones stay as they are.
    if (section == "GameData")
        Log::Error("ProfileInfo.LoadServerOptions: 'GameData' key not found", true);
    else if (section == "SocialSettings")
        Log::Error("There is no 'SocialSettings' section in options from server.", true);
    else
        Log::Error(fmt::format("There is no '{}' section in options from server", section), true);
    return false;
}

// Nothing is rolled back on an early return. If "Kits" is missing, for example, the battle rules,
// bonuses and shop are already new, while the vehicles, bots and maps are still those of the last
// reading, and no message is published. Whoever adds a section should therefore place it with
// regard to what must already be in the hub, and to what may be left old when a later check fails.
bool OptionsReader::LoadServerOptions(const JsonPrefs& options)
{
    if (!Require(options, "GameData"))
        return false;
    LoadGameData(Inside(options, "GameData"));
    if (myGamesData) {
        JsonPrefs launcherSettings = Inside(options, "MailruGC");
        myGamesData->SetCyclicVariables(launcherSettings);
    }
    LoadVipRenewal(Inside(options, "VIPRenewal/items"));
    LoadBonuses(Inside(options, "BonusesData"));
    LoadHangar(options);

    if (!Require(options, "SocialSettings"))
        return false;
    OptionsSections::Social(Inside(options, "SocialSettings")).Commit();
    LoadShop(options);

    if (!Require(options, "Kits"))
        return false;
    GameData::newbieKitsAfterBattleShowingRate = options.ValueInt("Kits/kitsAfterBattleShowingRate");
    LoadDailyBonus(options);

    if (!Require(options, "TanksData"))
        return false;
    // This has to be stored before the next call, since `LoadConsumableInfos` takes no argument
    // and reads the vehicles' data from the hub.
    GameData::vehiclesDataStorage = options.ValueObjectDict("TanksData");
    LoadConsumableInfos();

    if (!Require(options, "BotSettings"))
        return false;
    // The bots' consumables have a service of their own, which may not exist yet. The general bot
    // settings below are committed in either case.
    if (const Ref<BotConsumableSettings> bots = BotConsumableSettings::Instance())
        bots->LoadBotSettings(options.Value("BotSettings"));
    // Here a missing delay or chance becomes 0. The early reading fills the same gaps with 5 and
    // 70, so for such a document the values change when this line runs.
    OptionsSections::Bots(Inside(options, "BotSettings"), 0, 0).Commit();

    // The order of the two tests matters: `LoadMatchmaking` is reached only if the section is
    // there. It can then still end the reading itself, when the section has no rules.
    if (!Require(options, "MatchmakerSettings") || !LoadMatchmaking(Inside(options, "MatchmakerSettings")))
        return false;

    if (!Require(options, "TournamentAwards"))
        return false;
    LoadTournament(options);

    if (!Require(options, "Chat"))
        return false;
    LoadChat(Inside(options, "Chat"));

    // "ProfileInfo" is only checked for here; this method takes no values from it.
    if (!Require(options, "ProfileInfo") || !Require(options, "Maps"))
        return false;
    GameData::mapsList = options.ValueObjectList("Maps");
    LoadAdsServices(options);
    LoadWheelOfFortune(options);
    LoadPushSettings(Inside(options, "PushwooshSettings"));

    if (!Require(options, "ClanSettings"))
        return false;
    Update(GameData::maxClanMembers, options, "ClanSettings/maxMembers");
    LoadGameOffers(options);
    if (options.Contains("PhotonSettings"))
        LoadRealtimeSettings(Inside(options, "PhotonSettings"));
    // The test is for the inner key, so a "Platoons" section without `isOnlyFriends` leaves the
    // squad settings unchanged. When the key is there, the whole section is passed on.
    if (options.Contains("Platoons/isOnlyFriends"))
        GameData::SquadSettings() = SquadParameters(options.Value("Platoons"));
    GameData::questOptionsDict = options.ValueObjectDict("DailyTasks/Reward");

    auto all = std::make_shared<ValueDictionary>();
    // The reader stands inside "options", yet its data is searched for "options" by name, as
    // `GetDataAsDictionary` gives the document from its root.
    CollectionExtensions::Extract(options.GetDataAsDictionary(), "options", all);
    GameData::OnOptionsLoad(Value(all));
    // This comes last so that those who receive the message find the hub completely filled.
    broker->Publish(GameDataOptionsLoadedMessage{});
    return true;
}

// A cached copy that loads has the same effects as a fresh answer, the published message included.
// A broken text or table ends in the catch and becomes false, so the caller has one failure to
// handle; values written before the failure stay.
bool OptionsReader::TryLoadCachedServerData()
{
    try {
        const std::optional<std::string> text = ServerDataCache::Find();
        if (!text || !LoadServerOptions(Inside(JsonPrefs::FromJson(*text), "options")))
            return false;
        Logger::Info("[GameData] Successfully loaded cached server data");
        return true;
    } catch (const std::exception& failure) {
        Logger::Error(std::string("[GameData] Failed to load cached data: ") + failure.what());
        return false;
    }
}

// Both errors return before the tables are cleared, so data without a usable list leaves the
// consumables of the last reading in place.
void OptionsReader::LoadConsumableInfos()
{
    // A named value and not a temporary, because `Find` returns a pointer that is used until the
    // loop ends.
    const Value unitData = GameData::vehiclesDataStorage;
    const Value* consumables = unitData.Find("consumables");
    if (!consumables)
        return Log::Error("No consumable info presented in data received from server!", true);
    if (!consumables->IsList())
        return Log::Error("Invalid consumable info format in server data", true);

    // The three tables are filled by the same loop and must be emptied together, or entries of an
    // earlier document would remain beside the new ones.
    GameData::consumableInfos.clear();
    GameData::miscBattleItemId.clear();
    GameData::botBonusEffects.clear();
    for (const Value& entry : consumables->Items()) {
        // A record without its id can't be told from another one, so it is left out and the rest are still read.
        int id = 0;
        if (!entry.IsDictionary() || !CollectionExtensions::Extract(entry, "id", id)) {
            Log::Error("Hangar supply parsing errors!!!");
            continue;
        }
        const auto info = std::make_shared<ConsumableInfo>(entry);
        const auto& effects = info->effects;
        // Only a consumable with exactly one effect counts as a bonus for bots; one with none or
        // with two is still added to `consumableInfos` below. The table is keyed by the effect's
        // `consumableId` and holds a copy of the effect.
        if (effects && effects->size() == 1) {
            const VehicleEffect& effect = effects->front();
            GameData::botBonusEffects.Add(effect.consumableId, std::make_shared<VehicleEffect>(effect));
        }
        GameData::consumableInfos.Add(info->id, info);
        // Some consumables are looked up by kind and not by id. A template name that is no member
        // of the enum is normal and simply gets no entry here.
        if (const auto kind = EnumTableOf<GameData::MiscGameItem>().Find(info->templateName))
            GameData::miscBattleItemId.Add(static_cast<GameData::MiscGameItem>(*kind), info->id);
    }
}

// Does not empty the catalogue; callers clear it before their first product and call
// `BankData::Init` after the last.
void OptionsReader::AddProduct(const Value& entry)
{
    const auto product = std::make_shared<CorvaneProduct>(JsonPrefs(entry));
    GameData::productCatalog.Add(product->ID(), product);
}

void OptionsReader::LoadAdsServices(const JsonPrefs& options)
{
    const JsonPrefs services = Inside(options, "AdsServices");
    // True only if neither service has a section. With "ApplovinMax" alone it is false, and the
    // loop below adds one setting. It is set even if there is no ads manager.
    GameData::adsFree = !services.Contains("EngineAds") && !services.Contains("ApplovinMax");
    for (const TypeAdsService type : {TypeAdsService::EngineAds, TypeAdsService::ApplovinMax}) {
        // The name of the enum's member doubles as the key of the section, so renaming a member
        // would change what is looked up.
        if (adsManager && services.Contains(EnumName(type)))
            adsManager->AddInterstitialAdsSetting(type, services.ValueObjectDict(EnumName(type)));
    }
}

void OptionsReader::LoadDailyBonus(const JsonPrefs& options)
{
    if (!options.Contains("DailyBonus"))
        return;

    const JsonPrefs::List days = options.ValueObjectList("DailyBonus");
    // The count is the length of the list, while the prices below are stored under the "day"
    // number that each entry carries.
    profile->dailyBonusDaysCount = static_cast<int>(days->size());
    GameData::dailyBonusesDict.clear();
    for (const Value& entry : *days) {
        const JsonPrefs day(entry);
        GameData::dailyBonusesDict.Add(day.ValueInt("day"), day.ValuePrice("price"));
    }
}

// Rules are essential, so their absence returns false and ends the whole reading. Missing special
// countries are only logged, and the result is still true.
bool OptionsReader::LoadMatchmaking(const JsonPrefs& matchmaker)
{
    if (!matchmaker.Contains("rules")) {
        Log::Error("There is no rules section in matchmaker settings", true);
        return false;
    }

    // The matchmaker may not exist at this moment; the rules are then not handed over, but the
    // reading goes on.
    if (const Ref<MatchMaker> matchMaker = MatchMaker::Instance())
        matchMaker->SetMatchmakerRules(matchmaker.Value("rules"));
    if (matchmaker.Contains("specialCountries"))
        LoadSpecialCountries(matchmaker.ValueObjectList("specialCountries", nullptr));
    else
        Log::Error("There is no special countries section in matchmaker settings", true);
    return true;
}

void OptionsReader::LoadSpecialCountries(const JsonPrefs::List& countries)
{
    // The key can be present without a list behind it. The null fallback makes that case visible
    // here, and the player's flag and the matchmaker's codes stay as they were.
    if (!countries)
        return Log::Error("Special countries list is null", true);

    std::set<std::string> codes;
    for (const Value& country : *countries)
        codes.insert(Text::Lower(country.ToString()));
    // The lookup must precede the call below, which moves the set away.
    profile->fromSpecialCountry = codes.contains(profile->CountryCode());
    if (const Ref<MatchMaker> matchMaker = MatchMaker::Instance())
        matchMaker->SetSpecialCountries(std::move(codes));
}

void OptionsReader::LoadRealtimeSettings(const JsonPrefs& settings)
{
    RealtimeSettings& client = Realtime::Settings();
    // A protocol that the client does not know is ignored, and the current one stays.
    if (const std::string protocol = settings.ValueString("protocol"); RealtimeSettings::IsProtocol(protocol))
        client.protocol = protocol;
    client.fixedRegion = settings.ValueString("region");

    GameData::allowBackgroundConnection = settings.ValueBool("allowBackgroundConnection");
    client.runInBackground = GameData::allowBackgroundConnection;
    // The keep-alive time matters only when the connection may run in the background, so otherwise
    // it is not touched. A missing time-out then counts as 60 seconds.
    if (client.runInBackground)
        client.keepAliveSeconds = settings.ValueFloat("backgroundTimeout", 60);
    client.appVersion = hub->PhotonAppVersion;
}
