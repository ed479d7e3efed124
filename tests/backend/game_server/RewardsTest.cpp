/*
 * Runs the daily tasks and the wheel of fortune through a whole test server, with no parts
 * replaced by hand-made results. A test writes a JSON document whose pool of tasks or list of
 * sectors is small enough to foretell the outcome, starts a `TestBackend` with it, registers a
 * player and posts requests for him. Results are read from the `profileChanges` of the answers,
 * where `status` 1 means done and `error` 1000 means refused. State lives in the server between
 * posts, so the order of the posts in a test is part of what it checks. Some tests also write to
 * the server's database file or set the program's random seed, to reach states that requests alone
 * do not give.
 */
#include "backend/game_server/Database.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "support/Frames.h"
#include "support/TestBackend.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// A new player on a server that deals him a module, a decal and fuel to buy, and one that pays 7 gold for all three.
struct QuestTaker {
    // The pool holds exactly as many tasks as `tasksOfTheDay` asks for, so all three are dealt
    // whatever the draw. Only their order is left open, which is why the tests look a task up by
    // its action. Each base reward differs from its vip reward, so an amount paid tells which of
    // the two was taken.
    QuestTaker()
        : server(R"({"server": {"newProfile": {"Gold": 20, "Silver": 50000, "Fuel": 5, "Experience": 5000},
              "dailyTasks": {"tasksOfTheDay": 3, "pool": [
                {"action": "buyModule", "amount": 1, "difficulty": "Easy",
                 "reward": {"base": {"value": 100, "currency": "silver"}, "vip": {"value": 200, "currency": "silver"}}},
                {"action": "buyDecal", "amount": 1, "difficulty": "Hard",
                 "reward": {"base": {"value": 2, "currency": "gold"}, "vip": {"value": 4, "currency": "gold"}}},
                {"action": "buyFuel", "amount": 1, "difficulty": "Normal",
                 "reward": {"base": {"value": 300, "currency": "silver"}, "vip": {"value": 600, "currency": "silver"}}}]}},
            "options": {"DailyTasks": {"Reward": {"value": 7, "currency": "gold"}, "TasksRefreshingEnabled": true,
              "TasksRefreshingCycle": 2}}})")
    {
    }

    // A save without data serves as a read here: sent with a `lastTimestamp` of 0, it is answered
    // with the whole profile, not only with changes.
    Value Profile() { return server.Post(player, "/player/save", {{"lastTimestamp", 0}})["profile"]["data"]; }
    // Returns a copy, so the result may outlive the `changes` passed in, which is often a
    // temporary. An action that was not dealt gives an empty value, and callers that need a slot
    // turn that into -1.
    Value Task(const Value& changes, const std::string& action)
    {
        for (const Value& task : changes["DailyTasks"]["tasks"].Items()) {
            if (task["action"] == action)
                return task;
        }
        return {};
    }
    // One request has two meanings: with a `slot` it claims the reward of that task, and without
    // the field it claims the extra reward for having taken them all. An empty optional therefore
    // has to leave the field out, not send some number in its place.
    Value Take(std::optional<int> slot)
    {
        WebForm form;
        if (slot)
            form.Add("slot", *slot);
        return server.Post(player, "/dailyTasks/receive/reward", form);
    }

    TestBackend server;
    // Must stay below `server`: members are initialised in the order of their declaration, and
    // this one is made by the server.
    TestBackend::Player player = server.NewPlayer();
};

} // namespace

TEST(DailyTasks, ANewPlayerHasThreeTasksInSlotOrderAndNoBattleQuests)
{
    QuestTaker taker;
    const Value profile = taker.Profile();
    const ValueList& tasks = profile["DailyTasks"]["tasks"].Items();
    // An assertion that ends the test, because the loop below indexes three entries and a shorter
    // list would be read past its end.
    ASSERT_EQ(tasks.size(), 3u);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(tasks[slot]["slotIndex"], slot);
        EXPECT_EQ(tasks[slot]["progress"], 0);
        EXPECT_EQ(tasks[slot]["isRewardReceived"], false);
        EXPECT_TRUE(tasks[slot]["reward"]["vip"].Has("currency"));
    }
    EXPECT_EQ(profile["Quests"].Count(), 0);
}

TEST(DailyTasks, PurchasesAdvanceTheirTasksUpToTheTargetAndEachPaysOnce)
{
    QuestTaker taker;
    const int decalSlot = taker.Task(taker.Profile(), "buyDecal")["slotIndex"].IntOr(-1);
    // No decal has been bought, so its progress is 0 of 1 and the claim must fail.
    EXPECT_EQ(taker.Take(decalSlot)["error"], 1000) << "not done";
    const Value bought = taker.server.Post(taker.player, "/shop/buyFullFuel")["profileChanges"];
    EXPECT_EQ(taker.Task(bought, "buyFuel")["progress"], 1);

    // The module's price is not known to the test. The silver after this purchase is therefore the
    // base line for the reward below.
    const Value module = taker.server.Post(taker.player, "/shop/buyModule", {{"tankId", 1}, {"module", "Armor"}});
    const int moduleSlot = taker.Task(module["profileChanges"], "buyModule")["slotIndex"].IntOr(-1);
    EXPECT_EQ(taker.Task(module["profileChanges"], "buyModule")["progress"], 1);

    const Value taken = taker.Take(moduleSlot)["profileChanges"];
    // 100 is the base reward of the module task; a player paid as a VIP would have got 200.
    EXPECT_EQ(taken["Silver"], module["profileChanges"]["Silver"].IntOr(0) + 100);
    EXPECT_EQ(taker.Task(taken, "buyModule")["isRewardReceived"], true);
    EXPECT_TRUE(taken.Has("Quests"));
    // The three refusals share one error code but differ in cause: a reward already received, a
    // slot beyond 0 to 2, and the reward for all while the fuel and decal tasks are still
    // unclaimed.
    EXPECT_EQ(taker.Take(moduleSlot)["error"], 1000) << "a second time";
    EXPECT_EQ(taker.Take(9)["error"], 1000) << "no such slot";
    EXPECT_EQ(taker.Take(std::nullopt)["error"], 1000) << "not all are taken";
}

TEST(DailyTasks, TheRewardForAllDealsAFreshSetUntilTheCycleIsUsedUp)
{
    QuestTaker taker;
    // Brings each of the three tasks to its target of 1 and claims it, so that nothing but the
    // reward for all is left to take. Each claim is checked here, since a single failed one would
    // make the later claim fail for a reason hard to see.
    const auto finishAll = [&] {
        taker.server.Post(taker.player, "/shop/buyFullFuel");
        taker.server.Post(taker.player, "/shop/buyModule", {{"tankId", 1}, {"module", "Armor"}});
        taker.server.Post(taker.player, "/shop/deliverModule", {{"tankId", 1}});
        taker.server.Post(taker.player, "/shop/buyDecal", {{"tankId", 1}, {"decalId", 2}});
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(taker.Take(slot)["status"], 1) << slot;
    };
    finishAll();

    // Read after `finishAll`, because the decal task has paid gold by then. Only the 7 gold of the
    // reward for all may lie between this balance and the next.
    const int gold = taker.Profile()["Gold"].IntOr(0);
    const Value first = taker.Take(std::nullopt)["profileChanges"];
    EXPECT_EQ(first["Gold"], gold + 7);
    // One reward for all out of a cycle of 2 has been taken, so a new set is still dealt, and the
    // module task stands at 0 again where it stood at 1.
    EXPECT_EQ(first["DailyTasks"]["rewardCount"], 1);
    EXPECT_EQ(taker.Task(first, "buyModule")["progress"], 0) << "a fresh set";
    EXPECT_EQ(taker.Take(std::nullopt)["error"], 1000) << "the fresh set is not taken yet";
}

TEST(DailyTasks, AWeaponToBuyIsOnlyAskedOfAPlayerWhomAWeaponIsOpenTo)
{
    // Both rows run on the same pool and differ only in the experience of the new player, so the
    // decal task comes or goes by that alone.
    const struct {
        const char* why;
        int experience;
        bool asked;
    } cases[] = {
        {"at the first level only the standard weapon, which is given, is open", 0, false},
        {"a seasoned player", 5000, true},
    };
    for (const auto& [why, experience, asked] : cases) {
        // `fmt::format` reads a doubled brace as a single one, so every brace of the JSON is
        // written twice. The one plain pair takes the experience.
        TestBackend server(fmt::format(R"({{"server": {{"newProfile": {{"Experience": {}}},
              "dailyTasks": {{"tasksOfTheDay": 3, "pool": [
                {{"action": "buyDecal", "amount": 1, "reward": {{"base": {{"value": 2, "currency": "gold"}}}}}},
                {{"action": "buyFuel", "amount": 1, "reward": {{"base": {{"value": 3, "currency": "gold"}}}}}},
                {{"action": "Shoot", "amount": 40, "reward": {{"base": {{"value": 4, "currency": "gold"}}}}}}]}}}}}})",
                                       experience));
        const TestBackend::Player player = server.NewPlayer();
        const Value profile = server.Post(player, "/player/save", {{"lastTimestamp", 0}})["profile"]["data"];
        std::vector<std::string> actions;
        for (const Value& task : profile["DailyTasks"]["tasks"].Items())
            actions.push_back(task["action"].TextOr(""));
        // The others are dealt either way.
        EXPECT_EQ(std::ranges::count(actions, "buyFuel") + std::ranges::count(actions, "Shoot"), 2) << why;
        // With 0 experience the player gets two tasks although three are asked for: the decal task
        // is left out and nothing stands in for it.
        EXPECT_EQ(std::ranges::count(actions, "buyDecal"), asked ? 1 : 0) << why;
    }
}

TEST(DailyTasks, ABattlesFinalReportCountsItsDistanceAndItsKills)
{
    TestBackend server(R"({"options": {"Maps": [{"mapId": 801, "fuelRequired": 1}]},
        "server": {"dailyTasks": {"tasksOfTheDay": 2, "pool": [
          {"action": "move", "amount": 5, "difficulty": "Easy",
           "reward": {"base": {"value": 1, "currency": "gold"}, "vip": {"value": 2, "currency": "gold"}}},
          {"action": "Kill", "amount": 3, "difficulty": "Easy",
           "reward": {"base": {"value": 1, "currency": "gold"}, "vip": {"value": 2, "currency": "gold"}}}]}}})");
    const TestBackend::Player player = server.NewPlayer();
    // Plays one battle from start to final report and returns the tasks as the report's answer
    // shows them. Every call adds two kills and the given distance, so the calls build on each
    // other's progress.
    const auto play = [&](double odometer) {
        const Value start =
            ValueDictionary{{"mapId", 801}, {"fuel", 1}, {"mode", 1}, {"tank", ValueDictionary{{"tankId", 1}}}};
        // The server names the battle, and the report must carry the same id to be counted for it.
        const int64_t battle =
            server.Post(player, "/battle/start", {{"json", Json::Write(start)}})["battleId"].LongOr(0);
        // The events go as repeated `events[]` fields of one form, numbered from 0 without a gap,
        // and the end of the battle comes last with its stats.
        WebForm events{{"battleId", battle}};
        events.Add("events[]",
                   Json::Write(ValueDictionary{{"path", "/battle/kill"}, {"eventId", 0}, {"experience", 10}}));
        events.Add("events[]",
                   Json::Write(ValueDictionary{{"path", "/battle/kill"}, {"eventId", 1}, {"experience", 10}}));
        events.Add("events[]",
                   Json::Write(ValueDictionary{
                       {"path", "/battle/end"}, {"eventId", 2}, {"stats", ValueDictionary{{"odometer", odometer}}}}));
        // A walk that long takes a while.
        Time::SetNextFrameLength(60);
        // The frame has to run between the start and the report: setting its length alone lets no
        // time pass.
        RunFrames();
        return server.Post(player, "/battle/events", events)["profileChanges"]["DailyTasks"]["tasks"];
    };
    // Gives -1 for a task that is not in the list, so that a missing task is not mistaken for one
    // with no progress yet.
    const auto progress = [](const Value& tasks, const char* action) {
        for (const Value& task : tasks.Items()) {
            if (task["action"] == action)
                return task["progress"].IntOr(-1);
        }
        return -1;
    };

    const Value first = play(2500.7);
    // The distance is cut down to a whole number, not rounded: 2500.7 counts as 2500.
    EXPECT_EQ(progress(first, "move"), 2500);
    EXPECT_EQ(progress(first, "Kill"), 2);
    const Value second = play(4000);
    // The target of `move` is 5 but its progress is kept in thousandths, so it is full at 5000:
    // 2500 + 4000 would be 6500. The kills stop alike, at 3 instead of 4.
    EXPECT_EQ(progress(second, "move"), 5000) << "up to the target";
    EXPECT_EQ(progress(second, "Kill"), 3);
}

TEST(DailyTasks, AReportCountsTheTasksAsTheFileHoldsThemWhatEverWasWorkedOutOfThemBefore)
{
    TestBackend server(R"({"options": {"Maps": [{"mapId": 801, "fuelRequired": 1}]},
        "server": {"dailyTasks": {"tasksOfTheDay": 2, "pool": [
          {"action": "Hit", "amount": 2, "difficulty": "Easy",
           "reward": {"base": {"value": 1, "currency": "gold"}, "vip": {"value": 2, "currency": "gold"}}},
          {"action": "Kill", "amount": 100, "difficulty": "Easy",
           "reward": {"base": {"value": 1, "currency": "gold"}, "vip": {"value": 2, "currency": "gold"}}}]}}})");
    const TestBackend::Player player = server.NewPlayer();
    // Starting and reporting are separate steps here, unlike in the test above, so that another
    // program's write can fall between them.
    const auto start = [&] {
        const Value start =
            ValueDictionary{{"mapId", 801}, {"fuel", 1}, {"mode", 1}, {"tank", ValueDictionary{{"tankId", 1}}}};
        return server.Post(player, "/battle/start", {{"json", Json::Write(start)}})["battleId"].LongOr(0);
    };
    // Each battle kills twice and hits once; what its report tells of the tasks.
    const auto report = [&](int64_t battle) {
        WebForm events{{"battleId", battle}};
        for (int kill = 0; kill < 2; ++kill)
            events.Add("events[]",
                       Json::Write(ValueDictionary{{"path", "/battle/kill"}, {"eventId", kill}, {"experience", 10}}));
        events.Add("events[]", Json::Write(ValueDictionary{{"path", "/battle/end"},
                                                           {"eventId", 2},
                                                           {"stats", ValueDictionary{{"shoots", 1}, {"hits", 1}}}}));
        Time::SetNextFrameLength(60);
        RunFrames();
        const Value tasks = server.Post(player, "/battle/events", events)["profileChanges"]["DailyTasks"]["tasks"];
        // Keyed by action, so that a comparison covers both tasks at once and does not depend on
        // the slots they were dealt to.
        std::map<std::string, int64_t> progress;
        for (const Value& task : tasks.Items())
            progress[task["action"].TextOr("")] = task["progress"].LongOr(-1);
        return progress;
    };
    using Progress = std::map<std::string, int64_t>;

    EXPECT_EQ(report(start()), (Progress{{"Hit", 1}, {"Kill", 2}}));
    // A write of another program elsewhere in the file forgets what is kept: the report meets the row cold and
    // takes what was worked out of the tasks as the file holds it.
    const int64_t second = start();
    // The write goes through a connection of its own that lasts for this statement only, as
    // another program's would. It touches no row of the player.
    backend::Database(server.DatabaseFile()).Run("CREATE TABLE elsewhere (anything)");
    EXPECT_EQ(report(second), (Progress{{"Hit", 2}, {"Kill", 4}})) << "up to the target";
    EXPECT_EQ(report(start()), (Progress{{"Hit", 2}, {"Kill", 6}})) << "a finished task stands";

    // The start stores its row with the finished task, and then another program opens the task again: the report
    // counts it as the file now has it.
    const int64_t battle = start();
    // The replacement works on the stored text, so it needs the members in just this order and
    // without spaces. If the text did not match, nothing would be changed and `Hit` would stay at
    // 2 in the check below.
    backend::Database(server.DatabaseFile())
        .Run(R"(UPDATE profiles SET data = replace(data, '"action":"Hit","amount":2,"progress":2',
                                                   '"action":"Hit","amount":2,"progress":0'))");
    // `Hit` goes from the 0 put into the file to 1, and `Kill` reaches 8 after four battles of two
    // kills.
    EXPECT_EQ(report(battle), (Progress{{"Hit", 1}, {"Kill", 8}}));
}

TEST(Wheel, ARollWhoseAnswerWasLostStillPaysItsPrizeAndLeavesTheWheelTurning)
{
    // A single sector makes every roll win 100 silver, and without a wait between spins the rolls
    // can follow at once. Starting from 0 silver, the balance divided by 100 is the number of
    // prizes paid.
    TestBackend server(R"({"server": {"newProfile": {"Gold": 0, "Silver": 0}, "wheel": {"secondsBetweenSpins": 0}},
        "options": {"WheelOfFortune": {"attempts": 3, "sectors": [
          {"sector": 1, "chance": 1, "backColor": "none", "type": "money", "money": {"value": 100, "currency": "silver"}}]}}})");
    const TestBackend::Player player = server.NewPlayer();
    server.Post(player, "/player/save", {{"lastTimestamp", 0}});

    EXPECT_EQ(server.Post(player, "/gamble/wheel/roll")["status"], 1) << "its answer never reaches the client";
    const Value again = server.Post(player, "/gamble/wheel/roll");
    ASSERT_EQ(again["status"], 1) << "the held prize stops no spin";
    // The first roll's 100 is paid by the second roll, whose own prize is now the one held: sector
    // 1 is shown, and one of three attempts is left.
    EXPECT_EQ(again["profileChanges"]["Silver"], 100) << "it is credited instead";
    EXPECT_EQ(again["profileChanges"]["WheelOfFortune"]["sector"], 1);
    EXPECT_EQ(again["profileChanges"]["WheelOfFortune"]["attempts"], 1);

    const Value credited = server.Post(player, "/gamble/wheel/reward")["profileChanges"];
    EXPECT_EQ(credited["Silver"], 200);
    // Sector 0 stands for no prize held, which is why the repeated claim below leaves the silver
    // at 200.
    EXPECT_EQ(credited["WheelOfFortune"]["sector"], 0);
    EXPECT_EQ(server.Post(player, "/gamble/wheel/reward")["profileChanges"]["Silver"], 200)
        << "a repeat credits nothing";
}

TEST(Wheel, ARollBeforeTheWaitIsOverOrWithoutAttemptsIsRefusedAndChangesNothing)
{
    TestBackend server(R"({"server": {"newProfile": {"Gold": 0, "Silver": 0}, "wheel": {"secondsBetweenSpins": 600}},
        "options": {"WheelOfFortune": {"attempts": 2, "sectors": [
          {"sector": 1, "chance": 1, "backColor": "gold", "type": "money", "money": {"value": 100, "currency": "silver"}}]}}})");
    const TestBackend::Player player = server.NewPlayer();
    server.Post(player, "/player/save", {{"lastTimestamp", 0}});

    ASSERT_EQ(server.Post(player, "/gamble/wheel/roll")["status"], 1);
    // Opened after the first roll, so the refusal looked for below belongs to the second.
    const CapturedLog log;
    const Value early = server.Post(player, "/gamble/wheel/roll");
    EXPECT_NE(early["status"], 1) << "an attempt is left, but the wait has only begun";
    EXPECT_TRUE(log.Has("/gamble/wheel/roll refused (1000): 600 s before the next roll")) << log.Text();
    // In the test above a second roll pays the held prize. A refused one must not, so the prize is
    // still there for the claim that follows.
    EXPECT_FALSE(early["profileChanges"].Has("Silver"));
    EXPECT_EQ(server.Post(player, "/gamble/wheel/reward")["profileChanges"]["Silver"], 100) << "the held prize is paid";
}

TEST(Wheel, TheProgramsSeedAloneDecidesThePrizes)
{
    // Plays twelve spins on a new server and returns the sectors won. The seed is set before the
    // server is made, so that anything the server draws while starting comes from it too.
    const auto spins = [](std::uint64_t seed) {
        Random::SetSeed(seed);
        Value options = *Json::Parse(R"({"server": {"wheel": {"secondsBetweenSpins": 0}},
            "options": {"WheelOfFortune": {"attempts": 12, "sectors": []}}})");
        // Eight sectors of equal chance, so that the sectors won depend on the numbers drawn and
        // not on the weights.
        for (int sector = 1; sector <= 8; ++sector)
            options.At("options")
                .At("WheelOfFortune")
                .At("sectors")
                .Add(ValueDictionary{{"sector", sector},
                                     {"chance", 1},
                                     {"backColor", "none"},
                                     {"type", "money"},
                                     {"money", ValueDictionary{{"value", 1}, {"currency", "silver"}}}});
        TestBackend server(Json::Write(options));
        const TestBackend::Player player = server.NewPlayer();
        server.Post(player, "/player/save", {{"lastTimestamp", 0}});
        std::vector<int64_t> sectors;
        for (int spin = 0; spin < 12; ++spin) {
            const Value rolled = server.Post(player, "/gamble/wheel/roll");
            sectors.push_back(rolled["profileChanges"]["WheelOfFortune"]["sector"].LongOr(0));
            server.Post(player, "/gamble/wheel/reward");
        }
        return sectors;
    };
    // The seed belongs to the whole program, so it is put back at the end for the tests that run
    // after this one. The checks between are of the kind that let the test go on when they fail,
    // and so the last line is still reached.
    const std::uint64_t before = Random::Seed();
    const auto first = spins(5);
    EXPECT_EQ(spins(5), first) << "whatever the moment of each spin";
    // Twelve spins over eight sectors allow 8^12, some 69 billion, sequences, so two seeds
    // agreeing by accident is no practical concern.
    EXPECT_NE(spins(6), first);
    Random::SetSeed(before);
}

TEST(Wheel, EveryKindOfPrizeIsCreditedOnce)
{
    const struct {
        const char* why;
        const char* sector;
        const char* member;
    } cases[] = {
        {"a consumable adds its amount", R"({"type": "consumable", "consumable": {"id": 3, "amount": 2}})",
         "Consumables"},
        {"a pattern is rented by the current unit", R"({"type": "cam", "camouflage": {"id": 3, "lifetime": 86400}})",
         "Tanks"},
        {"a weapon is rented by the current unit", R"({"type": "decal", "decal": {"id": 4, "lifetime": 7200}})",
         "Tanks"},
    };
    for (const auto& [why, sector, member] : cases) {
        Value options = *Json::Parse(R"({"server": {"wheel": {"secondsBetweenSpins": 0}},
            "options": {"WheelOfFortune": {"attempts": 3, "sectors": []}}})");
        // The table gives only what differs between prizes; the number, the chance and the colour
        // that every sector needs are added here.
        Value entry = *Json::Parse(sector);
        entry.Set("sector", 1);
        entry.Set("chance", 1);
        entry.Set("backColor", "green");
        options.At("options").At("WheelOfFortune").At("sectors").Add(entry);
        TestBackend server(Json::Write(options));
        const TestBackend::Player player = server.NewPlayer();
        server.Post(player, "/player/save", {{"lastTimestamp", 0}});
        server.Post(player, "/gamble/wheel/roll");

        const Value changes = server.Post(player, "/gamble/wheel/reward")["profileChanges"];
        ASSERT_TRUE(changes.Has(member)) << why;
        // Compared as a `string_view`, since `==` on two `const char*` would compare addresses,
        // not text.
        if (std::string_view(member) == "Consumables") {
            EXPECT_EQ(changes["Consumables"]["3"]["count"], 2) << why;
        } else {
            const Value& unit = changes["Tanks"]["1"];
            // The unit tells which prize it got: one owned pattern means the pattern, and
            // otherwise the newest decal is looked at. It is taken from the end of the list
            // because the unit can own a decal before the prize.
            const bool isPattern = unit["ownedCamouflages"].Count() == 1;
            const Value& rent =
                isPattern ? unit["ownedCamouflages"][0] : unit["ownedDecals"][unit["ownedDecals"].Count() - 1];
            EXPECT_EQ(rent["id"], isPattern ? 3 : 4) << why;
        }
        EXPECT_FALSE(server.Post(player, "/gamble/wheel/reward")["profileChanges"].Has(member)) << why << ": a repeat";
    }
}
