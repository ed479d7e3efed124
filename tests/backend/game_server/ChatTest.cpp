/*
 * Plays several players against a backend through its web requests and checks how common, clan and
 * friends' lines are stored, shown, limited and refused. Most cases use one fixture with three
 * players and a clan that holds two. Some cases write rows through a database connection of their
 * own, to build a long history or to act as another program. Cases about kept pages compare a
 * running server's answer with the one it gives after Stop and Start, which must be equal. Cases
 * that depend on time move the clock by hand.
 */
#include "backend/game_server/Database.h"
#include "engine/value/Json.h"
#include "support/Frames.h"
#include "support/TestBackend.h"
#include "support/UtcClockAt.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>

using namespace engine;

namespace {

/// Two players of level 5 or more, one of them moderator, and a full clan of two.
struct Chat : testing::Test {
    // The answer to a post already carries the messages of the common rooms, so a test can read
    // the room from it without asking again.
    Value Send(const TestBackend::Player& from, std::string text, std::string room = "country")
    {
        return backend.Post(from, "/chat/setMessage", WebForm().Add("room", room).Add("message", text));
    }
    // Returns a reference into the answer, so it lasts no longer than the answer does. A temporary
    // answer lives to the end of the full expression; callers that keep the result longer copy it
    // into a Value.
    static const Value& Country(const Value& answer) { return answer["messages"]["country"]["messages"]; }

    // Experience of 5000 lifts each player above the chat's level. With room for two members, the
    // three players are enough to test a full clan.
    TestBackend backend{R"({"server": {"newProfile": {"Experience": 5000, "EULA": true}, "moderators": [1],
                                       "clans": [{"id": 7, "name": "Pond", "slogan": "", "image": "clan_pond"}]},
                            "options": {"ClanSettings": {"maxMembers": 2}}})"};
    // Has to be the first player made, because the document above names player 1 as the moderator.
    TestBackend::Player moderator = backend.NewPlayer();
    TestBackend::Player ann = backend.NewPlayer();
    TestBackend::Player bob = backend.NewPlayer();
};

/// Makes each change in turn, the first of which changes nothing, after a page was asked twice, so that the server
/// keeps it whole; the page that it shows then must be the one that a new service over the same store shows, and must
/// differ from the one before by every change but the first.
void ExpectKeptPagesAsNew(TestBackend& backend, const std::function<std::string()>& page,
                          std::span<const std::function<void()>> changes)
{
    std::string before = page();
    for (const auto& change : changes) {
        page();
        page();
        change();
        const std::string kept = page();
        // A restart drops what the service held in memory, while the store stays as it was. The
        // page asked next is therefore built from the store alone, and a kept page that missed the
        // change would differ from it.
        backend.Server().Stop();
        backend.Server().Start();
        EXPECT_EQ(kept, page());
        // The loop takes each change by reference so that its address can mark the first one. For
        // the first the left side is true, so kept must equal before; for the others it is false,
        // so kept must differ. Without this check a change that never touched the page would pass
        // unnoticed.
        EXPECT_NE(&change == &changes[0], kept != before) << kept;
        before = kept;
    }
}

} // namespace

TEST_F(Chat, AMessageReachesEveryPlayerOnceAboveTheLastIdAsked)
{
    const Value sent = Send(ann, "hi");
    ASSERT_EQ(Country(sent).Count(), 1) << sent.ToString();
    EXPECT_EQ(Country(sent)[0]["message"], "hi");
    EXPECT_EQ(Country(sent)[0]["id"], ann.id);
    const int64_t id = Country(sent)[0]["messageId"].LongOr(0);

    EXPECT_EQ(Country(backend.Post(bob, "/chat/getMessages"))[0]["messageId"], id);
    // Asking with the id of the only line leaves nothing above it, so the room comes back empty.
    EXPECT_EQ(Country(backend.Post(bob, "/chat/getMessages", WebForm().Add("country", id))).Count(), 0);
    // The clan's and the friends' fields name no common room.
    EXPECT_EQ(Country(backend.Post(bob, "/chat/getMessages", WebForm().Add("clan", id))).Count(), 1);
}

TEST_F(Chat, ALineShowsItsAuthorAsHisLastRequestLeftHim)
{
    Send(ann, "hi");
    backend.Post(ann, "/player/changeNickName", WebForm().Add("nick", "Annie"));
    backend.Post(ann, "/player/addClanRequest", WebForm().Add("clanId", 7));
    // The line was written before the new name and the clan, yet both must show: the author's
    // details belong to the time of reading, not to that of writing.
    const Value line = Country(backend.Post(bob, "/chat/getMessages"))[0];
    EXPECT_EQ(line["nickName"], "Annie");
    EXPECT_EQ(line["score"], 5000);
    EXPECT_EQ(line["isVip"], false);
    EXPECT_EQ(line["clan"]["name"], "Pond");
    // Ann is the clan's only member, so its score equals her own 5000.
    EXPECT_EQ(line["clan"]["score"], 5000) << "the experience of its members";
    EXPECT_EQ(line["clan"]["membersCount"], 1);
}

TEST_F(Chat, AServerThatKeptARoomsLinesShowsThemAsANewOneWould)
{
    // The clock counts in milliseconds and UnixNow in seconds, hence the factor of 1000 here and
    // at each move.
    const UtcClockAt clock(TestBackend::UnixNow() * 1000);
    Send(ann, "hi");
    Send(moderator, "hello");
    const auto page = [&] { return Json::Write(Country(backend.Post(bob, "/chat/getMessages"))); };
    const std::function<void()> changes[] = {
        [] {},
        [&] { backend.Post(ann, "/player/changeNickName", WebForm().Add("nick", "Annie")); },
        [&] {
            // Nobody writes or renames here: ann only polls a minute later. The page must change
            // all the same, so a kept page may not rely on new lines and new names alone.
            clock.MoveTo((TestBackend::UnixNow() + 60) * 1000);
            backend.Post(ann, "/chat/getMessages");
        },
        [&] { backend.Post(ann, "/player/addClanRequest", WebForm().Add("clanId", 7)); },
        [&] { backend.Post(moderator, "/player/changeNickName", WebForm().Add("nick", "Warden")); },
        // Another program's commit, which this server's connection does not hear.
        [&] {
            // The row changes in the store without any request to the server. A server that
            // refreshed its page only on its own writes would go on showing "Warden".
            backend::Database(backend.DatabaseFile())
                .Run("UPDATE ranked_players SET nick = 'Keeper' WHERE player = ?", moderator.id);
        },
    };
    ExpectKeptPagesAsNew(backend, page, changes);
}

TEST(ChatOfVips, ALineShowsItsAuthorNoLongerVipFromTheSecondThatHisVipEnds)
{
    const int64_t start = TestBackend::UnixNow();
    const UtcClockAt clock(start * 1000);
    // The format call turns doubled braces into single ones, so the lone pair is the only place
    // filled, with an expiry 60 seconds after the start.
    TestBackend backend{fmt::format(R"({{"server": {{"newProfile": {{"Experience": 5000, "EULA": true,
                                                                     "VipExpiration": {}}}}}}})",
                                    start + 60)};
    const TestBackend::Player ann = backend.NewPlayer();
    const TestBackend::Player bob = backend.NewPlayer();
    backend.Post(ann, "/chat/setMessage", WebForm().Add("room", "country").Add("message", "hi"));
    const auto line = [&] { return backend.Post(bob, "/chat/getMessages")["messages"]["country"]["messages"][0]; };
    EXPECT_EQ(line()["isVip"], true);
    // At second 59 the author is still a VIP; at second 60, the expiry itself, he no longer is. No
    // request of his comes between the two, so the passing of time alone must change the line,
    // even on a page already shown.
    for (const int64_t second : {59, 60}) {
        clock.MoveTo((start + second) * 1000);
        EXPECT_EQ(line()["isVip"], second < 60) << second;
    }
}

TEST(ChatOfClans, AServerThatKeptAClansLinesShowsThemAsANewOneWould)
{
    TestBackend backend{R"({"server": {"newProfile": {"Experience": 5000, "EULA": true},
                                       "clans": [{"id": 7, "name": "Pond", "slogan": "", "image": "clan_pond"},
                                                 {"id": 8, "name": "Mill", "slogan": "", "image": "clan_mill"}]},
                            "options": {"ClanSettings": {"maxMembers": 2},
                                        "Maps": [{"mapId": 801, "fuelRequired": 1}]}})"};
    const TestBackend::Player ann = backend.NewPlayer();
    const TestBackend::Player bob = backend.NewPlayer();
    const TestBackend::Player cid = backend.NewPlayer();
    // An empty clan takes its first applicant at once, so ann and cid become members by applying.
    // Bob, who applies to a clan that has a member, only leaves a request.
    const auto apply = [&](const TestBackend::Player& who, int clan) {
        backend.Post(who, "/player/addClanRequest", WebForm().Add("clanId", clan));
    };
    apply(ann, 7);
    apply(cid, 8);
    backend.Post(ann, "/chat/setClanMessage", WebForm().Add("room", "clan").Add("message", "hi"));
    // Takes only the messages of the answer. The open requests stand beside them and would
    // otherwise make the page differ for a reason that has nothing to do with the lines.
    const auto page = [&] { return Json::Write(backend.Post(ann, "/chat/getClanMessages")["messages"]); };
    const std::function<void()> changes[] = {
        [] {},
        // Another clan's member moves it ahead of this one.
        [&] {
            // Both clans start level, with one member of 5000 experience each. The kill's 10
            // experience puts clan 8 ahead, so the lines of clan 7 must change although nobody in
            // it did anything.
            const Value start =
                ValueDictionary{{"mapId", 801}, {"fuel", 1}, {"mode", 1}, {"tank", ValueDictionary{{"tankId", 1}}}};
            const int64_t battle =
                backend.Post(cid, "/battle/start", {{"json", Json::Write(start)}})["battleId"].LongOr(0);
            // Both events go under the same repeated key, numbered from 0 in the order in which
            // they happened: the kill first, then the battle's end.
            WebForm events{{"battleId", battle}};
            events.Add("events[]",
                       Json::Write(ValueDictionary{{"path", "/battle/kill"}, {"eventId", 0}, {"experience", 10}}));
            events.Add("events[]", Json::Write(ValueDictionary{{"path", "/battle/end"}, {"eventId", 1}}));
            backend.Post(cid, "/battle/events", events);
        },
        [&] {
            apply(bob, 7);
            // The request's id is known only to the server, so ann reads it from her clan's room
            // before she approves it. The second member then changes what the lines say of the
            // clan.
            const int64_t request = backend.Post(ann, "/chat/getClanMessages")["requests"][0]["requestId"].LongOr(0);
            backend.Post(ann, "/player/approveClanRequest", WebForm().Add("requestId", request));
        },
    };
    ExpectKeptPagesAsNew(backend, page, changes);
}

TEST_F(Chat, ABlacklistReachesBackPastThePagesThatTheServerKeeps)
{
    {
        // The inner block closes this connection before the server is asked for the room.
        backend::Database db(backend.DatabaseFile());
        for (int line = 0; line < 350; ++line)
            db.Run("INSERT INTO chat_messages (room, clan, receiver, sender, text, created, moderator) "
                   "VALUES ('country', 0, 0, ?, ?, 0, 0)",
                   line < 150 ? ann.id : bob.id, fmt::format("line {}", line));
    }
    EXPECT_EQ(Country(backend.Post(moderator, "/chat/getMessages"))[0]["message"], "line 250");
    backend.Post(moderator, "/chat/blacklist/add", WebForm().Add("playerId", bob.id));
    // With bob left out, the last 100 lines are ann's 50 to 149. To find them the server has to
    // pass over 200 hidden lines; one that merely filtered its latest page would answer with
    // nothing.
    const Value room = Country(backend.Post(moderator, "/chat/getMessages"));
    ASSERT_EQ(room.Count(), 100);
    EXPECT_EQ(room[0]["message"], "line 50");
    EXPECT_EQ(room[99]["message"], "line 149");
}

TEST_F(Chat, ARoomKeepsOnlyItsLastLines)
{
    {
        backend::Database db(backend.DatabaseFile());
        for (int line = 0; line < 1200; ++line)
            db.Run("INSERT INTO chat_messages (room, clan, receiver, sender, text, created, moderator) "
                   "VALUES ('country', 0, 0, ?, 'old', 0, 0)",
                   bob.id);
    }
    // The new line makes 1201. The post cuts the room down to 1000 in the store, while the answer
    // shows the last 100, with the newest at the end.
    const Value room = Country(Send(ann, "new"));
    ASSERT_EQ(room.Count(), 100);
    EXPECT_EQ(room[99]["message"], "new");
    EXPECT_EQ(backend::Database(backend.DatabaseFile()).Row("SELECT COUNT(*) FROM chat_messages")->Int(0), 1000);
}

TEST_F(Chat, ARoomThatTheServerHasCountedKeepsItsLastLinesAsANewServerWould)
{
    const int64_t start = TestBackend::UnixNow();
    const UtcClockAt clock(start * 1000);
    // Ann has to be in a clan to write the clan's lines that are mixed in below.
    backend.Post(ann, "/player/addClanRequest", WebForm().Add("clanId", 7));
    {
        backend::Database db(backend.DatabaseFile());
        for (int line = 0; line < 998; ++line)
            db.Run("INSERT INTO chat_messages (room, clan, receiver, sender, text, created, moderator) "
                   "VALUES ('country', 0, 0, ?, ?, 0, 0)",
                   bob.id, fmt::format("old {}", line));
    }
    // Opens a new connection for each count, so it reads what has been committed to the store and
    // not what the server believes the room to hold.
    const auto lines = [&] {
        return backend::Database(backend.DatabaseFile())
            .Count("SELECT COUNT(*) FROM chat_messages WHERE room = 'country' AND clan = 0");
    };
    std::string shown;
    for (int post = 0; post < 5; ++post) {
        clock.MoveTo((start + 11 * post) * 1000);
        // Overwritten by each post, so after the loop it holds the page as the last post's answer
        // showed it. The later polls, before and after the restart, must give the same text.
        shown = Json::Write(Country(Send(ann, fmt::format("line {}", post))));
        // Lines elsewhere are no lines of the room.
        backend.Post(ann, "/chat/setClanMessage", WebForm().Add("room", "clan").Add("message", "hi"));
        // The room begins with 998 lines: post 0 makes 999, post 1 makes 1000, and posts 2 to 4
        // must each push out one old line. Counting the clan's lines as the room's would cut it
        // too early.
        EXPECT_EQ(lines(), std::min(999 + post, 1000)) << post;
    }
    EXPECT_EQ(Json::Write(Country(backend.Post(ann, "/chat/getMessages"))), shown);
    backend.Server().Stop();
    backend.Server().Start();
    EXPECT_EQ(Json::Write(Country(backend.Post(ann, "/chat/getMessages"))), shown);
    // 998 old lines and 5 new ones make 1003, three too many. Lines "old 0" to "old 2" are gone,
    // so "old 3" is the oldest left.
    EXPECT_EQ(backend::Database(backend.DatabaseFile())
                  .Row("SELECT text FROM chat_messages WHERE room = 'country' ORDER BY id LIMIT 1")
                  ->Text(0),
              "old 3");
}

TEST_F(Chat, ARoomHoldsItsLastLinesAfterAFailedPostAndAnotherProgramsLine)
{
    const UtcClockAt clock(TestBackend::UnixNow() * 1000);
    {
        backend::Database db(backend.DatabaseFile());
        for (int line = 0; line < 998; ++line)
            db.Run("INSERT INTO chat_messages (room, clan, receiver, sender, text, created, moderator) "
                   "VALUES ('country', 0, 0, ?, ?, 0, 0)",
                   bob.id, fmt::format("old {}", line));
        // Another program's rule, checked only at the commit, that refuses the line "lost".
        db.RunScript("CREATE TABLE refused (player INTEGER REFERENCES players DEFERRABLE INITIALLY DEFERRED);"
                     "CREATE TRIGGER refuse_lost AFTER INSERT ON chat_messages WHEN NEW.text = 'lost' "
                     "BEGIN INSERT INTO refused VALUES (-1); END;");
    }
    const auto lines = [&] {
        return backend::Database(backend.DatabaseFile())
            .Count("SELECT COUNT(*) FROM chat_messages WHERE room = 'country' AND clan = 0");
    };
    // Makes 999 lines, one below the limit, so that a wrong count after the failed post would show
    // in the next one.
    Send(ann, "first");
    // The trigger stores -1, which is no player's id, but a deferred foreign key is checked only
    // at the commit. The insert itself therefore succeeds and the post fails after it, when a
    // server that counts lines too early has already counted this one.
    EXPECT_NE(Send(bob, "lost")["error"], Value());
    EXPECT_EQ(lines(), 999);
    // The lost line was never one of the room's: this one fills it.
    Send(ann, "again");
    // A server that had counted the lost line would take the room for one over the limit and drop
    // an old line, leaving 999.
    EXPECT_EQ(lines(), 1000);
    // Brings the room to 1001 lines without the server's part in it.
    backend::Database(backend.DatabaseFile())
        .Run("INSERT INTO chat_messages (room, clan, receiver, sender, text, created, moderator) "
             "VALUES ('country', 0, 0, ?, 'behind', 0, 0)",
             bob.id);
    // A server that dropped exactly one line for each of its own posts would stay at 1001. It has
    // to notice the foreign line and drop that surplus as well.
    for (const TestBackend::Player* from : {&moderator, &ann, &moderator})
        Send(*from, "next");
    EXPECT_EQ(lines(), 1000);
    const auto page = [&] { return Json::Write(Country(backend.Post(moderator, "/chat/getMessages"))); };
    const std::string shown = page();
    backend.Server().Stop();
    backend.Server().Start();
    EXPECT_EQ(page(), shown);
}

TEST_F(Chat, APrivateLineCostsTheSameHoweverManyTheFriendsHaveWritten)
{
    // Private lines are taken only between accepted friends, so the friendship comes first.
    backend.Post(ann, "/player/addFriend", WebForm().Add("playerId", bob.id));
    backend.Post(bob, "/player/acceptFriend", WebForm().Add("playerId", ann.id));
    const auto workOfALineAfter = [&](int oldLines) {
        {
            backend::Database db(backend.DatabaseFile());
            // One transaction holds all the inserts, so thousands of rows cost a single commit;
            // without the Commit below none of them would stay.
            backend::Transaction transaction(db);
            for (int line = 0; line < oldLines; ++line)
                db.Run("INSERT INTO chat_messages (room, clan, receiver, sender, text, created, moderator) "
                       "VALUES ('friend', 0, ?, ?, 'old', 0, 0)",
                       bob.id, ann.id);
            transaction.Commit();
        }
        // Work is read before and after, so the difference is the cost of this one post, without
        // that of the requests before it.
        const int64_t before = backend.Work(ann);
        backend.Post(ann, "/chat/setFriendMessage", WebForm().Add("playerId", bob.id).Add("message", "hi"));
        return static_cast<double>(backend.Work(ann) - before);
    };
    // The histories add up: the first post meets 500 old lines, the second 500 + 1 + 5000 = 5501.
    // A post that walked the history would do about eleven times the work there, far beyond the
    // tenth allowed below.
    const double amongFew = workOfALineAfter(500);
    const double amongMany = workOfALineAfter(5000);
    EXPECT_LT(amongMany, 1.1 * amongFew) << "neither his pause nor the answer walks the friends' history";
}

TEST_F(Chat, TheServerChecksEveryLimitItself)
{
    // Each refusal gives the same error 1000, so the error alone cannot tell which check acted.
    // The expected log text does, and so keeps a case from passing because some other check
    // refused it.
    const struct {
        const char* why;
        std::string text;
        std::string room;
        const char* check; ///< The reason that the server's log gives, which names the check that refused it.
    } refused[] = {
        {"empty", "", "country", "nothing visible"},
        {"124 letters", std::string(124, 'a'), "country", "124 letters, 123 at most"},
        {"75 two-byte letters are 150 bytes",
         [] {
             // The letter takes two bytes in UTF-8. 75 of them stay below the limit of 123 letters
             // but make 150 bytes, so only the byte limit of 148 can refuse the text.
             std::string text;
             for (int i = 0; i < 75; ++i)
                 text += "я";
             return text;
         }(),
         "country", "150 bytes, 148 at most"},
        {"no such room", "hi", "region", "no such common room"},
        {"the clan's room is not common", "hi", "clan", "no such common room"},
        {"a line of its own", "hi\r\n[Server] Payment 1 of gold_1 credited to 2", "country", "a control character"},
        {"a terminal's escape", "\x1b[2Jhi", "country", "a control character"},
        {"a NUL", std::string("hi\0there", 8), "country", "a control character"},
        {"not UTF-8", "hi \xC3(", "country", "no UTF-8"},
        {"nothing visible", "\u200B\uFEFF \u3164", "country", "nothing visible"},
        {"a turned direction", "hi \u202Eereht", "country", "a change of direction"},
    };
    for (const auto& [why, text, room, check] : refused) {
        // Made anew for each case, so that it holds this case's entries alone and the count of
        // exactly one is not disturbed by earlier refusals.
        const CapturedLog log;
        EXPECT_EQ(Send(ann, text, room)["error"], 1000) << why;
        const std::string told = fmt::format("[Server] /chat/setMessage refused (1000): {}", check);
        EXPECT_EQ(std::ranges::count(log.Entries(), told, &LogEntry::text), 1) << why << ": " << log.Text();
        // The refused text may hold a terminal's escape character; the log must not repeat it raw.
        EXPECT_EQ(log.Text().find('\x1b'), std::string::npos) << why;
    }
    // None of the refused texts may have been stored, whatever the answers said.
    EXPECT_EQ(Country(backend.Post(bob, "/chat/getMessages")).Count(), 0);

    // Leaves out the experience that the fixture gives, so its players stand below the chat's
    // level; the accepted agreement is kept, so that the level is what refuses them.
    TestBackend lowLevel{R"({"server": {"newProfile": {"EULA": true}}})"};
    const auto beginner = lowLevel.NewPlayer();
    const auto friendOfHis = lowLevel.NewPlayer();
    const CapturedLog log;
    EXPECT_EQ(
        lowLevel.Post(beginner, "/chat/setMessage", WebForm().Add("room", "country").Add("message", "hi"))["error"],
        1000);
    EXPECT_TRUE(log.Has("[Server] /chat/setMessage refused (1000): below the chat's level")) << log.Text();
    lowLevel.Post(beginner, "/player/addFriend", WebForm().Add("playerId", friendOfHis.id));
    lowLevel.Post(friendOfHis, "/player/acceptFriend", WebForm().Add("playerId", beginner.id));
    // The friendship was accepted just before, so a missing one cannot be the reason for this
    // refusal.
    EXPECT_EQ(lowLevel.Post(beginner, "/chat/setFriendMessage",
                            WebForm().Add("playerId", friendOfHis.id).Add("message", "hi"))["error"],
              1000)
        << "below the chat's level not even to a friend";
    // Conversations are keyed by the other player's id as text; the refused line must not have
    // reached the friend.
    EXPECT_EQ(
        lowLevel.Post(friendOfHis, "/chat/getFriendsMessages")["messages"][std::to_string(beginner.id)]["messages"]
            .Count(),
        0);
}

TEST_F(Chat, APlayerWhoWritesTooFastIsHeldBackForAWhileInEachRoom)
{
    // Five lines in quick succession are allowed, and the sixth is held back.
    for (int line = 0; line < 5; ++line)
        EXPECT_EQ(Send(ann, fmt::format("line {}", line))["ban"], 0) << line;
    const Value held = Send(ann, "one too many");
    EXPECT_GT(held["ban"].LongOr(0), 1'000'000'000) << "until when, as a ban is told";
    // The held line is not stored: the answer still carries the room, with the five lines from
    // before.
    EXPECT_EQ(Country(held).Count(), 5);
    EXPECT_EQ(Country(Send(bob, "my turn")).Count(), 6) << "nor is anyone else held back";
}

TEST_F(Chat, OnlyAModeratorBansAndABannedPlayerIsToldUntilWhen)
{
    EXPECT_EQ(backend.Post(ann, "/player/chatBan", WebForm().Add("playerId", bob.id))["error"], 1000);
    EXPECT_EQ(backend.Post(moderator, "/player/chatBan", WebForm().Add("playerId", moderator.id))["error"], 1000);
    backend.Post(moderator, "/player/chatBan", WebForm().Add("playerId", bob.id));

    const Value answer = Send(bob, "let me speak");
    // The ban comes back to the banned player in answer to his own post. His polls below report 0,
    // though he is still banned.
    EXPECT_GT(answer["ban"].LongOr(0), 3000);
    EXPECT_EQ(backend.Post(bob, "/chat/getMessages")["ban"], 0) << "or each poll would tell him again";
    EXPECT_EQ(Country(backend.Post(ann, "/chat/getMessages")).Count(), 0);
    // Asked by device and without a player, as the options are loaded: the privilege must already
    // tell the moderator from the others.
    EXPECT_EQ(backend.Post("/options/load", WebForm().Add("device", moderator.device))["playerPrivilege"], 1);
    EXPECT_EQ(backend.Post("/options/load", WebForm().Add("device", ann.device))["playerPrivilege"], 0);
    EXPECT_EQ(Country(Send(moderator, "order"))[0]["isModerator"], 1);
}

TEST_F(Chat, ABlacklistedAuthorNoLongerReachesThePlayer)
{
    Send(bob, "spam");
    backend.Post(ann, "/chat/blacklist/add", WebForm().Add("playerId", bob.id));
    // Bob's line was written before he was put on the list, so the list hides old lines too, and
    // only from the player who made it.
    EXPECT_EQ(Country(backend.Post(ann, "/chat/getMessages")).Count(), 0);
    EXPECT_EQ(Country(backend.Post(moderator, "/chat/getMessages")).Count(), 1);
    EXPECT_EQ(backend.Post(ann, "/chat/blacklist/add", WebForm().Add("playerId", ann.id))["error"], 1000);
}

TEST_F(Chat, FriendsWriteToEachOtherOnlyOnceAccepted)
{
    const auto write = [&](const auto& from, const auto& to, const char* text) {
        return backend.Post(from, "/chat/setFriendMessage", WebForm().Add("playerId", to.id).Add("message", text));
    };
    EXPECT_EQ(write(ann, bob, "hello?")["error"], 1000);
    backend.Post(ann, "/player/addFriend", WebForm().Add("playerId", bob.id));
    EXPECT_EQ(write(ann, bob, "hello?")["error"], 1000) << "asked, not yet accepted";
    EXPECT_EQ(backend.Post(bob, "/chat/getFriendsMessages")["requests"][0]["id"], ann.id);

    backend.Post(bob, "/player/acceptFriend", WebForm().Add("playerId", ann.id));
    write(ann, bob, "first");
    const Value answer = write(bob, ann, "second");
    // A reference into answer, which is a named value and so outlives it. Bob finds the
    // conversation under ann's id, and she finds it under his.
    const Value& conversation = answer["messages"][std::to_string(ann.id)]["messages"];
    ASSERT_EQ(conversation.Count(), 2) << answer.ToString();
    EXPECT_EQ(conversation[0]["message"], "second") << "newest first";
    EXPECT_EQ(conversation[1]["senderId"], ann.id);

    // Asks from the older line's id on, so of the two lines only the newer one comes back.
    const Value newer =
        backend.Post(ann, "/chat/getFriendsMessages",
                     WebForm().Add("playerId", bob.id).Add("lastMessageId", conversation[1]["messageId"].LongOr(0)));
    EXPECT_EQ(newer["messages"][std::to_string(bob.id)]["messages"].Count(), 1);
    EXPECT_EQ(backend.Post(moderator, "/chat/getFriendsMessages")["messages"].Count(), 0);
}

TEST_F(Chat, AClanTakesItsFirstApplicantAndItsMembersDecideOnTheNext)
{
    const auto apply = [&](const auto& who) {
        return backend.Post(who, "/player/addClanRequest", WebForm().Add("clanId", 7));
    };
    // The document knows only clan 7, so applying to clan 8 is an error.
    EXPECT_EQ(backend.Post(ann, "/player/addClanRequest", WebForm().Add("clanId", 8))["error"], 1000);
    EXPECT_EQ(apply(ann)["profile"]["data"]["ClanInfo"]["name"], "Pond");
    EXPECT_EQ(apply(ann)["error"], 1000) << "a member applies nowhere";

    apply(bob);
    apply(bob);
    const Value room = backend.Post(ann, "/chat/getClanMessages");
    ASSERT_EQ(room["requests"].Count(), 1) << "a repeat replaces the request";
    EXPECT_EQ(room["code"], "clan_pond");
    // Read after the second application, because that one replaced the first.
    const int64_t request = room["requests"][0]["requestId"].LongOr(0);

    EXPECT_EQ(backend.Post(moderator, "/player/approveClanRequest", WebForm().Add("requestId", request))["error"], 1000)
        << "not his clan";
    backend.Post(ann, "/player/approveClanRequest", WebForm().Add("requestId", request));
    EXPECT_EQ(backend.Post(ann, "/player/approveClanRequest", WebForm().Add("requestId", request))["error"], 1000)
        << "decided once";
    // The save is sent for its answer, which carries the profile and so shows bob's clan with both
    // members.
    EXPECT_EQ(backend.Post(
                  bob, "/player/save",
                  WebForm().Add("lastTimestamp", 1).Add("timestamp", 2).Add("data", "{}"))["profile"]["data"]
                                                                                          ["ClanInfo"]["membersCount"],
              2);
    EXPECT_EQ(apply(moderator)["error"], 1000) << "the clan is full";

    backend.Post(bob, "/chat/setClanMessage", WebForm().Add("room", "clan").Add("message", "thanks"));
    EXPECT_EQ(backend.Post(ann, "/chat/getClanMessages")["messages"][0]["message"], "thanks");
    EXPECT_EQ(
        backend.Post(moderator, "/chat/setClanMessage", WebForm().Add("room", "clan").Add("message", "x"))["error"],
        1000);
}

TEST(StartingClan, NewPlayersJoinItOnItsRollWhileItHasRoom)
{
    TestBackend backend{R"({"server": {"newProfile": {"Experience": 5000, "EULA": true}, "startingClan": 7,
                                       "clans": [{"id": 7, "name": "Pond", "slogan": "", "image": "clan_pond"}]},
                            "options": {"ClanSettings": {"maxMembers": 2}}})"};
    // Reads a player's clan from the profile in a save's answer; the empty data leaves nothing of
    // its own to store.
    const auto clanOf = [&](const TestBackend::Player& who) {
        const WebForm save = WebForm().Add("lastTimestamp", 1).Add("timestamp", 2).Add("data", "{}");
        return backend.Post(who, "/player/save", save)["profile"]["data"]["ClanInfo"];
    };
    // The order matters: ann and bob take the clan's two places, so cid, made third, finds it full
    // and has no clan at all.
    const TestBackend::Player ann = backend.NewPlayer();
    const TestBackend::Player bob = backend.NewPlayer();
    const TestBackend::Player cid = backend.NewPlayer();
    EXPECT_EQ(clanOf(ann)["name"], "Pond");
    EXPECT_EQ(clanOf(bob)["membersCount"], 2);
    EXPECT_TRUE(clanOf(cid).IsNull()) << "the clan is full";

    // The roll knows them as the profile does: the clan's room is theirs, and the full clan takes no applicant.
    backend.Post(bob, "/chat/setClanMessage", WebForm().Add("room", "clan").Add("message", "hi"));
    EXPECT_EQ(backend.Post(ann, "/chat/getClanMessages")["messages"][0]["message"], "hi");
    EXPECT_EQ(backend.Post(cid, "/player/addClanRequest", WebForm().Add("clanId", 7))["error"], 1000);
}

TEST_F(Chat, APlayersInfoHoldsHisUnitsFriendshipAndTotals)
{
    const Value info = backend.Post(ann, "/player/info", WebForm().Add("playerId", bob.id))["player"];
    EXPECT_EQ(info["id"], bob.id);
    EXPECT_EQ(info["experience"], 5000);
    EXPECT_FALSE(info.Has("country")) << "the server knows no player's country, and names none";
    EXPECT_EQ(info["tanks"][0], 1);
    EXPECT_EQ(info["isFriend"], false);
    EXPECT_EQ(info["battleStats"]["battlesCount"], 0);
    // With no battle fought there is nothing to divide by, and the accuracy must still come as 0.
    EXPECT_EQ(info["battleStats"]["overralAccuracy"], 0);
    // No player has the id 999 here, so the request is refused instead of answered with an empty
    // player.
    EXPECT_EQ(backend.Post(ann, "/player/info", WebForm().Add("playerId", 999))["error"], 1000);
}
