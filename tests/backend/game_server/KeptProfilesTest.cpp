/*
 * Drives one game service over a real database file and checks that what it keeps in memory of a
 * player agrees with the file after commits, failed requests and writes by another program. The
 * fixture opens a session for one player, and its helpers reach him in three ways: his own
 * requests through Answer, handlers run with Serve that open the same profile as another service
 * would, and separate database connections that go round the service. A typical test lets one of
 * his requests bring him into memory, changes something another way, and compares his next answer
 * with the file. The last two tests use the keeping class alone and count its bytes against a
 * bound.
 */
#include "backend/game_server/KeptProfiles.h"

#include "backend/game_server/GameServer.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Service.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// One player of a server that keeps the profiles of those who asked lately, and a way in beside his own requests.
struct KeptPlayer : testing::Test {
    Value Answer(const std::string& path, WebForm form = {})
    {
        // The request goes out in his first session, so a test that needs another token has to
        // call the service directly. A body that is no JSON becomes a null Value, which the
        // callers turn into a default such as -1 or 0.
        form.Add("token", token);
        return Json::Parse(service.Answer(path, std::move(form))).value_or(Value());
    }
    /// His gold as the server tells him: the first save of a run gets the whole profile.
    int64_t Gold()
    {
        // The -1 marks an answer without gold, so a refused save fails the comparison and does not
        // pass for an empty purse.
        return Answer("/player/save", WebForm().Add("lastTimestamp", 0))["profile"]["data"]["Gold"].LongOr(-1);
    }
    /// Another service's request that gives him gold, and then fails or not.
    void GiveGold(int64_t gold, bool fails)
    {
        service.Serve("/give", [&](backend::Call& call) {
            backend::Profile other(call, player);
            other.Set("Gold", gold);
            other.Store();
            // The throw comes after Store, so the gift is already written within the request and
            // has to be rolled back. Serve must hold the exception, since the tests call this
            // helper with no catch around it.
            if (fails)
                throw std::runtime_error("the gift failed after it was stored");
            return backend::Page{};
        });
    }
    /// His crate's items as the server tells him.
    Value Crate() { return Answer("/player/save", WebForm().Add("lastTimestamp", 0))["profile"]["data"]["Crate"]; }
    /// Another service's request that puts an item into his crate where it lies, and then stores it or fails.
    void PutIntoCrate(int64_t item, bool fails)
    {
        service.Serve("/put", [&](backend::Call& call) {
            backend::Profile other(call, player);
            // The edit changes the crate's tree in place, and a failure comes before Store, so the
            // file does not learn of it. Only a tree shared with other requests could still show
            // the item.
            other.Edit("Crate").At("items").Add(item);
            if (fails)
                throw std::runtime_error("the crate failed before it was stored");
            other.Store();
            return backend::Page{};
        });
    }
    /// A battle that he starts, by its id.
    int64_t StartBattle()
    {
        const Value report =
            ValueDictionary{{"mapId", 801}, {"fuel", 1}, {"mode", 1}, {"tank", ValueDictionary{{"tankId", 1}}}};
        return Answer("/battle/start", WebForm().Add("json", Json::Write(report)))["battleId"].LongOr(0);
    }
    /// A batch of the battle's events, of the paths given, numbered on from `firstId`.
    Value SendEvents(int64_t battle, const std::vector<std::string>& paths, int64_t firstId = 0)
    {
        WebForm form;
        form.Add("battleId", battle);
        // Event ids run on across batches: after one event numbered 0 the next batch has to begin
        // at 1, and it is the caller who passes that number.
        for (const std::string& path : paths)
            form.Add("events[]", Json::Write(ValueDictionary{
                                     {"path", "/battle/" + path}, {"eventId", firstId++}, {"experience", 10}}));
        return Answer("/battle/events", std::move(form));
    }
    int64_t StoredGold()
    {
        // Reads through a connection of its own, so the number is what was committed and not what
        // the service remembers.
        return backend::Database(folder / "server.sqlite")
            .Row("SELECT json_extract(data, '$.Gold') FROM profiles WHERE player = ?", player)
            ->Int(0);
    }
    /// The file as another program opens it.
    backend::Database File() const { return backend::Database(folder / "server.sqlite"); }
    static void PassSeconds(double seconds)
    {
        // This only sets the length; the frame that is run next is what moves the clock on by it.
        Time::SetNextFrameLength(seconds);
        RunFrames();
    }

    // The order of these members matters. The folder has to exist before the service opens its
    // database in it, and the service is destroyed first, while the folder is still there. The
    // session, token and id are then each read from the member above.
    const ::TemporaryFolder folder;
    backend::Service service{
        folder / "server.sqlite",
        Json::MergePatch(backend::GameServerSettings::FromConfig("").document,
                         Json::Parse(R"({"server": {"newProfile": {"Gold": 7, "Crate": {"items": [1]}}}})").value())};
    // The token is not known yet, so this call cannot go through Answer.
    const Value opened = Json::Parse(service.Answer("/options/load", WebForm().Add("device", ""))).value();
    const std::string token = opened["token"].AsText();
    const int64_t player = opened["playerId"].AsLong();
};

TEST_F(KeptPlayer, SeesWhatEveryCommitWroteAndNothingOfWhatWasUndone)
{
    ASSERT_EQ(Gold(), 7);
    GiveGold(500, false);
    EXPECT_EQ(Gold(), 500) << "what another request stored of him";
    GiveGold(900, true);
    EXPECT_EQ(Gold(), 500) << "a failed request's change is undone in the file, and so here";
    EXPECT_EQ(StoredGold(), 500);

    // No call tells the service of this write. It last answered 500, so 42 can only come from
    // looking at the file again.
    backend::Database(folder / "server.sqlite")
        .Run("UPDATE profiles SET data = json_set(data, '$.Gold', 42) WHERE player = ?", player);
    EXPECT_EQ(Gold(), 42) << "what another program wrote into the file";
}

TEST_F(KeptPlayer, AnEditThatIsUndoneLeavesNothingInTheTreesThatLaterRequestsRead)
{
    // The steps go [1], a failed 2, a stored 3, a failed 4. Had the undone 2 stayed in the kept
    // tree, the stored 3 would have carried it along, and the crate would read [1, 2, 3].
    const Value first = Json::Parse(R"({"items": [1]})").value();
    ASSERT_EQ(Crate(), first);
    ASSERT_EQ(Crate(), first) << "from the kept tree";
    PutIntoCrate(2, true);
    EXPECT_EQ(Crate(), first);
    PutIntoCrate(3, false);
    EXPECT_EQ(Crate(), Json::Parse(R"({"items": [1, 3]})").value());
    // The kept tree now comes from a request that stored it, and no longer from the first reading
    // of the file, so the same failure is tried on it again.
    PutIntoCrate(4, true);
    EXPECT_EQ(Crate(), Json::Parse(R"({"items": [1, 3]})").value()) << "nor in a tree that a request wrote";
    EXPECT_EQ(backend::Database(folder / "server.sqlite")
                  .Row("SELECT json_extract(data, '$.Crate') FROM profiles WHERE player = ?", player)
                  ->Text(0),
              R"({"items":[1,3]})");
}

TEST_F(KeptPlayer, KeepsOfHisNotesWhatWasCommittedAndNothingOfWhatARequestChangedBesideIt)
{
    // The four moments at which a handler can leave changed notes behind: stored, not yet stored,
    // stored and rolled back, and changed once more after a store that is committed.
    enum class Then { Stores, FailsBeforeStoring, FailsAfterStoring, ChangesAgainAfterStoring };
    const auto note = [&](int64_t mark, Then then) {
        service.Serve("/note", [&](backend::Call& call) {
            backend::Profile other(call, player);
            other.EditNotes().Set("mark", mark);
            if (then == Then::FailsBeforeStoring)
                throw std::runtime_error("the note failed before it was stored");
            other.Store();
            if (then == Then::FailsAfterStoring)
                throw std::runtime_error("the note failed after it was stored");
            // This change follows the last Store. With a mark of 4 the tree in memory ends at 5
            // while the file has 4, and 4 is what a later request must read.
            if (then == Then::ChangesAgainAfterStoring)
                other.EditNotes().Set("mark", mark + 1);
            return backend::Page{};
        });
    };
    // As the next request reads them, from the kept row while he is kept, and as the file holds them.
    const auto kept = [&] {
        return service
            .Serve("/read",
                   [&](backend::Call& call) {
                       return backend::Page{Json::Write(backend::Profile(call, player).Notes()["mark"])};
                   })
            .body;
    };
    const auto stored = [&] {
        // A row without a mark counts as 0 here, while the kept reading of the same state gives
        // the text "null".
        return File()
            .Row("SELECT coalesce(json_extract(notes, '$.mark'), 0) FROM profiles WHERE player = ?", player)
            ->Int(0);
    };
    ASSERT_EQ(Gold(), 7);
    ASSERT_EQ(kept(), "null");
    // The rows run in order on the same player, so what each one holds depends on those before it:
    // mark 3 is undone and leaves the 1 of the first row. The last mark is 6 and not 5, because 5
    // is what the row before it leaves unstored, and the two must be told apart.
    const struct {
        int64_t mark;
        Then then;
        int64_t holds;
        const char* why;
    } cases[] = {
        {1, Then::Stores, 1, "a note that was committed"},
        {2, Then::FailsBeforeStoring, 1, "a change where the notes lie, of a request that failed"},
        {3, Then::FailsAfterStoring, 1, "undone in the file, and so here"},
        {4, Then::ChangesAgainAfterStoring, 4, "only what was stored of them"},
        {6, Then::FailsBeforeStoring, 4, "nor in the tree that a request wrote"},
    };
    for (const auto& [mark, then, holds, why] : cases) {
        // A request of his own first, so that he is kept when the note is changed.
        Gold();
        note(mark, then);
        EXPECT_EQ(kept(), std::to_string(holds)) << why;
        EXPECT_EQ(stored(), holds) << why;
        // Read a second time after another of his requests, since that request could itself carry
        // a leftover change on into what is kept or stored.
        Gold();
        EXPECT_EQ(kept(), std::to_string(holds)) << why << ", after a request of his own";
    }
}

TEST_F(KeptPlayer, SizesHisTankForTheUnitsThatTheFileHoldsAfterTheyChanged)
{
    // Another service's request that sizes his tank and writes his row, as a battle does.
    const auto tank = [&] {
        // Serve has run the handler by the time it returns, so the size can be handed out through
        // this local.
        int size = 0;
        service.Serve("/tank", [&](backend::Call& call) {
            backend::Profile other(call, player);
            size = other.MaxFuel();
            other.AddExperience(1);
            other.Store();
            return backend::Page{};
        });
        return size;
    };
    ASSERT_EQ(Gold(), 7);
    ASSERT_EQ(tank(), 10);
    // The whole data column, taken after a sizing has been stored and before the unit is bought,
    // to be put back at the end.
    const std::string before = File().Row("SELECT data FROM profiles WHERE player = ?", player)->Text(0);
    service.Serve("/buy", [&](backend::Call& call) {
        backend::Profile other(call, player);
        other.AddUnit(6);
        other.Store();
        return backend::Page{};
    });
    // The added unit raises the size from 10 to 12. This first call has to work it out again from
    // the changed units, and it stores the row, so the next call can use what that row keeps.
    EXPECT_EQ(tank(), 12);
    EXPECT_EQ(tank(), 12) << "from what the row keeps";

    // His row as it was before the purchase, put back by another program: what the server stored of the units since
    // does not hold for it.
    File().Run("UPDATE profiles SET data = ? WHERE player = ?", before, player);
    // The size falls back to 10 with the restored row. A size remembered from the purchase would
    // still give 12.
    EXPECT_EQ(tank(), 10);
}

TEST_F(KeptPlayer, ShowsOnTheBoardsTheNameThatWasCommittedWhatElseWasUndoneOrWritten)
{
    const auto rename = [&](const char* nick, bool fails) {
        service.Serve("/rename", [&](backend::Call& call) {
            backend::Profile other(call, player);
            other.Set("NickName", nick);
            other.Store();
            if (fails)
                throw std::runtime_error("the rename failed after it was stored");
            return backend::Page{};
        });
    };
    const auto shown = [&] {
        return backend::Database(folder / "server.sqlite")
            .Row("SELECT nick FROM ranked_players WHERE player = ?", player)
            ->Text(0);
    };
    ASSERT_EQ(Gold(), 7);
    const std::string first = shown();
    // The name is stored and rolled back, and then the same name is given again. If the service
    // remembered the first attempt as written, it would find nothing changed the second time, and
    // the board would go on showing the old name.
    rename("Rifle", true);
    EXPECT_EQ(shown(), first);
    rename("Rifle", false);
    EXPECT_EQ(shown(), "Rifle") << "the name of a rename that was undone, given again";

    // This keeps him with the name Rifle before the board's row is changed from outside, so the
    // request after it has to notice a row that differs from what he has.
    Gold();
    backend::Database(folder / "server.sqlite")
        .Run("UPDATE ranked_players SET nick = 'Elsewhere' WHERE player = ?", player);
    Gold();
    EXPECT_EQ(shown(), "Rifle") << "his next request puts back his own over what another program wrote";
}

TEST_F(KeptPlayer, ReportsABattleAsTheFileHoldsItNotAsItsStartWroteIt)
{
    const int64_t first = StartBattle();
    ASSERT_GT(first, 0);
    EXPECT_EQ(SendEvents(first, {"kill"}, 0)["status"], 1);
    // The ids go on from the first batch, so its kill is not sent again. One kill from the file
    // and one from this batch make 2.
    EXPECT_EQ(SendEvents(first, {"kill", "end"}, 1)["stats"]["frags"], 2)
        << "what the batch before the last one counted";

    const int64_t second = StartBattle();
    ASSERT_GT(second, first);
    // Written between the start and the first batch: the 3 from the file and one kill make 4,
    // while the stats as the start wrote them would give 1.
    backend::Database(folder / "server.sqlite")
        .Run("UPDATE battles SET stats = json_set(stats, '$.frags', 3) WHERE id = ?", second);
    EXPECT_EQ(SendEvents(second, {"kill", "end"}, 0)["stats"]["frags"], 4)
        << "what another program wrote into the file";
}

TEST_F(KeptPlayer, ChainsTheNextBattleOnFromTheLastAsItsReportWroteIt)
{
    const auto chained = [&](int64_t battle) {
        // The -1 stands for a battle without a chain, so a missing chain cannot be mistaken for
        // one of 0 kills.
        return backend::Database(folder / "server.sqlite")
            .Row("SELECT IFNULL(CAST(json_extract(stats, '$.chain.frags') AS INTEGER), -1) FROM battles WHERE id = ?",
                 battle)
            ->Int(0);
    };

    const int64_t first = StartBattle();
    ASSERT_EQ(SendEvents(first, {"kill", "kill", "end"})["stats"]["frags"], 2);
    // Ids 0 to 2 are used up by the batch above, so this kill is new and is refused because the
    // battle is closed, not as a repeat.
    EXPECT_EQ(SendEvents(first, {"kill"}, 3)["error"], 6004) << "a battle that its report closed";
    const int64_t second = StartBattle();
    EXPECT_EQ(chained(second), 2) << "the first battle's kills, as its report counted them";
    ASSERT_EQ(SendEvents(second, {"kill", "end"})["stats"]["frags"], 1);
    const int64_t third = StartBattle();
    // The chain adds up: 2 carried into the second battle and 1 counted in it.
    EXPECT_EQ(chained(third), 3);

    // Another game of his starts the next battle, which closes this one; its final report, sent again, comes late.
    const int64_t fourth = StartBattle();
    ASSERT_EQ(chained(fourth), 3);
    ASSERT_EQ(SendEvents(fourth, {"kill", "end"})["stats"]["frags"], 1);
    EXPECT_EQ(SendEvents(third, {"end"})["status"], 1);
    // The fourth battle carried 3 and counted 1, which makes 4. The third was written last, by its
    // late report, but it counted no kills, and going on from it would give 3.
    EXPECT_EQ(chained(StartBattle()), 4) << "on from the newest battle, not the one written last";
}

TEST_F(KeptPlayer, TellsTheSecondOfHisLastRequestAsTheFileHoldsIt)
{
    const auto seen = [&] { return File().Row("SELECT time FROM last_requests WHERE player = ?", player)->Int(0); };
    Gold();
    const int64_t first = seen();
    PassSeconds(5);
    Gold();
    EXPECT_EQ(seen(), first + 5);
    Gold();
    EXPECT_EQ(seen(), first + 5);

    PassSeconds(5);
    EXPECT_EQ(SendEvents(12345, {"kill"})["error"], 6001) << "refused, and its time undone";
    // No time passes after the refusal. If its second were remembered as written although it was
    // undone, this request would skip the write, and the file would stay at first + 5.
    Gold();
    EXPECT_EQ(seen(), first + 10) << "in the second of the refused one";
    // The second is the same as at the last request, so a check of the clock alone would see
    // nothing to write. The row has to be compared too.
    File().Run("UPDATE last_requests SET time = 1 WHERE player = ?", player);
    Gold();
    EXPECT_EQ(seen(), first + 10) << "over what another program wrote";
}

TEST_F(KeptPlayer, ClosesAtItsStartABattleThatAnotherProgramOpenedAgain)
{
    const auto result = [&](int64_t battle) {
        // The text null in this column is the mark of a battle that is still open.
        return File().Row("SELECT result FROM battles WHERE id = ?", battle)->Text(0);
    };
    const int64_t first = StartBattle();
    ASSERT_EQ(SendEvents(first, {"kill", "end"})["status"], 1);
    const int64_t second = StartBattle();
    EXPECT_NE(result(first), "null");
    EXPECT_EQ(result(second), "null");
    StartBattle();
    EXPECT_NE(result(second), "null") << "the battle that his start left open";

    // The start just above left a newer battle open, so a start that closed only the newest one
    // would pass over this one.
    File().Run("UPDATE battles SET result = 'null' WHERE id = ?", first);
    StartBattle();
    EXPECT_NE(result(first), "null") << "not his newest, which is closed";
}

TEST_F(KeptPlayer, UsesNoSessionThatLaterStartsOnItsDeviceHaveEnded)
{
    const auto start = [&] {
        return Json::Parse(service.Answer("/options/load", WebForm().Add("device", opened["device"].AsText())))
            .value()["token"]
            .AsText();
    };
    const auto use = [&](const std::string& session) {
        // Goes round Answer, which would add the token of the first session.
        return Json::Parse(service.Answer("/player/save", WebForm().Add("token", session).Add("lastTimestamp", 0)))
            .value();
    };
    const std::string second = start();
    ASSERT_EQ(use(second)["status"], 1);
    // A device keeps the four sessions used last; these start after the second's use, or in its second and later.
    for (int restart = 0; restart < 4; ++restart)
        start();
    EXPECT_EQ(use(second)["error"], 4001);
}

TEST(KeptProfiles, KeepNoMoreThanTheirBoundOfTextAndLetThoseHeardFromLongestAgoGoFirst)
{
    auto stored = std::make_shared<backend::StoredProfile>();
    stored->data = std::string(100, ' ');
    // One byte less than a single profile takes, so that even the first one has no room.
    backend::KeptProfiles small(stored->Bytes() - 1);
    small.Committed(1, stored);
    EXPECT_EQ(small.Count(), 0u) << "a profile larger than the bound";

    // Room for exactly three. Players 1 to 3 fill it and 4 pushes out 1; hearing from 2 again
    // leaves 3 as the oldest, so 5 pushes out 3, and 2, 4 and 5 remain.
    backend::KeptProfiles kept(3 * stored->Bytes());
    for (int64_t player = 1; player <= 4; ++player)
        kept.Committed(player, stored);
    kept.Committed(2, stored);
    kept.Committed(5, stored);
    EXPECT_EQ(kept.Count(), 3u);
    // Player 2 was committed twice and counts once: the second commit replaces the first in the
    // sum.
    EXPECT_EQ(kept.Bytes(), 3 * stored->Bytes());
    EXPECT_TRUE(kept.Find(2) && kept.Find(4) && kept.Find(5));
    EXPECT_FALSE(kept.Find(1) || kept.Find(3));
}

TEST(KeptProfiles, CountAnOpenBattleInTheirBound)
{
    auto stored = std::make_shared<backend::StoredProfile>();
    stored->data = std::string(100, ' ');
    backend::KeptProfiles kept(3 * stored->Bytes());
    for (int64_t player = 1; player <= 3; ++player)
        kept.Committed(player, stored);
    // Three profiles fill the bound exactly, so half a profile of report is too much, and player
    // 1, heard from longest ago, has to go. In this test a commit follows each battle written.
    kept.BattleWritten(3, backend::NewestBattle{.id = 1, .report = std::string(stored->Bytes() / 2, 'x')});
    kept.Committed(3, stored);
    EXPECT_EQ(kept.Count(), 2u) << "a start report of any size goes into the bound";
    EXPECT_TRUE(kept.Battle(3));
    EXPECT_FALSE(kept.Find(1));
    EXPECT_GT(kept.Bytes(), 2 * stored->Bytes());

    // No open battle any more, so the report's bytes leave the sum, and exactly two profiles are
    // left in it.
    kept.BattleWritten(3, std::nullopt);
    kept.Committed(3, stored);
    EXPECT_EQ(kept.Bytes(), 2 * stored->Bytes());
    kept.BattleWritten(2, backend::NewestBattle{.id = 2, .report = std::string(stored->Bytes() / 2, 'x')});
    kept.Committed(2, stored);
    // Undoing drops player 2 with his profile and his battle, and the sum falls to that of player
    // 3 alone.
    kept.Undone(2);
    EXPECT_EQ(kept.Bytes(), stored->Bytes()) << "forgotten with its player";
}

} // namespace
