/*
 * Plays battles against a TestBackend and checks what the server pays, charges, refuses and keeps.
 * A test starts a battle, queues its events, lets the engine's clock pass and sends the batch; the
 * answer's profileChanges then show the new balances. The clock matters as much as the events,
 * since a report that claims more than the passed time, the room or the past days can hold pays
 * nothing. Some tests open the database file beside the server to look at rows or to damage them.
 * The last test plays random honest battles, which must never be refused.
 */
#include "backend/game_server/BattleLedger.h"
#include "backend/game_server/Database.h"
#include "backend/game_server/Routes.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/device/Config.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "support/Frames.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using namespace engine;

// The balances in the tests are counted from these values: 5 gold, no silver and two of consumable
// 5. Map 801 costs 2 fuel, 802 more than a new player has, and 803 nothing, which suits tests with
// many starts.
constexpr const char* OPTIONS = R"({
    "options": {"Maps": [{"mapId": 801, "fuelRequired": 2}, {"mapId": 802, "fuelRequired": 11}, {"mapId": 803, "fuelRequired": 0},
                         {"mapId": 1000, "fuelRequired": 1}],
                "ProfileInfo": {"vipExpRate": 1.5, "vipSilverRate": 1.2},
                "GameData": {"percentageExpForAssist": 0.5, "hastenPrice": 1, "isFreeSandboxRespawn": false}},
    "server": {"newProfile": {"Gold": 5, "Silver": 0, "Consumables": {"5": {"id": 5, "count": 2}}},
               "dailyTasks": {"tasksOfTheDay": 2, "pool": [
                   {"action": "Kill", "amount": 50, "difficulty": "Easy", "reward": {"base": {"value": 1, "currency": "gold"}}},
                   {"action": "Shoot", "amount": 500, "difficulty": "Easy", "reward": {"base": {"value": 1, "currency": "gold"}}}]}}})";

/// The seconds that a battle of the shipped options lasts in full, and with one prolongation.
constexpr double FULL_BATTLE = 300;
// 300 + 180 = 480 s.
constexpr double PROLONGED_BATTLE = FULL_BATTLE + 180;

// Holds one current player and one current battle. Start() opens a battle and empties the batch,
// Queue() adds events to it, and Send(), SendNew() or End() report them. Tests that assign
// `player` or `battleId` by hand switch whom the next call speaks for; the batch stays as it is
// until the next Start() or an explicit clear.
class BattlePay : public testing::Test {
protected:
    // A refused start leaves battleId at 0. The room's name matters: players who name the same
    // room share its deaths, its map and its pot, so tests that count such things choose a name of
    // their own.
    Value Start(int mapId = 801, int fuel = 2, int mode = 1, std::string room = "room-1")
    {
        const Value report = ValueDictionary{{"mapId", mapId},
                                             {"fuel", fuel},
                                             {"mode", mode},
                                             {"tank", ValueDictionary{{"tankId", 1}}},
                                             {"room", ValueDictionary{{"name", std::move(room)}}}};
        const Value answer = backend.Post(player, "/battle/start", {{"json", Json::Write(report)}});
        battleId = answer["battleId"].LongOr(0);
        batch.clear();
        sent = 0;
        return answer;
    }

    void Queue(const std::string& name, ValueDictionary event = {})
    {
        event["path"] = "/battle/" + name;
        // The id is the event's position in the batch, starting at 0, and it stays the same
        // whenever the batch is sent again. That is how the server can know an event that it
        // already has.
        event["eventId"] = CountOf(batch);
        batch.push_back(Json::Write(std::move(event)));
    }

    /// Sends every event of the battle, also those that the server has already.
    Value Send()
    {
        // Leaves `sent` untouched, so the events sent here would go out once more with a later
        // SendNew().
        WebForm form{{"battleId", battleId}};
        for (const std::string& event : batch)
            form.Add("events[]", event);
        return backend.Post(player, "/battle/events", form);
    }

    /// Sends the events that the server has not had yet, as the game does.
    Value SendNew()
    {
        // `sent` moves to the end of the batch as the form is filled. A second call without new
        // events sends an empty report.
        WebForm form{{"battleId", battleId}};
        for (; sent < batch.size(); ++sent)
            form.Add("events[]", batch[sent]);
        return backend.Post(player, "/battle/events", form);
    }

    Value End(ValueDictionary report = {})
    {
        // The end is an ordinary event, the last of the batch. Everything before it is sent along,
        // including what earlier calls delivered.
        Queue("end", std::move(report));
        return Send();
    }

    /// Gold of the fallen, one at a time.
    void PickUpGold(int pieces)
    {
        // One piece for each pickup, because a single pickup of more than 1 gold is refused as a
        // false claim.
        for (int piece = 0; piece < pieces; ++piece)
            Queue("takeItem", {{"item", "Gold"}, {"amount", 1}});
    }

    static void PassSeconds(double seconds)
    {
        // Makes the next frame as long as asked, so hours of play cost the test no real time. The
        // server measures battles by this clock.
        Time::SetNextFrameLength(seconds);
        RunFrames();
    }

    /// A table of battles may take a new player for each. The server reads it as it starts.
    const bool manyNewPlayers = (Config::Set("server.new_players_per_hour", "100"), true);
    // Declared after the setting above on purpose: members are initialised in the order of their
    // declaration, and the server must find the setting when it starts.
    TestBackend backend{OPTIONS};
    TestBackend::Player player = backend.NewPlayer();
    int64_t battleId = 0;
    // The battle's events as JSON text, in the order in which they were queued.
    std::vector<std::string> batch;
    // How many events of the batch SendNew() has delivered.
    size_t sent = 0;
};

TEST_F(BattlePay, TheStartCostsTheFuelOfTheMapOrOfChance)
{
    const CapturedLog log;
    // A new player has 10 fuel. Offering 0 for a map that costs 2 is a false price, while 11 for
    // map 802 is the right price that he cannot pay, hence two different errors.
    EXPECT_EQ(Start(801, 0)["error"], 1000);
    EXPECT_EQ(Start(802, 11)["error"], 3000);
    EXPECT_TRUE(log.Has("/battle/start refused (1000): 0 fuel is no price of map 801")) << log.Text();
    EXPECT_TRUE(log.Has("/battle/start refused (3000): 10 fuel, 11 needed")) << log.Text();
    EXPECT_EQ(Start(801, 2)["profileChanges"]["Fuel"].DoubleOr(0), 8);
    // 1 is not the price of map 802, but it is that of map 1000, and the server takes it here too:
    // 8 - 1 = 7.
    const Value answer = Start(802, 1);
    EXPECT_EQ(answer["profileChanges"]["Fuel"].DoubleOr(0), 7);
    EXPECT_TRUE(answer["profileChanges"].Has("LastVisit"));
    EXPECT_GE(answer["bots"]["names"].Count(), 9);
}

TEST_F(BattlePay, TheIncomeIsPaidOnceAtTheEndAndDoubledOnce)
{
    Start();
    // Experience is 100 + 51 x 0.5 = 125.5, doubled to 251 by the tank's first battle. The
    // negative kill and the unknown event are passed over without failing the batch. Fuel goes
    // from 10 to 8 at the start and to 9 with the pickup.
    Queue("kill", {{"experience", 100}, {"victimId", -900}});
    Queue("assistKill", {{"experience", 51}});
    Queue("kill", {{"experience", -5}});
    Queue("dance");
    Queue("takeItem", {{"item", "Silver"}, {"amount", 100}});
    PickUpGold(2);
    Queue("takeItem", {{"item", "Fuel"}, {"amount", 0}});
    const Value early = Send();
    EXPECT_EQ(early["status"], 1);
    // Until the end is reported the server only collects, so no balance changes are told.
    EXPECT_FALSE(early.Has("profileChanges"));

    // The list is filled in order: first the report with the end, then the same batch again as
    // after a lost answer. Both must tell the same balances, so the second pays nothing more.
    for (const Value& answer : {End(), Send()}) {
        // What the results screen shows, in the ledger's order; the server's own tallies stay behind.
        EXPECT_EQ(Text::Join(answer["stats"].Entries().Keys(), " "),
                  "isBattleAsVip isDoubleExp isNewbie experience frags killsInARow maxKillsInARow assistKills "
                  "silverBase gold fuel shoots hits takenHits givenDamage takenDamage mileage experienceBase "
                  "experienceVIP silverVIP");
        EXPECT_EQ(answer["stats"]["frags"], 1);
        // 251 x 1.5 = 376.5, cut to 376. The silver below is 100 x 1.2 = 120.
        EXPECT_EQ(answer["stats"]["experienceVIP"], 376);
        EXPECT_EQ(answer["stats"]["silverVIP"], 120);
        const Value& changes = answer["profileChanges"];
        EXPECT_EQ(changes["Experience"], 251);
        EXPECT_EQ(changes["Silver"], 100);
        EXPECT_EQ(changes["Gold"], 7);
        EXPECT_EQ(changes["Fuel"].DoubleOr(0), 9);
        // The empty list says that the tank has used up its double experience.
        EXPECT_EQ(changes["DoubleExpTanks"], Value::NewList());
    }

    Start();
    Queue("kill", {{"experience", 100}});
    // No doubling this time: 251 + 100 = 351.
    EXPECT_EQ(End()["profileChanges"]["Experience"], 351);
}

TEST_F(BattlePay, PurchasesDoubleAndMaySpendWhatWasPickedUp)
{
    Start();
    Queue("buyProlongation"); // 4 of 5
    Queue("buyProlongation"); // 8 are too many.
    // After the first prolongation 1 gold is left, so the one for 8 is skipped. With 12 picked up
    // there are 13, which pay 8, then 1 and 2 for the two bonuses and 1 for the respawn.
    PickUpGold(12);
    Queue("buyProlongation");
    Queue("buyBonus");
    Queue("buyBonus");
    Queue("buyHastenRespawn");
    PassSeconds(FULL_BATTLE); // so many deaths to drop gold
    EXPECT_EQ(End()["profileChanges"]["Gold"], 5 + 12 - 4 - 8 - 1 - 2 - 1);
}

TEST_F(BattlePay, AUsedConsumableLeavesTheStockOnceAndNeverBelowNothing)
{
    Start();
    Queue("useConsumable", {{"consumableId", 5}});
    EXPECT_EQ(Send()["profileChanges"]["Consumables"]["5"]["count"], 1);
    // The same batch again, as after a lost answer, tells the stock again and spends nothing.
    EXPECT_EQ(Send()["profileChanges"]["Consumables"]["5"]["count"], 1);
    // One of consumable 5 is left for two uses, the player has none of 7, and the last event names
    // none at all. Only the first of the four takes effect.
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
    // The new start closes the battle before it and charges its prolongation: 5 - 4 = 1. Ending
    // the second battle afterwards must not charge it again.
    EXPECT_EQ(Start()["profileChanges"]["Gold"], 1);
    EXPECT_EQ(End()["profileChanges"]["Gold"], 1);
}

TEST_F(BattlePay, AnAwardNeedsAProperEndAndEnoughPlayers)
{
    // In mode 1 the place decides: 3 gold for the first and 1 for the third. In mode 2 the teams'
    // scores decide against the enemy's 10, so a player in fifth place is paid when his team has
    // 11, and a first place earns nothing at 10.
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
    // The same player fights all the battles, so his gold adds up from case to case.
    int gold = 5;
    for (const auto& [why, mode, place, proper, enough, myScore, award] : cases) {
        // The price of 1 fuel keeps seven starts within the 10 that he has, and the case's name
        // serves as a room of its own.
        Start(801, 1, mode, why);
        PassSeconds(FULL_BATTLE);
        const Value answer = End({{"place", place},
                                  {"isProperBattleEnd", proper},
                                  {"isEnoughPlayers", enough},
                                  {"myTeamScore", myScore},
                                  {"enemyTeamScore", 10}});
        EXPECT_EQ(answer["result"]["award"]["value"].IntOr(0), award) << why;
        // The addition takes place inside the check, so this line must run for every case or the
        // later sums are off.
        EXPECT_EQ(answer["profileChanges"]["Gold"], gold += award) << why;
    }
}

TEST_F(BattlePay, AClaimBeyondWhatTheBattleCanPayCreditsNothingOfTheBattleAndIsLogged)
{
    // Each case adds one impossible event to an otherwise honest battle. The last one is 2 to the
    // power of 40, whose lower 32 bits are all 0, so a server that cut the number short would see
    // nothing wrong.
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
        // A new player and a new log for each case, so that balances start at 5 gold and the count
        // of logged claims is this case's alone.
        player = backend.NewPlayer();
        const CapturedLog log;
        Start();
        Queue("buyProlongation");
        Queue("takeItem", {{"item", "Silver"}, {"amount", 100}});
        Queue("kill", {{"experience", 100}, {"victimId", -900}});
        // The honest part is accepted before the false claim arrives, so the refusal has to take
        // back what was already noted.
        Send();
        Queue(path, forged);
        PickUpGold(12);
        Queue("buyProlongation"); // 8, which only the refused pickups could pay
        const Value answer = End({{"place", 1}, {"isProperBattleEnd", true}, {"isEnoughPlayers", true}});
        EXPECT_EQ(answer["status"], 1) << why;
        EXPECT_FALSE(answer["result"].Has("award")) << why;
        const Value& changes = answer["profileChanges"];
        // The first prolongation cost 4 of his own 5 gold. The second would have needed 8 out of 1
        // + 12, and as the pickups are void it is not charged.
        EXPECT_EQ(changes["Gold"], 5 - 4) << why << ": the prolongation is still owed";
        EXPECT_EQ(changes["Silver"], 0) << why << ": not even the honest pickups pay";
        EXPECT_EQ(changes["Experience"], 0) << why;
        EXPECT_EQ(log.Count(fmt::format("player {} claims ", player.id)), 1) << why;
        EXPECT_TRUE(log.Has(logged)) << why;

        // The refusal holds for that battle alone.
        Start();
        PickUpGold(12);
        PassSeconds(FULL_BATTLE);
        // The next battle pays in full on top of the 1 gold left: 1 + 12 = 13.
        EXPECT_EQ(End()["profileChanges"]["Gold"], 5 - 4 + 12) << why;
    }
}

TEST_F(BattlePay, ALongReportCostsNoMoreAnEventThanAShortOne)
{
    // Gives the server's work for the report, divided by its pickups. The start and the queueing
    // lie before the first reading, so only the sending is measured.
    const auto workOfEachPickup = [&](int pickups) {
        Start();
        PickUpGold(pickups);
        const int64_t before = backend.Work(player);
        Send();
        return static_cast<double>(backend.Work(player) - before) / pickups;
    };
    const double ofShortReport = workOfEachPickup(500);
    const double ofLongReport = workOfEachPickup(4000);
    // The long report has eight times the pickups. If each one looked through the earlier ones,
    // its share would grow with the length; 10 % more is allowed.
    EXPECT_LT(ofLongReport, 1.1 * ofShortReport) << "each pickup must not count the battle's earlier ones";
}

TEST_F(BattlePay, TheLuckiestLongestHonestBattlePaysInFull)
{
    // The strongest tank with its last armour upgrade, best crew and paint has some 5400 armour; it drops a third of
    // that in silver and a tenth in experience. Each of the hundred that he kills drops one, and so do as many more of
    // the room's deaths.
    constexpr int silverDrop = 1800, experienceDrop = 540, killExperience = 540;
    Start();
    Queue("buyProlongation");
    int pickups = 0;
    // Odd pickups are silver and even ones experience, so the 200 give 100 of each, and `pickups /
    // 2` below is the number of either kind.
    for (; pickups < 200; ++pickups)
        Queue("takeItem",
              {{"item", pickups % 2 ? "Silver" : "Experience"}, {"amount", pickups % 2 ? silverDrop : experienceDrop}});
    // The pot of his own prolongation, which he took from its leader.
    Queue("takeItem", {{"item", "GoldRush"}, {"amount", 2}});
    for (int kill = 0; kill < 100; ++kill)
        Queue("kill", {{"experience", killExperience}, {"victimId", -900}});
    // The longest time that a battle with one prolongation can last. The shots, hits and distance
    // reported below are judged against it as well.
    PassSeconds(PROLONGED_BATTLE);
    const Value answer = End({{"stats", ValueDictionary{{"shoots", 12000}, {"hits", 9000}, {"odometer", 9000.5}}}});
    EXPECT_EQ(answer["stats"]["frags"], 100);
    const Value& changes = answer["profileChanges"];
    EXPECT_EQ(changes["Silver"], pickups / 2 * silverDrop);
    // 2 x (100 x 540 + 100 x 540) = 216,000.
    EXPECT_EQ(changes["Experience"], 2 * (pickups / 2 * experienceDrop + 100 * killExperience))
        << "a double-experience tank";
    // The prolongation costs 4 and the pot gives back 2, half of it.
    EXPECT_EQ(changes["Gold"], 5 - 4 + 2);
}

TEST_F(BattlePay, TheGenerousBattleOfAHundredKillsPaysInFull)
{
    Start(801, 2, 1, "room-of-a-hundred");
    for (int kill = 0; kill < 100; ++kill)
        Queue("kill", {{"experience", 130}, {"victimId", -900}});
    PickUpGold(14);
    for (int pickup = 0; pickup < 25; ++pickup)
        Queue("takeItem", {{"item", "Silver"}, {"amount", 340}});
    for (int pickup = 0; pickup < 40; ++pickup)
        Queue("takeItem", {{"item", "Experience"}, {"amount", 100}});
    PassSeconds(FULL_BATTLE);
    const Value answer = End({{"place", 1}, {"isProperBattleEnd", true}, {"isEnoughPlayers", true}});
    const Value& changes = answer["profileChanges"];
    // 5 at the start, 14 picked up and 3 for the first place make 22.
    EXPECT_EQ(changes["Gold"], 5 + 14 + 3);
    EXPECT_EQ(changes["Silver"], 25 * 340);
    // 2 x (13,000 + 4,000) = 34,000.
    EXPECT_EQ(changes["Experience"], 2 * (100 * 130 + 40 * 100)) << "a double-experience tank";
}

TEST_F(BattlePay, AForgerOfTheLuckiestDropsEveryBattleIsHeldByHisDays)
{
    // 75 gold drops of the 280 deaths of a battle are a rare honest luck at a new player's chance of some 15 %; twice
    // running, they are far beyond it.
    const CapturedLog log;
    // The balance after each battle. The first rises from 5 to 80, and the three after it must
    // leave it there, which matches the three logged claims below.
    std::vector<int64_t> paid;
    for (int battle = 0; battle < 4; ++battle) {
        // Each battle has its own room and its full time, so neither the room nor the clock can be
        // what refuses it; only the sum over the days is left.
        Start(801, 2, 1, fmt::format("forged-{}", battle));
        PickUpGold(75);
        PassSeconds(FULL_BATTLE);
        paid.push_back(End()["profileChanges"]["Gold"].LongOr(0));
        PassSeconds(3);
    }
    EXPECT_EQ(paid.front(), 5 + 75) << "one battle's luck";
    EXPECT_EQ(paid.back(), 5 + 75) << "and nothing more";
    EXPECT_EQ(log.Count(fmt::format("player {} claims ", player.id)), 3);
    EXPECT_TRUE(log.Has("goldDrops in 3 days")) << log.Text();

    // Three days on, that luck is judged no more.
    PassSeconds(3 * 24 * 60 * 60);
    Start(801, 2, 1, "forged-later");
    PickUpGold(75);
    PassSeconds(FULL_BATTLE);
    // The first battle's 75 and today's 75 are paid, and nothing of the refused battles between
    // them.
    EXPECT_EQ(End()["profileChanges"]["Gold"], 5 + 75 + 75);
    backend::Database db(backend.DatabaseFile());
    constexpr backend::Sql DAYS = "SELECT COUNT(*) FROM battle_draws WHERE player = ? AND day <= ?";
    // Days are counted as the Unix time divided by the seconds of a day. Rows from three days ago
    // or earlier must be gone.
    EXPECT_EQ(db.Row(DAYS, player.id, TestBackend::UnixNow() / (24 * 60 * 60) - 3)->Int(0), 0) << "nor kept";
    // The bound is the time in seconds, far above any day's number, so this counts all of the
    // player's rows: today's alone is left.
    EXPECT_EQ(db.Row(DAYS, player.id, TestBackend::UnixNow())->Int(0), 1);
}

TEST_F(BattlePay, AReportHoldsNoMoreThanTheSecondsThatTheServerSawGoBy)
{
    // These helpers append to the current batch, so they must run after Start(), which empties it.
    // That is why the table holds functions and not finished lists of events.
    const auto kills = [&](int count) {
        for (int kill = 0; kill < count; ++kill)
            Queue("kill", {{"experience", 100}, {"victimId", -900}});
    };
    const auto fuel = [&](int count) {
        for (int pickup = 0; pickup < count; ++pickup)
            Queue("takeItem", {{"item", "Fuel"}, {"amount", 0}});
    };
    const auto deaths = [&](int count) {
        for (int death = 0; death < count; ++death)
            Queue("death");
    };
    const auto hastens = [&](int count) {
        for (int respawn = 0; respawn < count; ++respawn)
            Queue("buyHastenRespawn");
    };
    // Most bounds are tested from both sides, with the last count that pays and one more. In 60 s
    // an enemy can die at the start and after every 11 s, 6 times in all, so nine enemies give 54
    // deaths and a 55th is refused. The player's own deaths follow the same reckoning, and a
    // respawn that he hastened after a death allows one more.
    const struct {
        const char* why;
        double seconds;
        std::function<void()> events;
        ValueDictionary finalStats;
        bool pays;
    } cases[] = {
        {"100 kills at once", 0, [&] { kills(100); }, {}, false},
        // Nine enemies, each killed once at the start and then after each respawn wait and immortality of 11 s.
        {"the enemies' deaths in a minute", 60, [&] { kills(54); }, {}, true},
        {"a kill more than that", 60, [&] { kills(55); }, {}, false},
        {"the fallen's drops at once", 0, [&] { PickUpGold(100); }, {}, false},
        {"a full map and its next refresh at once", 0, [&] { fuel(8); }, {}, true},
        {"more fuel than that at once", 0, [&] { fuel(9); }, {}, false},
        {"the map's fuel in a minute", 60, [&] { fuel(12); }, {}, true},
        {"more fuel than a minute holds", 60, [&] { fuel(13); }, {}, false},
        {"deaths at once", 0, [&] { deaths(6); }, {}, false},
        {"deaths in a minute", 60, [&] { deaths(6); }, {}, true},
        {"a death more than that", 60, [&] { deaths(7); }, {}, false},
        {"a death more after a hastened respawn",
         60,
         [&] {
             deaths(1);
             Queue("buyHastenRespawn");
             deaths(6);
         },
         {},
         true},
        {"respawns hastened before any death",
         60,
         [&] {
             hastens(3);
             deaths(7);
         },
         {},
         false},
        {"his own hastened respawns are no enemy's deaths",
         60,
         [&] {
             for (int death = 0; death < 3; ++death) {
                 deaths(1);
                 hastens(1);
             }
             kills(55);
         },
         {},
         false},
        {"shots at once", 0, [] {}, {{"shoots", 1000}}, false},
        {"hits at once", 0, [] {}, {{"hits", 1000}}, false},
        {"a marathon at once", 0, [] {}, {{"odometer", 100000.0}}, false},
        {"what a minute holds", 60, [] {}, {{"shoots", 1000}, {"hits", 1000}, {"odometer", 5000.0}}, true},
    };
    for (const auto& [why, seconds, events, finalStats, pays] : cases) {
        player = backend.NewPlayer();
        const CapturedLog log;
        Start(801, 2, 1, why); // a room of his own: others who came in would have brought deaths of their own
        // The silver is the probe: it is honest in every case, so it is paid exactly when the
        // battle as a whole is accepted.
        Queue("takeItem", {{"item", "Silver"}, {"amount", 100}});
        events();
        // The time passes before anything is sent. The server compares the report with the seconds
        // between the start and the end as it saw them.
        PassSeconds(seconds);
        const Value answer = End({{"stats", finalStats}});
        EXPECT_EQ(answer["profileChanges"]["Silver"], pays ? 100 : 0) << why;
        // A refusal and its log line belong together, and an accepted battle must not leave one.
        EXPECT_EQ(log.Has(fmt::format("player {} claims ", player.id)), !pays) << why;
    }
}

TEST_F(BattlePay, TheBoundsFollowTheOptionsThatTheServerIsPatchedWith)
{
    int rooms = 0;
    const auto paysAMinuteOfKills = [&](int kills) {
        player = backend.NewPlayer();
        // The counter gives every call a new room, so that no deaths of an earlier call count in
        // it.
        Start(801, 2, 1, fmt::format("room-of-his-own-{}", ++rooms));
        Queue("takeItem", {{"item", "Silver"}, {"amount", 100}});
        for (int kill = 0; kill < kills; ++kill)
            Queue("kill", {{"experience", 100}, {"victimId", -900}});
        PassSeconds(60);
        return End()["profileChanges"]["Silver"] == 100;
    };
    EXPECT_TRUE(paysAMinuteOfKills(54)) << "nine enemies, each killed six times";

    // The options change while the server runs, so the bounds must be worked out from the current
    // ones. Four enemies who can each die 6 times make 24.
    backend.Server().PatchDocument(Json::Parse(R"({"options": {"GameData": {"maxPlayers": 5}}})").value());
    EXPECT_FALSE(paysAMinuteOfKills(54)) << "a room of five holds four enemies";
    EXPECT_TRUE(paysAMinuteOfKills(24));
}

TEST_F(BattlePay, TheForgedReportOfTheCeilingsCreditsNothingAndCountsForNoWeekOrTask)
{
    const CapturedLog log;
    // The profile as it is before the battle, read through a save that changes nothing else the
    // test looks at. It is compared with the one after the battle.
    const Value before = backend.Post(player, "/player/save", {{"lastTimestamp", 0}})["profile"]["data"];
    Start();
    Queue("buyProlongation");
    // Even pickups are fuel and odd ones claim 90 gold from the pot, a great many more than 1 s
    // can hold.
    for (int pickup = 0; pickup < 3034; ++pickup)
        Queue("takeItem", {{"item", pickup % 2 ? "GoldRush" : "Fuel"}, {"amount", pickup % 2 ? 90 : 0}});
    for (int kill = 0; kill < 3010; ++kill)
        Queue("kill", {{"experience", 640}, {"victimId", -900}});
    PassSeconds(1);
    const Value answer = End({{"place", 1},
                              {"isProperBattleEnd", true},
                              {"isEnoughPlayers", true},
                              {"stats", ValueDictionary{{"shoots", 100000}}}});

    const Value& changes = answer["profileChanges"];
    EXPECT_EQ(changes["Gold"], 5 - 4) << "only the prolongation, which is owed";
    EXPECT_EQ(changes["Experience"], 0);
    // 10 - 2 = 8 is left after the start. A single fuel pickup that was paid would have brought it
    // to 9.
    EXPECT_LT(changes["Fuel"].DoubleOr(0), 9) << "the start's price, and none of the pickups";
    EXPECT_FALSE(answer["result"].Has("award"));
    EXPECT_EQ(log.Count(fmt::format("player {} claims ", player.id)), 1);
    EXPECT_TRUE(log.Has("s after its start; the battle pays nothing")) << "the figures and the time";
    const Value after = backend.Post(player, "/player/save", {{"lastTimestamp", 0}})["profile"]["data"];
    // The day's tasks in the options ask for 50 kills and 500 shots. The report claims far more of
    // both, so any progress would show here.
    EXPECT_EQ(after["DailyTasks"], before["DailyTasks"]);

    const Value page = backend.Post(player, "/player/info", {{"playerId", player.id}});
    // A refused battle is missing from the player's totals too, and the weekly table below has no
    // row for him.
    EXPECT_EQ(page["player"]["battleStats"]["battlesCount"], 0) << Json::Write(page);
    EXPECT_EQ(page["player"]["battleStats"]["totalFrags"], 0);
    backend::Database db(backend.DatabaseFile());
    EXPECT_FALSE(db.Row("SELECT 1 FROM weekly_scores WHERE player = ?", player.id));
    // The advert itself is accepted, so the error after it comes from the refused battle and not
    // from a missing advert.
    ASSERT_EQ(backend.AdvertWatched(player, "afterBattle")["status"], 1);
    EXPECT_EQ(backend.Post(player, "/ads/watching/finished", {{"screen", "afterBattle"}})["error"], 1000)
        << "nothing to double";
    EXPECT_TRUE(log.Has("asks to double a refused battle"));
}

TEST_F(BattlePay, BattlesEndedAtOnceShareTheirTimeAndPayNoMoreThanItAllows)
{
    // All that the room's first moments hold: each of his nine enemies dies once.
    constexpr int kills = 9, silverDrop = 1800;
    const CapturedLog log;
    // Map 803 costs no fuel, so twenty starts in a row are possible. No time passes between a
    // start and its end.
    const auto forged = [&] {
        Start(803, 0);
        for (int kill = 0; kill < kills; ++kill) {
            Queue("kill", {{"experience", 540}, {"victimId", -900}});
            Queue("takeItem", {{"item", "Silver"}, {"amount", silverDrop}});
        }
        for (int fuel = 0; fuel < 8; ++fuel)
            Queue("takeItem", {{"item", "Fuel"}, {"amount", 0}});
        return End({{"place", 1}, {"isProperBattleEnd", true}, {"isEnoughPlayers", true}});
    };
    // 9 x 1800 = 16,200 silver, which a battle of no length may still pay once.
    EXPECT_EQ(forged()["profileChanges"]["Silver"], kills * silverDrop) << "what the first seconds hold";
    Value last;
    for (int battle = 1; battle < 20; ++battle)
        last = forged();
    // The balance stands where the first battle left it: the later ones share the same moment, and
    // their kills are counted together with its own.
    EXPECT_EQ(last["profileChanges"]["Silver"], kills * silverDrop) << "nineteen more in no time add nothing";
    EXPECT_EQ(last["profileChanges"]["Gold"], 5) << "and no award";
    EXPECT_EQ(log.Count(fmt::format("player {} claims ", player.id)), 19);
    EXPECT_TRUE(log.Has("kills in battles one after another")) << log.Text();

    // Time played afterwards pays again.
    PassSeconds(60);
    Start(803, 0);
    Queue("takeItem", {{"item", "Silver"}, {"amount", 100}});
    for (int kill = 0; kill < 50; ++kill)
        Queue("kill", {{"experience", 100}, {"victimId", -900}});
    PassSeconds(60);
    EXPECT_EQ(End()["profileChanges"]["Silver"], kills * silverDrop + 100);
}

TEST_F(BattlePay, AQuickQuitAndAnotherStartAreNoClaim)
{
    // In both cases a first battle is left without an end, and the next start closes it. What that
    // battle did or did not report must not make the second one look false.
    const struct {
        const char* why;
        std::function<void()> quit;
        double seconds;
        int kills, fuel;
    } cases[] = {
        {"a full map at once after a silent quit", [] {}, 0, 0, 8},
        {"50 kills in a minute after a quit with a kill",
         [&] { Queue("kill", {{"experience", 100}, {"victimId", -900}}); }, 60, 50, 0},
    };
    for (const auto& [why, quit, seconds, kills, fuel] : cases) {
        player = backend.NewPlayer();
        const CapturedLog log;
        // The same room both times. The first battle took nothing from the map, or one kill, so 8
        // fuel at once or 50 more kills in a minute still fit.
        Start();
        quit();
        Send();
        Start();
        Queue("takeItem", {{"item", "Silver"}, {"amount", 100}});
        for (int kill = 0; kill < kills; ++kill)
            Queue("kill", {{"experience", 100}, {"victimId", -900}});
        for (int pickup = 0; pickup < fuel; ++pickup)
            Queue("takeItem", {{"item", "Fuel"}, {"amount", 0}});
        PassSeconds(seconds);
        EXPECT_EQ(End()["profileChanges"]["Silver"], 100) << why;
        EXPECT_FALSE(log.Has("claims ")) << why << log.Text();
    }
}

// A player met again after a while, whose battles the server no longer keeps, chains on from his last one as a player
// whose battles it kept: by its start and the prolongations bought in it.
TEST_F(BattlePay, APlayerMetAgainChainsOnAsOneKept)
{
    // The next battle belongs to a chain while the one before could still have been running: 100 s
    // and 310 s lie on the two sides of 300. One prolongation moves the limit to 480, so that 310
    // chains and 490 does not.
    const struct {
        int prolongations;
        double seconds; ///< From the first battle's start to the next one's.
        bool chains;
    } cases[] = {
        {0, 100, true},
        {0, FULL_BATTLE + 10, false},
        {1, FULL_BATTLE + 10, true},
        {1, PROLONGED_BATTLE + 10, false},
    };
    // Every case runs twice, once with what the server has in memory and once after it had to read
    // the rows again. Both must agree.
    for (const bool forgotten : {false, true}) {
        for (const auto& [prolongations, seconds, chains] : cases) {
            player = backend.NewPlayer();
            Start(803, 0);
            for (int bought = 0; bought < prolongations; ++bought)
                Queue("buyProlongation");
            End();
            PassSeconds(seconds);
            // A change by another program, after which the server reads every player's profile and battles again.
            if (forgotten)
                backend::Database(backend.DatabaseFile()).Run("UPDATE players SET id = id WHERE id = ?", player.id);
            Start(803, 0);
            // The stored stats tell since when the chain runs. In a chain that is the first
            // battle's start, otherwise the second battle's own.
            const auto battles = backend::Database(backend.DatabaseFile())
                                     .Rows("SELECT started, json_extract(stats, '$.chain.since') FROM battles WHERE "
                                           "player = ? ORDER BY id",
                                           player.id);
            ASSERT_EQ(battles.size(), 2U);
            EXPECT_EQ(battles[1].Int(1), chains ? battles[0].Int(0) : battles[1].Int(0))
                << prolongations << " prolongations, " << seconds << " s, " << (forgotten ? "forgotten" : "kept");
        }
    }
}

TEST_F(BattlePay, TheAwardWaitsForThePlayersOwnBattleTimeToRunOut)
{
    // Tells whether an award was paid for a first place after so many seconds. It sets the
    // fixture's player, because Start() and End() speak for him.
    const auto award = [&](const TestBackend::Player& who, const std::string& room, double seconds) {
        player = who;
        Start(801, 2, 1, room);
        PassSeconds(seconds);
        return End({{"place", 1}, {"isProperBattleEnd", true}, {"isEnoughPlayers", true}})["result"]["award"].Has(
            "value");
    };
    const TestBackend::Player first = backend.NewPlayer(), late = backend.NewPlayer();
    EXPECT_FALSE(award(first, "offline room", 5)) << "a few seconds into a battle alone";
    EXPECT_TRUE(award(first, "offline room", FULL_BATTLE)) << "a battle alone that ran out";
    EXPECT_FALSE(award(first, "room-3", FULL_BATTLE - 10)) << "ten seconds early";
    // The room has been open for 290 s when he comes, so 10 s later its 300 s are over, but he has
    // played only 10 of his own.
    EXPECT_FALSE(award(late, "room-3", 10)) << "one who joined late, when the room's time ran out";
    EXPECT_TRUE(award(late, "room-3", FULL_BATTLE)) << "the same one, once his own time ran out";

    // Rooms opened one after another, each start ending the battle before it, and waited out.
    player = backend.NewPlayer();
    // Map 803 is free, so the 10 fuel are all there for the five starts on map 801 in the loop
    // below, at 2 each.
    for (int room = 0; room < 5; ++room)
        Start(803, 0, 1, fmt::format("opened-{}", room));
    PassSeconds(FULL_BATTLE);
    // Every room is now 300 s old, yet each battle in it is new and lasts no time, so the room's
    // age must not count for the player.
    for (int room = 0; room < 5; ++room)
        EXPECT_FALSE(award(player, fmt::format("opened-{}", room), 0)) << "an instant end in a room opened long ago";
}

TEST_F(BattlePay, AHopperFromRoomToRoomFindsEachRoomsMapFull)
{
    // A room lays out its map's bonuses when its first player comes in, and they show 10 s later. The quickest hopper
    // takes them all as they show, quits, and starts in the next room at once.
    const CapturedLog log;
    constexpr int rooms = 12;
    Value changes;
    for (int room = 0; room < rooms; ++room) {
        Start(801, 2, 1, fmt::format("room-{}", room));
        // The two fuel pickups give back the 2 that the start cost, so the hopper can go on from
        // room to room with 10 fuel.
        for (const char* bonus : {"Fuel", "Health", "Fuel", "Reload"})
            Queue("takeItem", {{"item", bonus}, {"amount", 0}});
        Queue("kill", {{"experience", 100}, {"victimId", -900}});
        Queue("takeItem", {{"item", "Silver"}, {"amount", 100}});
        PassSeconds(10);
        changes = End()["profileChanges"];
    }
    EXPECT_FALSE(log.Has("claims ")) << log.Text();
    // 12 x 100 = 1,200: not one of the rooms refused its drops.
    EXPECT_EQ(changes["Silver"], rooms * 100);
    EXPECT_EQ(changes["Fuel"].DoubleOr(0), 10) << "each room's fuel pays for the next start";

    // One who names a new room for each battle that he ends at once has seen no room's map.
    player = backend.NewPlayer();
    for (int room = 0; room < 3; ++room) {
        Start(801, 2, 1, fmt::format("named-{}", room));
        for (int pickup = 0; pickup < 8; ++pickup)
            Queue("takeItem", {{"item", "Fuel"}, {"amount", 0}});
        changes = End()["profileChanges"];
    }
    // The first battle's pickups fill the 8 left fuel up to 10 and no further. The next two starts
    // cost 2 each, and their pickups are refused: 10 - 4 = 6.
    EXPECT_EQ(changes["Fuel"].DoubleOr(0), 10 - 2 - 2) << "the first start's fuel refilled, not the next two's";
    EXPECT_EQ(log.Count(fmt::format("player {} claims ", player.id)), 2);
}

TEST_F(BattlePay, AnEndThatMeetsADamagedProfileIsRefusedWholeAndNotTakenAsSkipped)
{
    Start();
    Queue("kill", {{"experience", 100}, {"victimId", -900}});
    // A member that only the end reads.
    const auto replace = [&](const char* from, const char* to) {
        backend::Database(backend.DatabaseFile()).Run("UPDATE profiles SET data = replace(data, ?, ?)", from, to);
    };
    // The stray word makes the stored JSON unreadable in this one member. The replacement is made
    // behind the server's back, in the database file itself.
    replace(R"("DoubleExpTanks":[)", R"("DoubleExpTanks":[tru,)");
    EXPECT_EQ(End()["error"], 1002);
    replace(R"("DoubleExpTanks":[tru,)", R"("DoubleExpTanks":[)");
    // 2 x 100: the failed end has used up neither the report nor the tank's double experience.
    EXPECT_EQ(Send()["profileChanges"]["Experience"], 200) << "the report, sent again, pays";
}

TEST_F(BattlePay, AFaultOfTheLedgerFailsTheBatchWhichPaysWhenSentAgain)
{
    const CapturedLog log;
    Start();
    Queue("kill", {{"experience", 100}, {"victimId", -900}});
    Queue("takeItem", {{"item", "Silver"}, {"amount", 100}});
    backend::Database db(backend.DatabaseFile());
    // With its table under another name the ledger's own query fails, which is a fault of the
    // server and not of the event.
    db.Run("ALTER TABLE battle_draws RENAME TO battle_draws_away");
    // If the fault were treated like a bad event, the answer would be a success and the game would
    // never send the end again, so its pay would be lost.
    EXPECT_EQ(End()["error"], 1002) << "not a success that skips the end";
    EXPECT_FALSE(log.Has("skips")) << log.Text();
    db.Run("ALTER TABLE battle_draws_away RENAME TO battle_draws");
    const Value answer = Send();
    EXPECT_EQ(answer["profileChanges"]["Experience"], 200) << "the report, sent again, pays";
    EXPECT_EQ(answer["profileChanges"]["Silver"], 100);
}

TEST_F(BattlePay, AFloodOfSkippedEventsIsLoggedOnce)
{
    const CapturedLog log;
    Start();
    // Far more kills than one battle accepts, so the surplus is skipped. The line checked below
    // names a kill as the first skipped event, although the unknown event at the end is skipped as
    // well.
    for (int kill = 0; kill < 5000; ++kill)
        Queue("kill", {{"experience", 100}, {"victimId", -900}});
    Queue("dance");
    Send();
    // One line for the whole batch, however many events were passed over. The failure text is cut
    // to 2000 characters to keep it readable.
    EXPECT_EQ(log.Count(fmt::format("Battle {} skips", battleId)), 1) << log.Text().substr(0, 2000);
    EXPECT_TRUE(log.Has(" events, the first of them '/battle/kill': ")) << "how many, and the first's reason";
}

TEST_F(BattlePay, ARoomsPotHoldsHalfOfItsProlongationsOnceAndNoMore)
{
    // Plays a whole battle for the given player, who takes that much from the room's pot. Gives
    // the gold gained beyond the 5 that he began with, so 0 means that the claim was refused.
    const auto takePot = [&](const TestBackend::Player& who, const std::string& room, int gold) {
        player = who;
        Start(801, 2, 1, room);
        Queue("takeItem", {{"item", "GoldRush"}, {"amount", gold}});
        return End()["profileChanges"]["Gold"].LongOr(0) - 5;
    };

    // The staker pays 4 and 8 with the gold of the fallen; 2 and 4 go into the pot.
    const TestBackend::Player staker = backend.NewPlayer();
    player = staker;
    Start(801, 2, 1, "room-7");
    // 5 + 7 = 12 gold, exactly the price of the two prolongations.
    PickUpGold(7);
    Queue("buyProlongation");
    Queue("buyProlongation");
    // Sent without an end: the stakes must be in the pot while the staker's battle is still open.
    Send();

    // The order matters. The refused claims come first and must leave the pot whole, then the
    // right one empties it, and the last finds nothing.
    const struct {
        const char* why;
        std::string room;
        int gold, paid;
    } cases[] = {
        {"more than the pot", "room-7", 7, 0},  {"another room", "room-8", 6, 0},
        {"a game alone", "offline room", 6, 0}, {"the pot", "room-7", 6, 6},
        {"the pot once more", "room-7", 6, 0},
    };
    for (const auto& [why, room, gold, paid] : cases)
        EXPECT_EQ(takePot(backend.NewPlayer(), room, gold), paid) << why;

    player = staker;
    batch.clear();
    Start();
    EXPECT_EQ(backend.Post(player, "/player/save", {{"lastTimestamp", 0}})["profile"]["data"]["Gold"], 5 + 7 - 12)
        << "the staker's battle, ended by his next one";

    // In a room of many, the pot is full at 90.
    for (int staker = 0; staker < 50; ++staker) {
        player = backend.NewPlayer();
        Start(801, 2, 1, "room-9");
        Queue("buyProlongation");
        Send();
    }
    EXPECT_EQ(takePot(backend.NewPlayer(), "room-9", 45), 45);
    EXPECT_EQ(takePot(backend.NewPlayer(), "room-9", 46), 0) << "50 stakes of 2";
    EXPECT_EQ(takePot(backend.NewPlayer(), "room-9", 45), 45);
}

TEST_F(BattlePay, ANewStartEndsTheBattleBeforeItAndPaysWhatItEarned)
{
    Start();
    Queue("kill", {{"experience", 100}, {"victimId", -900}});
    Queue("takeItem", {{"item", "Silver"}, {"amount", 100}});
    Send();
    // The pay of the first battle comes with the answer to the second start, as no end was ever
    // reported for it.
    const Value closed = Start()["profileChanges"];
    EXPECT_EQ(closed["Experience"], 200) << "on a double-experience tank";
    EXPECT_EQ(closed["Silver"], 100);
    EXPECT_EQ(closed["DoubleExpTanks"], Value::NewList());
    PassSeconds(FULL_BATTLE);
    // Only the first place's 3 gold are added: the new battle is paid for itself and the old one
    // is not paid again.
    EXPECT_EQ(End({{"place", 1}, {"isProperBattleEnd", true}, {"isEnoughPlayers", true}})["profileChanges"]["Gold"],
              5 + 3);

    // One that never reported anything earns nothing, and leaves the tank's double experience to the next.
    player = backend.NewPlayer();
    Start();
    // Without a single report there is nothing to pay, so the balances are not even mentioned, and
    // the double experience is still there for the kill below.
    const Value silent = Start()["profileChanges"];
    EXPECT_FALSE(silent.Has("Experience"));
    EXPECT_FALSE(silent.Has("DoubleExpTanks"));
    Queue("kill", {{"experience", 100}, {"victimId", -900}});
    EXPECT_EQ(End()["profileChanges"]["Experience"], 200);
}

TEST_F(BattlePay, OldBattlesLiveOnInThePlayersTotals)
{
    // Ten more than the server keeps, so the oldest rows have to go while their figures stay in
    // the totals.
    const int battles = backend::BattleLedger::KEPT_BATTLES + 10;
    for (int number = 0; number < battles; ++number) {
        Start(803, 0);
        Queue("kill", {{"experience", 10}, {"victimId", -900}});
        // Only the first battle has two kills before its death. It is among those removed, so the
        // longest row of kills and the extra frag show whether its figures were carried over.
        if (number == 0)
            Queue("kill", {{"experience", 10}, {"victimId", -900}});
        Queue("death");
        PassSeconds(100);
        End({{"stats", ValueDictionary{{"shoots", 3}, {"hits", 2}, {"odometer", 10.5}}}});
    }
    // A refused one counts for nothing.
    Start(803, 0);
    // A thousand gold drops in no time are refused, so this battle's shots and hits must be
    // missing from the sums below.
    PickUpGold(1000);
    End({{"stats", ValueDictionary{{"shoots", 3}, {"hits", 2}}}});
    Start(803, 0);

    const Value stats = backend.Post(player, "/player/info", {{"playerId", player.id}})["player"]["battleStats"];
    EXPECT_EQ(stats["battlesCount"], battles + 1) << "and the open one";
    EXPECT_EQ(stats["totalFrags"], battles + 1);
    EXPECT_EQ(stats["totalDeaths"], battles);
    EXPECT_EQ(stats["totalShoots"], 3 * battles);
    EXPECT_EQ(stats["totalHits"], 2 * battles);
    // The distances are added with their fractions and only the sum is made whole; cutting each
    // 10.5 to 10 first would give less.
    EXPECT_EQ(stats["totalMileage"], ToLong(10.5 * battles));
    EXPECT_EQ(stats["maxKillsInARow"], 2) << "of the oldest battle";

    backend::Database db(backend.DatabaseFile());
    const int64_t kept = db.Row("SELECT COUNT(*) FROM battles WHERE player = ?", player.id)->Int(0);
    EXPECT_EQ(kept, backend::BattleLedger::KEPT_BATTLES + 1) << "the newest, and the one just started";
    // The events of a removed battle must go with it, or a later battle could find them under its
    // id.
    EXPECT_EQ(db.Row("SELECT COUNT(*) FROM battle_events WHERE battle NOT IN (SELECT id FROM battles)")->Int(0), 0);
}

// As an older server kept them, numbered by a counter: they stay the player's, with their events, and the next battle
// takes the next id, which no event left behind by a battle that has gone may pass for.
TEST_F(BattlePay, AnOlderServersBattlesStayWithTheirEventsAndTheNextBattleTakesTheNextId)
{
    // The server starts again over tables in their first form, which this function fills before it
    // brings them up to date.
    player = backend.RestartOverFirstTables(backend::Routes::FIRST_VERSION, [](backend::Database& db) {
        // The ids have a gap, as they would when other battles between them were removed.
        for (const int id : {3, 5})
            db.Run("INSERT INTO battles (id, player, started, report, stats, result) "
                   "VALUES (?, 1, 0, '{}', '{}', '{\"isProperBattleEnd\": true}')",
                   id);
        db.Run("INSERT INTO battle_events VALUES (5, 0, '/battle/kill', '{}')");
        // The next event belongs to battle 6, which does not exist, so the check of foreign keys
        // has to be off for the insert.
        db.RunScript("PRAGMA foreign_keys = OFF");
        db.Run("INSERT INTO battle_events VALUES (6, 0, '/battle/death', '{}')");
    });
    Start();
    // One above the highest battle left, and thus the very id that the stray event carries.
    EXPECT_EQ(battleId, 6);
    Queue("kill", {{"experience", 10}, {"victimId", -900}});
    EXPECT_EQ(Send()["status"], 1);
    {
        backend::Database db(backend.DatabaseFile());
        // Number 0 was taken by the stray death. Had it stayed, the new battle's kill would have
        // passed for an event that the server already has.
        EXPECT_EQ(db.Row("SELECT path FROM battle_events WHERE battle = 6 AND number = 0")->Text(0), "/battle/kill")
            << "the new battle's own first event";
        EXPECT_EQ(db.Row("SELECT COUNT(*) FROM battle_events WHERE battle = 5")->Int(0), 1);
    }
    battleId = 5;
    batch.clear();
    Queue("death");
    // 6004 means a closed battle, where 6001 would say that it is not his. The older battle has
    // thus kept its owner.
    EXPECT_EQ(Send()["error"], 6004) << "the older battle is his, and closed";
}

TEST_F(BattlePay, BattlesThatAGoldRushMayStillLookAtAreKept)
{
    const int battles = backend::BattleLedger::KEPT_BATTLES + 5;
    // All these starts happen at the same moment, so every battle is still recent enough to matter
    // to a pot and none may be removed, though there are 5 more than are usually kept.
    for (int number = 0; number < battles; ++number)
        Start(803, 0);
    backend::Database db(backend.DatabaseFile());
    EXPECT_EQ(db.Row("SELECT COUNT(*) FROM battles WHERE player = ?", player.id)->Int(0), battles);
}

TEST_F(BattlePay, ABattleIsItsPlayersAloneAndClosesWithItsEnd)
{
    Start();
    // 6001 refuses a battle of another player, and 6004 further down refuses a battle that has
    // ended.
    EXPECT_EQ(backend.Post(backend.NewPlayer(), "/battle/events", {{"battleId", battleId}})["error"], 6001);
    const int64_t owners = battleId;
    const TestBackend::Player owner = player;
    player = backend.NewPlayer();
    Start();
    // He names the first player's battle although he has an open one, so the server must check the
    // id and not just use his latest battle.
    battleId = owners;
    EXPECT_EQ(Send()["error"], 6001) << "though a battle of his own is open";
    player = owner;
    End();
    batch.clear();
    Queue("death");
    EXPECT_EQ(Send()["error"], 6004);

    Start();
    const int64_t abandoned = battleId;
    Start();
    battleId = abandoned;
    // The abandoned battle never had an end event, so only the later start can have closed it.
    Queue("death");
    EXPECT_EQ(Send()["error"], 6004) << "the start after it has closed it";
}

} // namespace

TEST_F(BattlePay, AVideoPaysTheLastFinishedBattleOnceMore)
{
    // Reports a video as finished on the results screen. It shows nothing by itself: the server
    // must have learned of the advert before, which AdvertWatched() brings about.
    const auto watch = [&] { return backend.Post(player, "/ads/watching/finished", {{"screen", "afterBattle"}}); };
    EXPECT_EQ(watch()["error"], 1000) << "no battle has ended";

    Start();
    Queue("kill", {{"experience", 100}, {"victimId", -900}});
    Queue("takeItem", {{"item", "Silver"}, {"amount", 100}});
    PassSeconds(FULL_BATTLE);
    const Value ended = End({{"place", 1}, {"isProperBattleEnd", true}, {"isEnoughPlayers", true}})["profileChanges"];
    // He began with 5 gold, so the rest of the balance is the award that the video may double.
    const int64_t award = ended["Gold"].LongOr(0) - 5;
    ASSERT_GT(award, 0);

    EXPECT_EQ(watch()["error"], 1000) << "no advert was shown";
    ASSERT_EQ(backend.AdvertWatched(player, "afterBattle")["status"], 1);
    const Value doubled = watch()["profileChanges"];
    // Silver and experience began at 0, so doubling the battle's pay doubles the whole balance.
    // With gold only the award is doubled: 5 + 2 x 3 = 11.
    EXPECT_EQ(doubled["Silver"], 2 * ended["Silver"].LongOr(0));
    EXPECT_EQ(doubled["Experience"], 2 * ended["Experience"].LongOr(0));
    EXPECT_EQ(doubled["Gold"], 5 + 2 * award);
    // A second advert is watched, so the refusal after it is due to the battle, which has been
    // doubled already.
    backend.AdvertWatched(player, "afterBattle");
    EXPECT_EQ(watch()["error"], 1000) << "the same battle twice";
    EXPECT_EQ(backend.Post(player, "/ads/watching/canceled", {{"screen", "afterBattle"}})["status"], 1);
    // A cancelled video is accepted but changes no balance.
    EXPECT_FALSE(backend.Post(player, "/ads/watching/canceled", {{"screen", "afterBattle"}}).Has("profileChanges"));
}

namespace {

/// A player's level as his experience gives it, which sets the chance of gold in the games' draws.
int LevelOf(double experience)
{
    // No experience gives log2(0.5) = -1 and so 0, which is raised to level 1. 500 gives level 2
    // and 1500 gives level 4.
    return std::clamp(ToInt(2 * (std::log2((experience + 500.0) / 1000) + 1)), 1, 40);
}

/// One kind drawn as the games draw a fallen unit's drop, by the shipped weights: gold's falls with the square of the
/// attacker's level, down to 10, beside silver's 500 and experience's 600.
const char* DrawDrop(std::mt19937& chance, int level)
{
    // Level 1 weighs gold at 199 and level 13 at 31. At level 14 only 4 would be left, so the
    // least weight of 10 applies from there on.
    const int gold = std::max(200 - level * level, 10);
    // One number over all three weights: at level 1 it runs from 0 to 1298, where the first 199
    // mean gold, the next 500 silver and the last 600 experience. Both ends of the distribution
    // are included, hence the - 1.
    const int drawn = std::uniform_int_distribution<int>(0, gold + 500 + 600 - 1)(chance);
    return drawn < gold ? "Gold" : drawn < gold + 500 ? "Silver" : "Experience";
}

} // namespace

TEST_F(BattlePay, HonestBattlesOfManySeedsAreNeverRefusedAndPayInFull)
{
    // One player who plays battle after battle, as luckily as the rules let him: the room's nine bots and he die as
    // often as the respawn wait and the immortality allow, he hastens some of his respawns, prolongs some battles, and
    // picks up the drop of every death in the room.
    constexpr int battles = 60, roomSize = 10;
    const CapturedLog log;
    // Experience, silver and gold run on from battle to battle, because it is the same player
    // throughout. The experience also sets the level for the next battle's drops.
    double experience = 0;
    int64_t silver = 0;
    int64_t gold = 5;
    for (int seed = 1; seed <= battles; ++seed) {
        // The battle's number is its seed, so a failure can be played again from the number in the
        // message.
        std::mt19937 chance(seed);
        const auto between = [&](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(chance);
        };
        const int level = LevelOf(experience);
        Start(803, 0, 1, fmt::format("room-of-seed-{}", seed));
        // Each purchase is paid with what he has, the gold of this battle's drops too.
        int64_t purse = gold;
        // Every fourth battle is prolonged if the 4 gold are there, which also decides how long
        // the battle lasts.
        const bool prolongs = seed % 4 == 0 && purse >= 4;
        const double length = prolongs ? PROLONGED_BATTLE : FULL_BATTLE;
        if (prolongs) {
            Queue("buyProlongation");
            purse -= 4;
        }
        // One time for each unit in the room; unit 0 is the player himself and the others are
        // bots. The first deaths fall within the first 3 s.
        std::vector<double> nextDeath(roomSize);
        for (double& at : nextDeath)
            at = between(0, 3);
        int64_t silverOfBattle = 0;
        double now = 0;
        constexpr double batchSeconds = 20;
        while (now < length) {
            // The last batch may be shorter, so that the battle ends exactly at its length.
            const double batchEnd = std::min(now + batchSeconds, length);
            for (int unit = 0; unit < roomSize; ++unit) {
                // A loop and not a single check, as one unit can die more than once within 20 s.
                while (nextDeath[unit] < batchEnd) {
                    const bool isMine = unit == 0;
                    // He can hasten only with gold in the purse, and then does so in about three
                    // deaths of ten. The purse is kept in step here so that no purchase is queued
                    // that the server would skip.
                    const bool hastens = isMine && purse > 0 && between(0, 1) < 0.3;
                    if (isMine) {
                        Queue("death");
                        if (hastens) {
                            Queue("buyHastenRespawn");
                            --purse;
                        }
                    } else if (between(0, 1) < 0.5) {
                        Queue("kill", {{"experience", 250}, {"victimId", -unit}});
                    }
                    // Each death in the room drops something, whoever caused it, and the player
                    // picks up every drop.
                    const char* kind = DrawDrop(chance, level);
                    const int amount = std::string_view(kind) == "Gold"     ? 1
                                       : std::string_view(kind) == "Silver" ? 340
                                                                            : 100;
                    Queue("takeItem", {{"item", kind}, {"amount", amount}});
                    if (std::string_view(kind) == "Gold")
                        ++purse;
                    else if (std::string_view(kind) == "Silver")
                        silverOfBattle += amount;
                    // Immortal a second after the respawn, then killed at once, as quickly as can be.
                    nextDeath[unit] += (hastens ? 0 : 10) + 1 + between(0, 6);
                }
            }
            // The time has to pass before the batch is sent: the server would otherwise see deaths
            // that lie ahead of its clock.
            PassSeconds(batchEnd - now);
            now = batchEnd;
            SendNew();
        }
        PassSeconds(3);
        // The end sends the whole battle once more, though its batches were delivered on the way.
        // The sums below show that nothing is counted twice.
        const Value answer = End({{"place", 1}, {"isProperBattleEnd", true}, {"isEnoughPlayers", true}});
        ASSERT_EQ(answer["status"], 1) << "seed " << seed;
        silver += silverOfBattle;
        EXPECT_EQ(answer["profileChanges"]["Silver"], silver) << "seed " << seed;
        experience = answer["profileChanges"]["Experience"].DoubleOr(0);
        // The balance is taken from the answer, so the next battle's purse begins with what the
        // server really holds.
        gold = answer["profileChanges"]["Gold"].LongOr(0);
        EXPECT_EQ(gold, purse + 3) << "seed " << seed << ": what was left, and the first place's award";
        ASSERT_FALSE(log.Has("claims ")) << "seed " << seed << ": " << log.Text().substr(0, 3000);
    }
}
