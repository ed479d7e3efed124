/*
 * Feeds JSON straight into the options model, with no server, and checks which groups become set,
 * what values they hold and what is logged. Load turns the text into preferences, starts the
 * asynchronous load and runs frames until it is done; its result tells whether the required
 * sections were accepted. GoogleTest builds a new model for each test, but loads within one test
 * share it, so values left by an earlier load stay visible to a later one. Many tests send only
 * the sections they need and ignore the false that Load then returns.
 */
#include "backend/game_server/OptionsDocument.h"
#include "engine/value/Json.h"
#include "game/bank/kits/records/BaseKitModelCommon.h"
#include "game/battle/BonusType.h"
#include "game/shop/consumables/ConsumableInfoCommon.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/startup/options/account/HangarControllerGroup.h"
#include "game/startup/options/account/RedirectProfileGroup.h"
#include "game/startup/options/account/VIPRenewalGroup.h"
#include "game/startup/options/battle/BonusesDataGroup.h"
#include "game/startup/options/battle/BotSettingsGroup.h"
#include "game/startup/options/battle/GameDataGroup.h"
#include "game/startup/options/battle/MapsGroup.h"
#include "game/startup/options/battle/MatchmakerSettingsGroup.h"
#include "game/startup/options/offers/CorvaneOfferGroup.h"
#include "game/startup/options/offers/DiscountOfferItemsGroup.h"
#include "game/startup/options/offers/KitsGroup.h"
#include "game/startup/options/offers/UnitsDataGroup.h"
#include "game/startup/options/rewards/BonusItemsGroup.h"
#include "game/startup/options/rewards/DailyBattleBonusGroup.h"
#include "game/startup/options/rewards/DailyTasksGroup.h"
#include "game/startup/options/rewards/LeagueGroup.h"
#include "game/startup/options/rewards/TournamentAwardsGroup.h"
#include "game/startup/options/rewards/WheelOfFortuneGroup.h"
#include "game/startup/options/services/AdsServicesGroup.h"
#include "game/startup/options/services/AdsVideoSettingsGroup.h"
#include "game/startup/options/social/BroadcastMessengerGroup.h"
#include "game/startup/options/social/ChatGroup.h"
#include "game/startup/options/social/SocialPlatformsGroup.h"
#include "game/startup/options/social/SocialSettingsGroup.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

class OptionsModel : public testing::Test {
protected:
    OptionsModel() { model.Initialize(); }

    // The text has to be valid JSON, as value() is taken without a check. Broken input in these
    // tests means a wrong shape, not wrong syntax.
    static JsonPrefs Options(std::string_view json) { return JsonPrefs(Json::Parse(json).value()); }

    // The load moves on only while frames run, so reading the result without them would be too
    // early.
    static bool Await(const Task<bool>& task)
    {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    // The sections stand at the top level here, without the options object that wraps them in the
    // whole document.
    bool Load(std::string_view json) { return Await(model.LoadServerOptions(Options(json))); }

    // Keeps the order of DataItemsList, so the lists expected by the tests also fix the order in
    // which the groups stand in the model.
    std::vector<std::string_view> SetSections() const
    {
        std::vector<std::string_view> keys;
        for (const auto& group : model.DataItemsList)
            if (group->IsSet())
                keys.push_back(group->parsingKey);
        return keys;
    }

    CapturedLog log;
    GameDataContainer model;
};

TEST_F(OptionsModel, TheShippedDocumentIsCompleteAndClean)
{
    JsonPrefs document(backend::OptionsDocument::Load({}));
    // Steps into the object that holds the sections; the groups look for their keys at the current
    // level.
    document.BeginGroup("options");
    EXPECT_TRUE(Await(model.LoadServerOptions(document)));
    EXPECT_FALSE(log.Has("[ERROR]"));
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FALSE(model.UnitsDataGroup->UnitInfos.empty());
    EXPECT_TRUE(model.UnitsDataGroup->UnitModuleInfos);
}

TEST_F(OptionsModel, WithoutSectionsOnlyOptionalAndUncheckedGroupsAreSet)
{
    EXPECT_FALSE(Load("{}"));
    // These groups count as set without a section of their own, so being set does not prove that
    // anything was sent.
    EXPECT_EQ(SetSections(),
              (std::vector<std::string_view>{"VIPRenewal", "BonusesData", "HangarController", "DonateCatalog",
                                             "DiscountOfferItems", "PushwooshSettings", "PhotonSettings"}));
    // The list is complete: a missing GameData has its own wording, three sections share another,
    // and further required ones, such as Chat, fail without an error line.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"ProfileInfo.LoadServerOptions: 'GameData' key not found",
                                                      "There is no 'BotSettings' section in options from server",
                                                      "There is no 'ProfileInfo' section in options from server",
                                                      "There is no 'Maps' section in options from server"}));
    EXPECT_EQ(log.Count("[ERROR] There is no '"), 3);
    // These three lines are not among the errors above, so they are logged at a lower level.
    EXPECT_EQ(log.Count("Pushwoosh: There is no \""), 3);
}

TEST_F(OptionsModel, EachRequiredSectionIsNeededButStopsNoOtherGroup)
{
    // The eleven required sections in their smallest form. An empty object or list is enough for
    // each of them.
    const Value least = Json::Parse(R"({"GameData": {}, "SocialSettings": {}, "Kits": {}, "BotSettings": {}, "Chat": {},
        "MatchmakerSettings": {}, "TournamentAwards": {}, "ProfileInfo": {}, "Maps": [], "ClanSettings": {},
        "TanksData": {}})")
                            .value();
    // Shows that the minimum is accepted, so a false in the loop can be put down to the one
    // section removed.
    EXPECT_TRUE(Await(model.LoadServerOptions(JsonPrefs(least))));

    for (const std::string& key : least.Entries().Keys()) {
        // Works on a copy, so each round lacks exactly one section and not those of earlier rounds
        // too.
        Value options = least.Clone();
        options.Remove(key);
        // Sends the opposite of the current value, so every round has to change it. A group that
        // was skipped because the load fails would keep the old one.
        options.Set("RedirectProfile", !model.RedirectProfileGroup->RedirectProfile);
        EXPECT_FALSE(Await(model.LoadServerOptions(JsonPrefs(options)))) << key;
        EXPECT_EQ(model.RedirectProfileGroup->RedirectProfile, options["RedirectProfile"].AsBool()) << key;
    }
}

TEST_F(OptionsModel, AHeldGroupChangesOnlyInAFrameAndNotAfterCancelling)
{
    const auto chat = model.Chat;
    const CancelSource source;
    const auto cancelled = model.LoadServerOptions(Options(R"({"Chat": {"minAccessLevel": 5}})"), source.Token());
    // Cancelled before any frame has run, so no group may have taken its section, not even Chat.
    source.Cancel();
    EXPECT_FALSE(Await(cancelled));
    EXPECT_TRUE(SetSections().empty());

    const auto alone = chat->TryTakePrefs_Async(Options(R"({"Chat": {"minAccessLevel": 7}})"));
    // Still 3 right after the call: the value 5 of the cancelled load never arrived, and the 7
    // waits for the frames that Await runs.
    EXPECT_EQ(chat->ChatMinAccessLevel, 3);
    EXPECT_TRUE(Await(alone));
    EXPECT_EQ(chat->ChatMinAccessLevel, 7);
}

TEST_F(OptionsModel, AnExceptionEndsTheLoadAtItsGroup)
{
    // The repeated product id throws inside DonateCatalog. The groups ahead of it stay set, and
    // Chat, though sent, is never reached.
    EXPECT_ANY_THROW(Load(R"({"GameData": {}, "DonateCatalog": [{"id": "a"}, {"id": "a"}], "Chat": {}})"));
    EXPECT_EQ(SetSections(),
              (std::vector<std::string_view>{"GameData", "VIPRenewal", "BonusesData", "HangarController"}));
}

TEST_F(OptionsModel, BrokenSectionsEndTheLoad)
{
    // Each row sends a single section. Missing sections make a load return false without throwing,
    // so the exception must come from the section sent. Some rows have the wrong type, such as a
    // number for a decal, others repeat an id or a day that has to be unique.
    for (const char* json : {
             R"({"GameData": {"gameModes": {"Unknown": "yes"}}})",
             R"({"Platoons": {"price": {"currency": "gems"}}})",
             R"({"DailyBonus": [{"day": 1}, {"day": 1}]})",
             R"({"BonusesData": {"amountDividers": [{}, {}]}})",
             R"({"TanksData": {"modules": []}})",
             R"({"TanksData": {"modules": {}}})",
             R"({"TanksData": {"tanks": [{"id": 7}, {"id": 7}]}})",
             R"({"TanksData": {"consumables": [{"id": 7}, {"id": 7}]}})",
             R"({"TanksData": {"decals": [3]}})",
             R"({"Kits": {"Base": ["kit"]}})",
             R"({"MatchmakerSettings": {"rules": [1]}})",
             R"({"Maps": [[]]})",
             R"({"Leagues": {"playerLeagues": [null]}})",
             R"({"Leagues": {"clanLeagues": [{"award": {"value": 1}}]}})",
             R"({"DailyBattleBonus": {"days": [null]}})",
             R"({"WheelOfFortune": {"sectors": [1]}})",
             R"({"BonusItems": {"tank": {}}})",
             R"({"BonusItems": {"crew": {"decorations": ["hat"]}}})",
             R"({"SocialPlatforms": [{"url": 1}]})",
             R"({"AdsVideoSettings": {}})",
             R"({"AdsVideoSettings": [{"typeAdsService": 1, "wheelOfFortune": true, "dailyBattleBonus": true}]})",
         })
        EXPECT_ANY_THROW(Load(json)) << json;
}

TEST_F(OptionsModel, ASecondReadingKeepsSomeValuesAndResetsOthers)
{
    // Gives the values that the second load is measured against. The null rule still makes one
    // entry in MatchmakerRules.
    Load(
        R"({"GameData": {"maxPlayers": 6, "playerSandboxLevel": 2, "PricesMultipliers": {"groups": [{"multiplier": 2}]}},
        "HangarController": {"hideScoresTillLevel": 4, "refuellingTime": 60}, "VIPRenewal": {"items": {"corvane.7_vip": 2}},
        "MatchmakerSettings": {"rules": [null]}, "DailyTasks": {"Reward": {"currency": "gold", "value": 5}}})");
    EXPECT_EQ(model.VIPRenewal->Corvane7_vip, 2);

    // Leaves VIPRenewal out and sends nearly everything else empty, so what follows depends on how
    // each field treats a missing key.
    Load(
        R"({"GameData": {"isProlongTimeEnabled": true}, "HangarController": {}, "MatchmakerSettings": {}, "DailyTasks": {}})");
    EXPECT_EQ(model.GameData->maxPlayers, 6);
    // Not the 2 of the first load: unlike maxPlayers, this field does not keep its value when its
    // key is missing.
    EXPECT_EQ(model.GameData->playerSandboxLevel, 6);
    EXPECT_TRUE(model.GameData->IsGoldRushEnabled);
    EXPECT_EQ(model.GameData->priceMultipliers, (std::vector<PriceMultiplier>{{2, 0, 0}}));
    // Two fields of one group differ: this one keeps its 4, while RefuellingTime falls from 60 to
    // 0.
    EXPECT_EQ(model.HangarController->HideScoresTillLevel, 4);
    EXPECT_EQ(model.HangarController->RefuellingTime, 0);
    EXPECT_EQ(model.VIPRenewal->Corvane7_vip, 0);
    EXPECT_EQ(model.MatchmakerSettings->MatchmakerRules.size(), 1u);
    EXPECT_EQ(model.DailyTasksGroup->Reward, Price(5, PriceCurrency::Gold));
    // An empty section does not unset a group that was set before; in ReadsRewards the same empty
    // section leaves a fresh one unset.
    EXPECT_TRUE(model.DailyTasksGroup->IsSet());
}

TEST_F(OptionsModel, GameModesAreTakenByExactNameAndNeverRunOut)
{
    using enum GameMode;
    // The text TRUE and the number 1 switch a mode on, null leaves it off. A name in the wrong
    // case or a number as the name selects nothing, and an empty selection becomes Deathmatch.
    const struct {
        const char* switches;
        std::vector<GameMode> modes;
    } cases[] = {
        {R"({"Team": "TRUE", "Deathmatch": 1})", {Team, Deathmatch}},
        {R"({"Team": true, "Deathmatch": null})", {Team}},
        {R"({"Unknown": true, "team": "yes", "2": true})", {Deathmatch}},
        {"[]", {Deathmatch}},
    };
    for (const auto& [switches, modes] : cases) {
        // Doubled braces are literal ones for fmt, so the last row becomes a GameData object whose
        // gameModes is an empty list. The model is shared by the rows, so the second also shows
        // that modes are replaced and not added up.
        Load(fmt::format(R"({{"GameData": {{"gameModes": {}}}}})", switches));
        EXPECT_EQ(model.GameData->gameModes, modes) << switches;
    }
}

TEST_F(OptionsModel, ReadsBotsDividersAndRoomChances)
{
    Load(R"({"BotSettings": {"fighterBot": {"useCrews": true, "crews": [{"id": 2, "minLevel": -3}], "decals": [{}],
            "upgrades": {"maxPercent": 80}}, "otherBot": {}},
        "BonusesData": {"amountDividers": [{"tankGroupDelta": 1, "expDropBot": 4}]},
        "MatchmakerSettings": {"rules": [{"lastRoomChance": 40, "agressorBotLastRoomChance": 10}]},
        "Maps": [{"mapId": 3, "tutorMap": 1}]})");

    const auto& types = model.BotSettings->BotBehaviourTypes;
    // Only two types were sent, and targetBot, which was not, has an entry without a value. Look
    // for a value before using an entry.
    EXPECT_EQ(types.size(), 3u);
    EXPECT_FALSE(types.At("targetBot"));
    const BotTypeSettings& fighter = types.At("fighterBot").value();
    // The level -3 that was sent is raised to 1, and the decal without an id is left out.
    EXPECT_EQ(fighter.Crews.at(0).minLevel, 1);
    EXPECT_TRUE(fighter.Decals.empty());
    EXPECT_EQ(fighter.upgrades.maxPercent, 80);

    // A delta of 1 finds the entry sent and its expDropBot of 4. A delta of 2 has no entry, so the
    // divider is 1, which leaves amounts unchanged, and a line is logged.
    EXPECT_EQ(model.BonusesData->BonusAmountsData->GetDividerValue(1, BonusType::Experience, true, false), 4);
    EXPECT_EQ(model.BonusesData->BonusAmountsData->GetDividerValue(2, BonusType::Experience, true, false), 1);
    EXPECT_TRUE(log.Has("Suitable divider for tankGroupDelta = 2 not found! Using 1."));

    const MatchmakerRuleCommon& rule = model.MatchmakerSettings->MatchmakerRules.at(0);
    // The chance for the last room lands at index 1 of five, and the chances that were not sent
    // are 0.
    EXPECT_EQ(rule.RoomChances.Values(), (std::vector{0, 40, 0, 0, 0}));
    EXPECT_EQ(rule.AgressorBotRoomChances.Values(), (std::vector{0, 10, 0, 0, 0}));
    EXPECT_TRUE(model.Maps->MapsList.at(0).IsTutorialMap);
}

TEST_F(OptionsModel, ConsumablesWithoutAnIdAreLoggedAndLeftOut)
{
    Load(
        R"({"TanksData": {"consumables": [{"name": "Nameless"}, null, {"id": "three"}, {"id": 3, "name": "Medkit"}]}})");

    // The nameless id, the null record and the id in words are all reported as id 0, so the log
    // does not tell them apart. Only the record with id 3 is kept.
    EXPECT_EQ(log.Count("Hangar consumable parsing errors!!! consumable id = 0"), 3);
    ASSERT_EQ(model.UnitsDataGroup->ConsumableInfos.size(), 1u);
    EXPECT_EQ(model.UnitsDataGroup->ConsumableInfos.At(3)->name, "Medkit");
}

TEST_F(OptionsModel, ReadsOffersAndKits)
{
    Load(R"({"DiscountOfferItems": {"TankOffers": [{"id": 12, "discount": 30}, {"id": "+1"}, 5]},
        "CorvaneOffer": {"games": {"unpriced": {}, "other": {"price": {"currency": "gold"}}}},
        "Kits": {"Pro": {"unknown": {}}, "Base": [null, {}, {"name": "Starter"}]},
        "TanksData": {"patterns": [{"id": 1}, {"id": 1}], "tanks": {}, "modules": [{"speedupPrices": []}]}})");

    const auto& offers = model.DiscountOfferItems->TankOffersList;
    // Offers are kept even when faulty, unlike consumables: the id +1 gives no number, and the
    // bare 5 becomes an offer with the discount -1.
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].IdInt(), 12);
    EXPECT_FALSE(offers[1].IdInt());
    EXPECT_EQ(offers[2].discount, -1);
    EXPECT_EQ(model.DiscountOfferItems->Holiday, "none");
    // The unpriced offer stood first and was left out, so the first one kept is the other. A price
    // with nothing but a currency is enough.
    EXPECT_EQ(model.CorvaneOffer->GamesOffers.at(0).Id, "other");
    EXPECT_TRUE(model.Kits->BankKits.empty());
    // The null and the empty kit are dropped; only the one with a name remains.
    ASSERT_EQ(model.Kits->BaseKits.size(), 1u);
    EXPECT_EQ(model.Kits->BaseKits[0]->kitType, KitsType::Base);
    // Patterns may repeat an id, whereas repeated ids of tanks or consumables end the load with an
    // exception.
    EXPECT_EQ(model.UnitsDataGroup->Patterns.size(), 2u);
    EXPECT_FALSE(model.UnitsDataGroup->UnitModuleInfos);
}

TEST_F(OptionsModel, ReadsRewards)
{
    Load(R"({"TournamentAwards": {"country": [], "clans": [{"place": 2}]},
        "WheelOfFortune": {"sectors": [{"sector": 3, "backColor": 4, "type": "none"}]},
        "DailyBattleBonus": {"days": [{"day": 1, "backColor": "Gold", "type": "none"}]}, "DailyTasks": {},
        "Leagues": {"playerLeagues": [{"league": "silver", "minExperience": 100, "maxExperience": -1}]},
        "BonusItems": {"items": [7], "tank": {"decorations": ["4"]}}})");

    // The empty country list gets no entry at all, so a lookup by area has to allow for a missing
    // key.
    EXPECT_EQ(model.TournamentAwards->WeeklyAwards.Keys(), std::vector{WeeklyAwardsArea::Clans});
    // A colour may come as a number, as here, or as a name, as for the daily bonus below. The
    // missing chance is only logged and the sector stays.
    EXPECT_EQ(model.WheelOfFortune->RoulettItems.at(0).BgColorType, BgColorType::red);
    EXPECT_TRUE(log.Has("No value with key 'chance'"));
    EXPECT_EQ(model.DailyBattleBonusGroup->DailyBattleBonusInfos.at(0).BgType, BgColorType::gold);
    EXPECT_FALSE(model.DailyTasksGroup->IsSet());
    const LeagueModelCommon& league = model.LeagueGroup->PlayerLeagues.at(0);
    EXPECT_EQ(league.League, League::Silver);
    // The maximum of -1 becomes 0 in this unsigned field instead of wrapping round to a huge
    // number.
    EXPECT_EQ(league.MaxExperience, 0u);
    EXPECT_EQ(model.BonusItemsGroup->BonusItemsToPurchase.at(0), "7");
    // A number sent as text is converted; a text that is no number, such as hat, throws in
    // BrokenSectionsEndTheLoad.
    EXPECT_EQ(model.BonusItemsGroup->UnitBonusContainer->UnitDecorationsIDs, std::vector{4});
}

TEST_F(OptionsModel, ReadsSocialSections)
{
    Load(
        R"({"BroadcastMessenger": {}, "hangar": {"country": true, "clan": true}, "SocialPlatforms": [null, {"url": "u"}],
        "SocialSettings": {"groups": {"vk": 123}}, "RedirectProfile": -1})");

    // These settings come from the hangar key beside BroadcastMessenger, which is itself empty
    // here.
    const auto& hangar = model.BroadcastMessenger->ActionAreaSettings.At(ActionArea::Hangar);
    // 5 is 101 in binary: country and clan are on, and the bit for friends between them is clear.
    EXPECT_EQ(hangar.ChannelsActivityMask(), 5);
    EXPECT_EQ(hangar.ToString(),
              "BroadcastActionAreaSettingsLifeTime : 55\nCountry : True\nFriends : False\nClan : True\n");
    EXPECT_EQ(model.SocialGroupLinks->SocialGroupLinkCommon.size(), 1u);
    // The group was sent as the number 123 and is held as text. The redirect below is sent as -1
    // and counts as true.
    EXPECT_EQ(model.SocialSettings->SocialGroups.At("vk"), "123");
    EXPECT_TRUE(model.RedirectProfileGroup->RedirectProfile);
}

TEST_F(OptionsModel, AdNetworksComeByPriorityWithTheirFirstPlacementsAndLastSecret)
{
    Load(R"({"AdsServices": {"ChartBoost": 1, "EngineAds": {"onQuit": true}, "Other": {}}, "AdsVideoSettings": [
        {"typeAdsService": "playerwon", "priority": 3, "wheelOfFortune": true, "dailyBattleBonus": true, "appIDs": []},
        {"typeAdsService": 2, "priority": 1, "wheelOfFortune": true, "dailyBattleBonus": false, "appIDs": [
            {"secret_key": "old", "placements": [{"type": "Rewarded1", "id": "first"}]},
            {"secret_key": "new", "placements": [{"type": 2, "id": "second"}, {"type": "rewarded2", "id": "odd"}]}]}]})");

    // EngineAds comes first although it was sent second, and the network called Other gets no
    // entry.
    EXPECT_EQ(model.AdsServices->AdsServicesCommon.Keys(), (std::vector<std::string>{"EngineAds", "ChartBoost"}));
    // The setting with priority 1 was sent after the one with priority 3, so the list is sorted
    // with the lowest number in front.
    const AdsVideoSetting& first = model.AdsVideoSettings->AdsVideoSettingInfos.at(0);
    EXPECT_EQ(first.TypeAdsService, TypeAdsService::ApplovinMax);
    // Each app overwrites the secret, so the last one stays, while a placement keeps the id it got
    // first.
    EXPECT_EQ(first.SecretKey, "new");
    EXPECT_EQ(first.AdsPlacements.At(PlacementType::Rewarded1), "first");
    // The lower-case rewarded2 matches no placement name, so its id is filed under None instead of
    // being dropped.
    EXPECT_EQ(first.AdsPlacements.At(PlacementType::None), "odd");
}

} // namespace
