#include "backend/game_server/Database.h"
#include "backend/game_server/WeeklyScores.h"
#include "engine/value/Json.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace engine;

namespace {

constexpr const char* OPTIONS = R"({"options": {"Maps": [{"mapId": 801, "fuelRequired": 1}]}})";

/// A battle whose final report gives the player `kills` × 10 experience.
void Fight(TestBackend& server, const TestBackend::Player& player, int kills)
{
    const Value start =
        ValueDictionary{{"mapId", 801}, {"fuel", 1}, {"mode", 1}, {"tank", ValueDictionary{{"tankId", 1}}}};
    const int64_t battle = server.Post(player, "/battle/start", {{"json", Json::Write(start)}})["battleId"].LongOr(0);
    WebForm events{{"battleId", battle}};
    for (int kill = 0; kill < kills; ++kill)
        events.Add("events[]",
                   Json::Write(ValueDictionary{{"path", "/battle/kill"}, {"eventId", kill}, {"experience", 10}}));
    events.Add("events[]", Json::Write(ValueDictionary{{"path", "/battle/end"}, {"eventId", kills}}));
    server.Post(player, "/battle/events", events);
}

Value Board(TestBackend& server, const TestBackend::Player& player, const char* time)
{
    const Value answer =
        server.Post(player, "/statistics/setScore", WebForm().Add("nickName", "Cheater").Add("score", 999999));
    return answer["stats"][time]["world"]["leaderBoard"];
}

} // namespace

TEST(Scores, BoardsRankByTheExperienceTheServerHoldsNotByTheForm)
{
    TestBackend server(OPTIONS);
    const auto ann = server.NewPlayer();
    const auto bob = server.NewPlayer();
    const auto cid = server.NewPlayer();
    Fight(server, bob, 1);
    Fight(server, cid, 3);

    for (const char* time : {"allTime", "week"}) {
        const Value board = Board(server, ann, time);
        ASSERT_EQ(board.Count(), 3) << time;
        const struct {
            const TestBackend::Player& who;
            int place;
        } expected[] = {{cid, 1}, {bob, 2}, {ann, 3}};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(board.Items()[row]["id"], expected[row].who.id) << time << " row " << row;
            EXPECT_EQ(board.Items()[row]["place"], expected[row].place) << time;
            EXPECT_EQ(board.Items()[row]["countryCode"], "xx");
        }
        EXPECT_NE(board.Items()[2]["nickName"], "Cheater");
        EXPECT_LT(board.Items()[2]["score"].IntOr(0), 999999);
    }
    const Value answer = server.Post(ann, "/statistics/setScore", WebForm().Add("nickName", "x").Add("score", 1));
    // Before anybody holds a clan, the clans board lists the seeded ones, so that a player can apply to them.
    for (const char* time : {"allTime", "week"}) {
        const Value clans = answer["stats"][time]["clans"]["leaderBoard"];
        ASSERT_EQ(clans.Count(), 3) << time;
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(clans.Items()[row]["id"], row + 1) << time;
            EXPECT_EQ(clans.Items()[row]["place"], row + 1) << time;
            EXPECT_EQ(clans.Items()[row]["score"], 0) << time;
            EXPECT_EQ(clans.Items()[row]["membersCount"], 0) << time;
        }
        EXPECT_EQ(clans.Items()[0]["name"], "Iron Ravens");
    }
    EXPECT_TRUE(answer["profileChanges"].Has("Gold"));
    EXPECT_TRUE(answer["profileChanges"].Has("Silver"));
}

TEST(Scores, AServerWithoutClansSendsNoClansBoard)
{
    TestBackend server(R"({"server": {"clans": []}})");
    const auto ann = server.NewPlayer();
    const Value stats =
        server.Post(ann, "/statistics/setScore", WebForm().Add("nickName", "x").Add("score", 1))["stats"];
    EXPECT_TRUE(stats["allTime"].Has("world"));
    EXPECT_FALSE(stats["allTime"].Has("clans"));
    EXPECT_FALSE(stats["week"].Has("clans"));
}

TEST(Scores, APlayerBelowTheBestHundredGetsHisRowWithItsTruePlace)
{
    TestBackend server(OPTIONS);
    const auto last = server.NewPlayer();
    server.Post(last, "/statistics/setScore");
    {
        backend::Database db(server.DatabaseFile());
        for (int other = 0; other < 105; ++other) {
            const int64_t id = db.Insert("INSERT INTO players (created) VALUES (0)");
            db.Run("INSERT INTO ranked_players VALUES (?, 'Other', ?, 0, NULL, '', 0)", id, 1000 + other);
        }
    }
    const Value board = Board(server, last, "allTime");
    ASSERT_EQ(board.Count(), 101);
    EXPECT_EQ(board.Items()[100]["id"], last.id);
    EXPECT_EQ(board.Items()[100]["place"], 106);
    EXPECT_EQ(board.Items()[0]["score"], 1104);
}

TEST(Scores, ThePlayersBoardTheFriendsListAndTheChatAgreeWhenAPlayerWasLastSeen)
{
    TestBackend server(R"({"options": {"Maps": [{"mapId": 801, "fuelRequired": 1}], "Chat": {"minAccessLevel": 0}},
                           "server": {"newProfile": {"EULA": true}}})");
    const auto ann = server.NewPlayer();
    const auto bob = server.NewPlayer();
    Fight(server, bob, 1);
    server.Post(bob, "/chat/setMessage", WebForm().Add("room", "country").Add("message", "hi"));
    server.Post(bob, "/player/addFriend", WebForm().Add("playerId", ann.id));
    server.Post(ann, "/player/acceptFriend", WebForm().Add("playerId", bob.id));
    // Bob went quiet ten minutes ago: every list that shows him must call him offline alike.
    const int64_t seen = TestBackend::UnixNow() - 600;
    backend::Database(server.DatabaseFile()).Run("UPDATE last_requests SET time = ? WHERE player = ?", seen, bob.id);

    const auto bobIn = [&](const Value& list) {
        for (const Value& row : list.Items()) {
            if (row["id"] == bob.id)
                return row["lastActiveTime"];
        }
        return Value();
    };
    for (const char* time : {"allTime", "week"})
        EXPECT_EQ(bobIn(Board(server, ann, time)), seen) << time;
    EXPECT_EQ(bobIn(server.Post(ann, "/statistics/friends")["stats"]), seen);
    EXPECT_EQ(bobIn(server.Post(ann, "/chat/getMessages")["messages"]["country"]["messages"]), seen);
}

TEST(Scores, EveryListShowsAMemberWithHisClanAndAPlayerOfNoneWithout)
{
    TestBackend server(R"({"options": {"Chat": {"minAccessLevel": 0}, "ClanSettings": {"maxMembers": 1}},
                           "server": {"newProfile": {"EULA": true, "Experience": 5000}, "startingClan": 2}})");
    const auto bob = server.NewPlayer();
    const auto ann = server.NewPlayer();
    server.Post(bob, "/chat/setMessage", WebForm().Add("room", "country").Add("message", "hi"));
    server.Post(bob, "/player/addFriend", WebForm().Add("playerId", ann.id));
    server.Post(ann, "/player/acceptFriend", WebForm().Add("playerId", bob.id));

    const auto in = [](const Value& list, int64_t id) {
        for (const Value& row : list.Items()) {
            if (row["id"] == id)
                return row;
        }
        return Value();
    };
    const Value lists[] = {Board(server, ann, "allTime"), Board(server, ann, "week"),
                           server.Post(ann, "/statistics/friends")["stats"]};
    for (const Value& list : lists) {
        const Value shown = in(list, bob.id);
        EXPECT_EQ(shown["clan"]["id"], 2) << Json::Write(list);
        EXPECT_EQ(shown["clan"]["name"], "Marsh Wolves");
        EXPECT_EQ(shown["clan"]["membersCount"], 1);
        EXPECT_EQ(shown["nickName"], "Soldier" + std::to_string(bob.id));
        EXPECT_FALSE(in(list, ann.id).Has("clan")) << "the clan was full when she came";
    }
    EXPECT_EQ(in(server.Post(ann, "/chat/getMessages")["messages"]["country"]["messages"], bob.id)["clan"]["id"], 2);
    EXPECT_EQ(in(Board(server, ann, "allTime"), ann.id)["score"], 5000);
    EXPECT_EQ(in(Board(server, ann, "week"), ann.id)["score"], 0) << "the week's score, not her experience";
}

TEST(Scores, AWeeksPlacesArePaidOnceAndToldInOneWholeProfile)
{
    TestBackend server(R"({"options": {"TournamentAwards": {"world": [
        {"place": 1, "name": "World", "price": {"currency": "gold", "value": 300}},
        {"place": "broken", "name": "World"},
        {"place": 10, "name": "World", "price": {"currency": "silver", "value": 500}}]}}})");
    const auto winner = server.NewPlayer();
    const auto runnerUp = server.NewPlayer();
    const auto idle = server.NewPlayer();
    const auto gold = [&](const TestBackend::Player& player) {
        return server
            .Post(player, "/player/save",
                  WebForm().Add("data", "{}").Add("timestamp", 1).Add("lastTimestamp", 0))["profile"]["data"]["Gold"]
            .IntOr(0);
    };
    const int before = gold(winner);
    gold(runnerUp);
    gold(idle);
    {
        const int64_t lastWeek = backend::WeekStart(TestBackend::UnixNow()) - backend::WEEK;
        backend::Database db(server.DatabaseFile());
        db.Run("INSERT INTO weekly_scores VALUES (?, ?, 50)", lastWeek, winner.id);
        db.Run("INSERT INTO weekly_scores VALUES (?, ?, 10)", lastWeek, runnerUp.id);
        // The week is over for everyone who has not asked since it started.
        db.Run("UPDATE profiles SET notes = json_remove(notes, '$.weeksSettledUntil')");
    }

    const Value paid = server.Post(winner, "/statistics/setScore");
    ASSERT_TRUE(paid.Has("profile")) << "the awards come in a whole profile";
    EXPECT_EQ(paid["profile"]["data"]["Gold"], before + 300);
    EXPECT_EQ(paid["profile"]["data"]["weeklyAwards"]["world"].Items().at(0)["place"], 1);

    const Value next = server.Post(winner, "/statistics/setScore");
    EXPECT_EQ(gold(winner), before + 300) << "each week pays once";
    EXPECT_FALSE(next.Has("profile") && next["profile"]["data"]["weeklyAwards"].Has("world"));

    const Value second = server.Post(runnerUp, "/statistics/setScore");
    EXPECT_EQ(second["profile"]["data"]["weeklyAwards"]["world"].Items().at(0)["price"]["value"], 500)
        << "place 2 takes the first award whose place is at least 2; the broken one is passed over";
    EXPECT_FALSE(server.Post(idle, "/statistics/setScore").Has("profile")) << "no experience, no award";
}

TEST(Scores, TheTournamentEndsNextMondayAtMidnight)
{
    TestBackend server;
    const auto player = server.NewPlayer();
    const int64_t end = server.Post(player, "/tournament/info")["endTime"].LongOr(0);
    const int64_t now = TestBackend::UnixNow();
    EXPECT_GT(end, now);
    EXPECT_LE(end, now + backend::WEEK);
    EXPECT_EQ(backend::WeekStart(end), end);
    EXPECT_EQ(end % (24 * 60 * 60), 0);
    std::time_t at = end;
    EXPECT_EQ(std::gmtime(&at)->tm_wday, 1) << "Monday";
    EXPECT_EQ(
        server.Post("/options/load", WebForm().Add("device", "scores-test"))["options"]["TournamentAwards"]["endTime"],
        end);
}
