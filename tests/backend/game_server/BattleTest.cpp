#include "engine/base/Logger.h"
#include "engine/value/Json.h"
#include "support/Frames.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr const char* OPTIONS = R"({
    "options": {"Maps": [{"mapId": 801, "fuelRequired": 2}, {"mapId": 802, "fuelRequired": 11}, {"mapId": 1000, "fuelRequired": 1}],
                "ProfileInfo": {"vipExpRate": 1.5, "vipSilverRate": 1.2},
                "GameData": {"percentageExpForAssist": 0.5, "hastenPrice": 1, "isFreeSandboxRespawn": false}},
    "server": {"newProfile": {"Gold": 5, "Silver": 0, "Consumables": {"5": {"id": 5, "count": 2}}}}})";

class BattlePay : public testing::Test {
protected:
    Value Start(int mapId = 801, int fuel = 2, int mode = 1)
    {
        const Value report =
            ValueDictionary{{"mapId", mapId}, {"fuel", fuel}, {"mode", mode}, {"tank", ValueDictionary{{"tankId", 1}}}};
        const Value answer = backend.Post(player, "/battle/start", {{"json", Json::Write(report)}});
        battleId = answer["battleId"].LongOr(0);
        batch.clear();
        return answer;
    }

    void Queue(const std::string& name, ValueDictionary event = {})
    {
        event["path"] = "/battle/" + name;
        event["eventId"] = CountOf(batch);
        batch.push_back(Json::Write(std::move(event)));
    }

    /// Sends every event of the battle, also those that the server has already.
    Value Send()
    {
        WebForm form{{"battleId", battleId}};
        for (const std::string& event : batch)
            form.Add("events[]", event);
        return backend.Post(player, "/battle/events", form);
    }

    Value End(ValueDictionary report = {})
    {
        Queue("end", std::move(report));
        return Send();
    }

    TestBackend backend{OPTIONS};
    TestBackend::Player player = backend.NewPlayer();
    int64_t battleId = 0;
    std::vector<std::string> batch;
};

TEST_F(BattlePay, TheStartCostsTheFuelOfTheMapOrOfChance)
{
    std::string log;
    const LogListener listener([&](const LogEntry& entry) { log += entry.text + '\n'; });
    EXPECT_EQ(Start(801, 0)["error"], 1000);
    EXPECT_EQ(Start(802, 11)["error"], 3000);
    EXPECT_NE(log.find("/battle/start refused (1000): 0 fuel is no price of map 801"), log.npos) << log;
    EXPECT_NE(log.find("/battle/start refused (3000): 10 fuel, 11 needed"), log.npos) << log;
    EXPECT_EQ(Start(801, 2)["profileChanges"]["Fuel"].DoubleOr(0), 8);
    const Value answer = Start(802, 1);
    EXPECT_EQ(answer["profileChanges"]["Fuel"].DoubleOr(0), 7);
    EXPECT_TRUE(answer["profileChanges"].Has("LastVisit"));
    EXPECT_GE(answer["bots"]["names"].Count(), 9);
}

TEST_F(BattlePay, TheIncomeIsPaidOnceAtTheEndAndDoubledOnce)
{
    Start();
    Queue("kill", {{"experience", 100}, {"victimId", -900}});
    Queue("assistKill", {{"experience", 51}});
    Queue("kill", {{"experience", -5}});
    Queue("dance");
    Queue("takeItem", {{"item", "Silver"}, {"amount", 100}});
    Queue("takeItem", {{"item", "GoldRush"}, {"amount", 2}});
    Queue("takeItem", {{"item", "Fuel"}, {"amount", 0}});
    const Value early = Send();
    EXPECT_EQ(early["status"], 1);
    EXPECT_FALSE(early.Has("profileChanges"));

    for (const Value& answer : {End(), Send()}) {
        EXPECT_EQ(answer["stats"]["frags"], 1);
        EXPECT_EQ(answer["stats"]["experienceVIP"], 376);
        EXPECT_EQ(answer["stats"]["silverVIP"], 120);
        const Value& changes = answer["profileChanges"];
        EXPECT_EQ(changes["Experience"], 251);
        EXPECT_EQ(changes["Silver"], 100);
        EXPECT_EQ(changes["Gold"], 7);
        EXPECT_EQ(changes["Fuel"].DoubleOr(0), 9);
        EXPECT_EQ(changes["DoubleExpTanks"], Value::NewList());
    }

    Start();
    Queue("kill", {{"experience", 100}});
    EXPECT_EQ(End()["profileChanges"]["Experience"], 351);
}

TEST_F(BattlePay, PurchasesDoubleAndMaySpendWhatWasPickedUp)
{
    Start();
    Queue("buyProlongation"); // 4 of 5
    Queue("buyProlongation"); // 8 are too many.
    Queue("takeItem", {{"item", "GoldRush"}, {"amount", 12}});
    Queue("buyProlongation");
    Queue("buyBonus");
    Queue("buyBonus");
    Queue("buyHastenRespawn");
    EXPECT_EQ(End()["profileChanges"]["Gold"], 5 + 12 - 4 - 8 - 1 - 2 - 1);
}

TEST_F(BattlePay, AUsedConsumableLeavesTheStockOnceAndNeverBelowNothing)
{
    Start();
    Queue("useConsumable", {{"consumableId", 5}});
    EXPECT_EQ(Send()["profileChanges"]["Consumables"]["5"]["count"], 1);
    // The same batch again, as after a lost answer, tells the stock again and spends nothing.
    EXPECT_EQ(Send()["profileChanges"]["Consumables"]["5"]["count"], 1);
    Queue("useConsumable", {{"consumableId", 5}});
    Queue("useConsumable", {{"consumableId", 5}});
    Queue("useConsumable", {{"consumableId", 7}});
    Queue("useConsumable");
    const Value changes = End()["profileChanges"];
    EXPECT_EQ(changes["Consumables"]["5"]["count"], 0);
    EXPECT_FALSE(changes["Consumables"].Has("7"));
}

TEST_F(BattlePay, AnAbandonedBattleStillChargesItsPurchases)
{
    Start();
    Queue("buyProlongation");
    Send();
    EXPECT_EQ(Start()["profileChanges"]["Gold"], 1);
    EXPECT_EQ(End()["profileChanges"]["Gold"], 1);
}

TEST_F(BattlePay, AnAwardNeedsAProperEndAndEnoughPlayers)
{
    const struct {
        const char* why;
        int mode, place, proper;
        bool enough;
        int myScore, award;
    } cases[] = {
        {"first", 1, 1, 1, true, 0, 3},   {"third", 1, 3, 1, true, 0, 1},      {"fourth", 1, 4, 1, true, 0, 0},
        {"alone", 1, 1, 1, false, 0, 0},  {"left early", 1, 1, 0, true, 0, 0}, {"the team won", 2, 5, 1, true, 11, 2},
        {"a draw", 2, 1, 1, true, 10, 0},
    };
    int gold = 5;
    for (const auto& [why, mode, place, proper, enough, myScore, award] : cases) {
        Start(801, 1, mode);
        const Value answer = End({{"place", place},
                                  {"isProperBattleEnd", proper},
                                  {"isEnoughPlayers", enough},
                                  {"myTeamScore", myScore},
                                  {"enemyTeamScore", 10}});
        EXPECT_EQ(answer["result"]["award"]["value"].IntOr(0), award) << why;
        EXPECT_EQ(answer["profileChanges"]["Gold"], gold += award) << why;
    }
}

TEST_F(BattlePay, AClaimBeyondWhatTheBattleCanPayCreditsNothingOfTheBattleAndIsLogged)
{
    const struct {
        const char* why;
        const char* path;
        ValueDictionary event;
        const char* logged;
    } cases[] = {
        {"gold", "takeItem", {{"item", "Gold"}, {"amount", 2147483647}}, "2147483647 Gold in one pickup, 1 at most"},
        {"silver", "takeItem", {{"item", "Silver"}, {"amount", 2147483647}}, "2147483647 Silver in one pickup, "},
        {"experience", "takeItem", {{"item", "Experience"}, {"amount", 2147483647}}, "2147483647 Experience in one"},
        {"a kill", "kill", {{"experience", 2147483647}, {"victimId", -900}}, "2147483647 experience for one kill"},
        {"an assist", "assistKill", {{"experience", 2147483647}}, "2147483647 experience for one assist"},
        {"beyond 32 bits", "takeItem", {{"item", "Silver"}, {"amount", int64_t{1} << 40}}, "1099511627776 Silver"},
    };
    for (const auto& [why, path, forged, logged] : cases) {
        player = backend.NewPlayer();
        const CapturedLog log;
        Start();
        Queue("buyProlongation");
        Queue("takeItem", {{"item", "Silver"}, {"amount", 100}});
        Queue("kill", {{"experience", 100}, {"victimId", -900}});
        Send();
        Queue(path, forged);
        Queue("takeItem", {{"item", "GoldRush"}, {"amount", 12}});
        Queue("buyProlongation"); // 8, which only the refused pickup could pay
        const Value answer = End({{"place", 1}, {"isProperBattleEnd", true}, {"isEnoughPlayers", true}});
        EXPECT_EQ(answer["status"], 1) << why;
        EXPECT_FALSE(answer["result"].Has("award")) << why;
        const Value& changes = answer["profileChanges"];
        EXPECT_EQ(changes["Gold"], 5 - 4) << why << ": the prolongation is still owed";
        EXPECT_EQ(changes["Silver"], 0) << why << ": not even the honest pickups pay";
        EXPECT_EQ(changes["Experience"], 0) << why;
        EXPECT_EQ(log.Count(fmt::format("player {} claims ", player.id)), 1) << why;
        EXPECT_TRUE(log.Has(logged)) << why;

        // The refusal holds for that battle alone.
        Start();
        Queue("takeItem", {{"item", "GoldRush"}, {"amount", 12}});
        EXPECT_EQ(End()["profileChanges"]["Gold"], 5 - 4 + 12) << why;
    }
}

TEST_F(BattlePay, TheLuckiestLongestHonestBattlePaysInFull)
{
    // The strongest tank with its last armour upgrade, best crew and paint has some 5400 armour; it drops a third of
    // that in silver and a tenth in experience.
    constexpr int silverDrop = 1800, experienceDrop = 540, killExperience = 540;
    Start();
    Queue("buyProlongation");
    int pickups = 0;
    for (; pickups < 500; ++pickups)
        Queue("takeItem",
              {{"item", pickups % 2 ? "Silver" : "Experience"}, {"amount", pickups % 2 ? silverDrop : experienceDrop}});
    Queue("takeItem", {{"item", "GoldRush"}, {"amount", 90}});
    for (int kill = 0; kill < 100; ++kill)
        Queue("kill", {{"experience", killExperience}, {"victimId", -900}});
    const Value answer = End();
    EXPECT_EQ(answer["stats"]["frags"], 100);
    const Value& changes = answer["profileChanges"];
    EXPECT_EQ(changes["Silver"], pickups / 2 * silverDrop);
    EXPECT_EQ(changes["Experience"], 2 * (pickups / 2 * experienceDrop + 100 * killExperience))
        << "a double-experience tank";
    EXPECT_EQ(changes["Gold"], 5 - 4 + 90);
}

TEST_F(BattlePay, ABattleIsItsPlayersAloneAndClosesWithItsEnd)
{
    Start();
    EXPECT_EQ(backend.Post(backend.NewPlayer(), "/battle/events", {{"battleId", battleId}})["error"], 6001);
    End();
    batch.clear();
    Queue("death");
    EXPECT_EQ(Send()["error"], 6004);
}

} // namespace

TEST_F(BattlePay, AVideoPaysTheLastFinishedBattleOnceMore)
{
    const auto watch = [&] { return backend.Post(player, "/ads/watching/finished", {{"screen", "afterBattle"}}); };
    EXPECT_EQ(watch()["error"], 1000) << "no battle has ended";

    Start();
    Queue("kill", {{"experience", 100}, {"victimId", -900}});
    Queue("takeItem", {{"item", "Silver"}, {"amount", 100}});
    const Value ended = End({{"place", 1}, {"isProperBattleEnd", true}, {"isEnoughPlayers", true}})["profileChanges"];
    const int64_t award = ended["Gold"].LongOr(0) - 5;
    ASSERT_GT(award, 0);

    EXPECT_EQ(watch()["error"], 1000) << "no advert was shown";
    ASSERT_EQ(backend.AdvertWatched(player, "afterBattle")["status"], 1);
    const Value doubled = watch()["profileChanges"];
    EXPECT_EQ(doubled["Silver"], 2 * ended["Silver"].LongOr(0));
    EXPECT_EQ(doubled["Experience"], 2 * ended["Experience"].LongOr(0));
    EXPECT_EQ(doubled["Gold"], 5 + 2 * award);
    backend.AdvertWatched(player, "afterBattle");
    EXPECT_EQ(watch()["error"], 1000) << "the same battle twice";
    EXPECT_EQ(backend.Post(player, "/ads/watching/canceled", {{"screen", "afterBattle"}})["status"], 1);
    EXPECT_FALSE(backend.Post(player, "/ads/watching/canceled", {{"screen", "afterBattle"}}).Has("profileChanges"));
}
