/*
 * Posts a client's reward claims to a backend built afresh for each case and checks the status and
 * the profile changes in its answers. The JSON document given to a backend sets the new player's
 * balances and the rewards, so a currency that begins at 0 shows the reward alone. The player
 * first posts a save and then claims. A refused claim has to lack status 1, and where the currency
 * is checked as well, it must be absent from the changes.
 */
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "engine/web/WebRequest.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The three silver amounts of day 1 differ, so the sum paid tells which one was chosen: 500 plain,
// 1000 for a VIP, 1500 after an advert. Day 2 pays gold, so the mere presence of Gold in an answer
// tells the second day from the first.
constexpr const char* CALENDAR = R"({"server": {"newProfile": {"Gold": 0, "Silver": 0, "VipExpiration": 0}},
    "options": {"DailyBattleBonus": {"days": [
      {"day": 1, "backColor": "silver", "type": "money", "money": {"value": 500, "currency": "silver"},
       "vipMoney": {"value": 1000, "currency": "silver"}, "adsMoney": {"value": 1500, "currency": "silver"}},
      {"day": 2, "backColor": "gold", "type": "money", "money": {"value": 10, "currency": "gold"}}]}}})";

/// A new player whose calendar stands at day 1, available.
struct BonusTaker {
    BonusTaker() { server.Post(player, "/player/save", {{"lastTimestamp", 0}}); }

    Value Take(WebForm form) { return server.Post(player, "/player/getDailyBattleBonus", form); }

    // Has to stand before player, whose initialiser calls it: members are initialised in the order
    // of their declaration, and both before the constructor's body posts the save.
    TestBackend server{CALENDAR};
    TestBackend::Player player = server.NewPlayer();
};

} // namespace

TEST(DailyBattleBonus, ANewPlayerTakesDayOneOnceAndOnlyForHimself)
{
    BonusTaker taker;
    EXPECT_NE(taker.Take({{"playerId", taker.player.id + 1}})["status"], 1) << "someone else's id";

    // The refused claim above must not have used up the day, or this one would fail.
    const Value taken = taker.Take({{"playerId", taker.player.id}});
    ASSERT_EQ(taken["status"], 1);
    EXPECT_EQ(taken["profileChanges"]["Silver"], 500);
    EXPECT_EQ(taken["profileChanges"]["DailyBattleBonus"]["isAvailable"], false);

    const Value again = taker.Take({{"playerId", taker.player.id}});
    EXPECT_NE(again["status"], 1) << "one take a day";
    EXPECT_FALSE(again["profileChanges"].Has("Silver"));
}

TEST(DailyBattleBonus, TheAdvertAmountNeedsAnAdvertReportedFinished)
{
    BonusTaker taker;
    const WebForm afterAdvert{{"playerId", taker.player.id}, {"isAdsWatched", 1}};
    EXPECT_NE(taker.Take(afterAdvert)["status"], 1) << "no advert was watched";

    const WebForm screen{{"screen", "dailyBattleBonus"}};
    EXPECT_EQ(taker.server.Post(taker.player, "/ads/watching/finished", screen)["error"], 1000) << "none was shown";
    taker.server.AdvertWatched(taker.player, "dailyBattleBonus");
    ASSERT_EQ(taker.server.Post(taker.player, "/ads/watching/finished", screen)["status"], 1);
    EXPECT_EQ(taker.server.Post(taker.player, "/ads/watching/canceled", screen)["status"], 1);
    EXPECT_NE(taker.Take(afterAdvert)["status"], 1) << "a closed advert forgets the finished one";

    // The advert has to be shown and reported again, since the cancelled report took the first one
    // back. Only then does the claim pay 1500 instead of the plain 500.
    taker.server.AdvertWatched(taker.player, "dailyBattleBonus");
    taker.server.Post(taker.player, "/ads/watching/finished", screen);
    const Value taken = taker.Take(afterAdvert);
    ASSERT_EQ(taken["status"], 1);
    EXPECT_EQ(taken["profileChanges"]["Silver"], 1500);
}

TEST(DailyBattleBonus, TheNextDayOffersTheNextDayUnlessTheServerFixesTheDay)
{
    const struct {
        const char* why;
        const char* patch;
        bool takesAgain;
    } cases[] = {
        {"a player's calendar moves on at midnight", "{}", true},
        {"a fixed day stays taken", R"({"server": {"dailyBattleBonus": {"fixedDay": true}}})", false},
    };
    for (const auto& [why, patch, takesAgain] : cases) {
        BonusTaker taker;
        taker.server.Server().PatchDocument(Json::Parse(patch).value());
        ASSERT_EQ(taker.Take({{"playerId", taker.player.id}})["status"], 1) << why;

        // The length is 86400 seconds, so whatever the hour at which the test runs, one midnight
        // falls within it.
        Time::SetNextFrameLength(24 * 60 * 60);
        Fetch(WebRequest::Get(taker.server.Url("/")));
        const Value tomorrow = taker.Take({{"playerId", taker.player.id}});
        EXPECT_EQ(tomorrow["status"] == 1, takesAgain) << why;
        EXPECT_EQ(tomorrow["profileChanges"].Has("Gold"), takesAgain) << why << ": day 2 pays gold";
    }
}

TEST(LevelUpAward, PaysTheNextOwedLevelAsThePopupShowsIt)
{
    // 3600 points are level 6.
    TestBackend server(
        R"({"server": {"newProfile": {"Gold": 0, "Silver": 0, "Fuel": 2, "Experience": 3600, "LastLevelUpAward": 4}},
        "options": {"GameData": {"levelUpAwardCoeffSilver": 500, "levelUpAwardCoeffGold": 1.1}}})");
    const TestBackend::Player player = server.NewPlayer();
    server.Post(player, "/player/save", {{"lastTimestamp", 0}});

    // Level 4 was the last one paid, so level 5 is owed next: 5 × 500 is 2500 silver, and 5 × 1.1
    // is 5.5 gold, paid as 6. One request pays one level, although level 6 is owed too.
    const Value first = server.Post(player, "/player/getLevelUpAward")["profileChanges"];
    EXPECT_EQ(first["Silver"], 2500);
    EXPECT_EQ(first["Gold"], 6) << "5 × 1.1 rounds up";
    EXPECT_EQ(first["LastLevelUpAward"], 5);
    EXPECT_DOUBLE_EQ(first["Fuel"].DoubleOr(0), 10) << "a full tank";

    const Value second = server.Post(player, "/player/getLevelUpAward")["profileChanges"];
    EXPECT_EQ(second["LastLevelUpAward"], 6);
    const Value third = server.Post(player, "/player/getLevelUpAward");
    EXPECT_NE(third["status"], 1) << "level 7 is not reached";
    EXPECT_FALSE(third["profileChanges"].Has("Gold"));
}

TEST(LevelUpAward, TheNewbieKitsGoldIsPaidOnce)
{
    TestBackend server(
        R"({"server": {"newProfile": {"Gold": 0, "GoldKitAwardIsObtained": false, "GoldKitAwardVal": 100}}})");
    const TestBackend::Player player = server.NewPlayer();
    server.Post(player, "/player/save", {{"lastTimestamp", 0}});

    EXPECT_EQ(server.Post(player, "/player/getNewbieGoldKitReward")["profileChanges"]["Gold"], 100);
    const Value again = server.Post(player, "/player/getNewbieGoldKitReward");
    EXPECT_NE(again["status"], 1);
    EXPECT_FALSE(again["profileChanges"].Has("Gold"));
}
