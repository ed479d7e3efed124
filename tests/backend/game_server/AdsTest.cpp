/*
 * Checks that the game server pays for a watched advert once, and not to another player. Two roads
 * lead to a payment: a signed view is reported, or the video service records a playback through
 * its start, progress and complete calls. The player then posts /ads/watching/finished with the
 * screen's name, and the server looks for an unspent view or playback for that screen. The tests
 * drive both roads over HTTP, move the shared clock to let a video play, and recognise refusals by
 * error 1000 and by the log.
 */
#include "backend/game_server/Database.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "support/Frames.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// 1970 had 365 days, so taking this off the UTC seconds moves the start of the count to the
// beginning of 1971.
constexpr int64_t YEAR_SECONDS = 365 * 86400;

/// As the server counts delivery times: from 1971.
int64_t GameTimeIn(int64_t seconds)
{
    return Time::UtcSeconds() - YEAR_SECONDS + seconds;
}

/// A player whose unit waits for its cannon, due in so many seconds.
struct Waiting {
    // The format turns doubled braces into single ones and fills the two {} with the advert
    // settings and the due time. With 290 seconds the cannon is ready 290 s after the present
    // time; it starts at level 2, so a delivery shows as level 3.
    explicit Waiting(int64_t seconds, const std::string& ads = "{}")
        : server(fmt::format(R"({{"server": {{"newProfile": {{"Ads": {}, "Tanks": {{"1": {{"awaitedModule": "Cannon",
              "moduleReadyTime": {}, "moduleLevels": {{"Cannon": 2}}}}}}}}}}}})",
                             ads, GameTimeIn(seconds)))
    {
    }

    // A view is put on record first, then the claim for it is posted; the answer returned is the
    // claim's.
    Value Watch()
    {
        server.AdvertWatched(player, "delivery");
        return server.Post(player, "/ads/watching/finished", {{"screen", "delivery"}});
    }

    // The server has to stay declared before the player, whose initialiser asks it for a new one.
    TestBackend server;
    TestBackend::Player player = server.NewPlayer();
};

/// The built-in server shares the game's fixed-step clock.
void PassTime(TestBackend& server, double seconds)
{
    // The length is set for the next frame, so a request follows to have that frame run; its
    // answer does not matter.
    Time::SetNextFrameLength(seconds);
    Fetch(WebRequest::Get(server.Url("/")));
}

WebAnswer Ask(WebRequest::Pointer request, const std::string& token)
{
    // An empty token sends no header at all, which is a different case from sending a wrong one.
    if (!token.empty())
        request->SetHeader("Authorization", "Bearer " + token);
    return Fetch(request);
}

} // namespace

TEST(AdsServer, AVideoDeliversAModuleThatIsDueWithinItsTime)
{
    const struct {
        const char* why;
        int64_t seconds;
        const char* ads;
        bool delivers;
        const char* reason; ///< What the log says of a refusal.
    } cases[] = {
        {"due within the shipped 300 s", 290, "{}", true, ""},
        {"due later", 400, "{}", false, "refused (1000): unit 1's module is 4"},
        {"switched off", 10, R"({"deliveryScreen": {"show": false}})", false,
         "refused (1000): the delivery screen shows no advert"},
        {"no setting means on", 10, R"({"deliveryScreen": {"show": null}})", true, ""},
    };
    for (const auto& [why, seconds, ads, delivers, reason] : cases) {
        Waiting player(seconds, ads);
        const CapturedLog log;
        const Value answer = player.Watch();
        EXPECT_EQ(answer["status"], delivers ? 1 : 0) << why;
        if (delivers) {
            // The cannon goes from level 2 to 3. The delivery ends the waiting, so a second view
            // finds nothing to deliver and is refused.
            EXPECT_EQ(answer["profileChanges"]["Tanks"]["1"]["moduleLevels"]["Cannon"], 3) << why;
            EXPECT_EQ(player.Watch()["error"], 1000) << why << ": nothing is awaited any more";
        } else {
            EXPECT_EQ(answer["error"], 1000) << why;
            EXPECT_FALSE(answer.Has("profileChanges")) << why;
            EXPECT_TRUE(log.Has(reason)) << why;
        }
    }
}

TEST(AdsServer, ACancelledVideoUndoesNothingAndAnUnknownScreenIsRefused)
{
    Waiting player(100);
    const CapturedLog log;
    EXPECT_EQ(player.server.Post(player.player, "/ads/watching/canceled", {{"screen", "delivery"}})["status"], 1);
    EXPECT_EQ(player.server.Post(player.player, "/ads/watching/finished", {{"screen", "wheel"}})["error"], 1000);
    EXPECT_TRUE(log.Has("/ads/watching/finished refused (1000): no advert pays on the screen wheel"));
    // The delivery still works after a cancelled video and a refused screen, so neither used up
    // the waiting module.
    EXPECT_EQ(player.Watch()["profileChanges"]["Tanks"]["1"]["moduleLevels"]["Cannon"], 3);
}

TEST(AdsServer, TheVideoServiceServesOnlyTheHolderOfAToken)
{
    TestBackend server;
    const auto first = server.NewPlayer();
    const auto second = server.NewPlayer();
    const Value given = server.Post(first, "/ads/token/playerWon")["adsParameters"];
    EXPECT_EQ(given["clientIp"], "127.0.0.1");
    EXPECT_EQ(given["token"]["tokenType"], "Bearer");
    EXPECT_EQ(given["token"]["expiresIn"], 86400);
    EXPECT_EQ(server.Post(first, "/ads/token/playerWon")["adsParameters"]["idfa"], given["idfa"]);
    const std::string token = given["token"]["accessToken"].AsText();
    const std::string otherToken =
        server.Post(second, "/ads/token/playerWon")["adsParameters"]["token"]["accessToken"].AsText();

    const std::string base = server.Url("/video-ads");
    const auto post = [&](const std::string& path, const std::string& body, const std::string& bearer) {
        return Ask(WebRequest::PostText(base + path, body, "application/json"), bearer);
    };
    EXPECT_EQ(post("/session", "{}", "").status, 401);
    EXPECT_EQ(post("/session", "{}", "nonsense").status, 401);
    EXPECT_EQ(post("/session", "{}", token).status, 200);

    const WebAnswer offered = post("/opportunity", R"({"country": "XX"})", token);
    ASSERT_EQ(offered.status, 200);
    const Value opportunity = Json::Parse(offered.body).value_or(Value())["opportunities"][0];
    const std::string receipt = opportunity["receipt"].ToString();
    ASSERT_FALSE(receipt.empty());
    const Value creative =
        Json::Parse(Fetch(WebRequest::Get(opportunity["creativeUrl"].ToString())).body).value_or(Value());
    EXPECT_EQ(creative["width"], 640);
    EXPECT_EQ(creative["frames"], 450);

    const auto put = [&](const std::string& path, const std::string& bearer) {
        return Ask(WebRequest::PutText(base + path, "Bearer " + bearer), bearer).status;
    };
    EXPECT_EQ(put("/start/" + receipt + "?slot=dailyBattleBonus", token), 200);
    EXPECT_EQ(put("/progress/" + receipt + "?p=50", token), 200);
    EXPECT_EQ(put("/progress/" + receipt + "?p=60", token), 400);
    // Without this step the completion would come too early and get 409: the video's 450 frames
    // last 15 s, at 30 a second.
    PassTime(server, 15);
    // The receipt is bound to the player of the token: under another player's token it is not
    // found, and without a token the answer is 401. Neither attempt spoils the owner's completion,
    // which may even be repeated.
    EXPECT_EQ(put("/complete/" + receipt, otherToken), 404);
    EXPECT_EQ(put("/complete/" + receipt, ""), 401);
    EXPECT_EQ(put("/complete/" + receipt, token), 200);
    EXPECT_EQ(put("/complete/" + receipt, token), 200);

    const WebForm screen{{"screen", "dailyBattleBonus"}};
    // The other player's claim is refused and leaves the playback unspent, so the first player is
    // paid next. Although the completion was reported twice, it pays once.
    EXPECT_EQ(server.Post(second, "/ads/watching/finished", screen)["error"], 1000) << "another player's playback";
    EXPECT_EQ(server.Post(first, "/ads/watching/finished", screen)["status"], 1);
    EXPECT_EQ(server.Post(first, "/ads/watching/finished", screen)["error"], 1000) << "one playback, reported twice";
}

// Completion and pay are judged apart. After 14 s the completion is taken, after 10 s it gets 409.
// A first start for another slot, or for none, still completes with 200 but does not pay for
// dailyBattleBonus, even when a second start names it. An empty slot value leaves the playback as
// if it had not started.
TEST(AdsServer, APlaybackPaysOnlyOnceItsLengthHasPassedSinceItsStartAndOnlyOnTheScreenThatItNamed)
{
    // The shipped creative lasts 15 s.
    const struct {
        const char* why;
        std::vector<const char*> starts; ///< The queries of the start's reports.
        double seconds;                  ///< From the start to the end.
        int completeStatus;
        bool pays;
    } cases[] = {
        {"played through", {"?slot=dailyBattleBonus"}, 15, 200, true},
        {"the reports' trip may take a second", {"?slot=dailyBattleBonus"}, 14, 200, true},
        {"complete at once", {"?slot=dailyBattleBonus"}, 0, 409, false},
        {"complete before its end", {"?slot=dailyBattleBonus"}, 10, 409, false},
        {"never started", {}, 15, 409, false},
        {"started for another screen", {"?slot=afterBattle", "?slot=dailyBattleBonus"}, 15, 200, false},
        {"started for no screen, as an interstitial", {"", "?slot=dailyBattleBonus"}, 15, 200, false},
        {"a slot of no size", {"?slot="}, 15, 409, false},
    };
    for (const auto& [why, starts, seconds, completeStatus, pays] : cases) {
        TestBackend server;
        const auto player = server.NewPlayer();
        const std::string token =
            server.Post(player, "/ads/token/playerWon")["adsParameters"]["token"]["accessToken"].AsText();
        const std::string base = server.Url("/video-ads");
        const WebAnswer offered =
            Ask(WebRequest::PostText(base + "/opportunity", R"({"country": "XX"})", "application/json"), token);
        const std::string receipt =
            Json::Parse(offered.body).value_or(Value())["opportunities"][0]["receipt"].ToString();
        const auto put = [&](const std::string& path) {
            return Ask(WebRequest::PutText(base + path, "Bearer " + token), token).status;
        };
        // Only the first start names the screen.
        for (const char* start : starts)
            put("/start/" + receipt + start);
        PassTime(server, seconds);
        EXPECT_EQ(put("/complete/" + receipt), completeStatus) << why;
        EXPECT_EQ(server.Post(player, "/ads/watching/finished", {{"screen", "dailyBattleBonus"}})["status"],
                  pays ? 1 : 0)
            << why;
    }
}

TEST(AdsServer, TokensAndReceiptsThatAnOlderServerKeptInTheClearStillServeAndAreKeptAsDigests)
{
    TestBackend server;
    const std::string token(48, 'a'), receipt(32, 'b');
    constexpr int64_t FAR_AHEAD = 4'102'444'800;
    // The server comes back over old tables that hold the token and the receipt as plain text. It
    // must still accept both and have digests in their place afterwards.
    server.RestartOverFirstTables(1, [&](backend::Database& db) {
        const int64_t player = db.Row("SELECT id FROM players")->Int(0);
        db.Run("INSERT INTO ads_tokens VALUES (?, ?, ?)", token, player, FAR_AHEAD);
        db.Run("INSERT INTO video_receipts VALUES (?, ?, 0)", receipt, player);
        db.Run("INSERT INTO video_reports VALUES (?, 0, 'start')", receipt);
    });

    EXPECT_EQ(Ask(WebRequest::PostText(server.Url("/video-ads/session"), "{}", "application/json"), token).status, 200);
    const auto put = [&](const std::string& path) {
        return Ask(WebRequest::PutText(server.Url("/video-ads" + path), "Bearer " + token), token).status;
    };
    EXPECT_EQ(put("/progress/" + receipt + "?p=25"), 200) << "the receipt is known by its digest";
    // A digest is 128 characters long, the plain token 48 and the plain receipt 32, so the length
    // tells them apart. The 2 reports are the start inserted above and the progress just sent,
    // both under the digest.
    backend::Database db(server.DatabaseFile());
    EXPECT_EQ(db.Row("SELECT COUNT(*) FROM ads_tokens WHERE length(token) <> 128")->Int(0), 0);
    EXPECT_EQ(db.Row("SELECT COUNT(*) FROM video_receipts WHERE length(receipt) <> 128")->Int(0), 0);
    EXPECT_EQ(db.Row("SELECT COUNT(*) FROM video_reports WHERE length(receipt) = 128")->Int(0), 2);
}

TEST(AdsServer, ARewardedViewPaysOnlyOnItsNetworksSignedWordAndOnce)
{
    TestBackend server;
    const auto player = server.NewPlayer();
    const auto other = server.NewPlayer();
    const CapturedLog log;
    const WebForm daily{{"screen", "dailyBattleBonus"}};
    // Claims the daily bonus and tells whether it was paid. A claim that pays also spends the
    // view, so the order of these calls matters.
    const auto finished = [&](const TestBackend::Player& who) {
        return server.Post(who, "/ads/watching/finished", daily)["status"].LongOr(0) == 1;
    };
    EXPECT_FALSE(finished(player)) << "no view";
    EXPECT_TRUE(log.Has("[Server] /ads/watching/finished refused (1000): player " + std::to_string(player.id) +
                        " has no completed advert left for the dailyBattleBonus screen"));

    const std::string id = std::to_string(player.id);
    const Value forged =
        server.Post("/ads/network/rewarded",
                    {{"player", id}, {"screen", "dailyBattleBonus"}, {"view", "v1"}, {"signature", "0123"}});
    EXPECT_EQ(forged["error"], 1000);
    EXPECT_FALSE(finished(player)) << "an unsigned view";

    // Views for afterBattle and for the wheel are accepted with status 1, yet do not pay for the
    // daily bonus: a view is bound to the screen it names.
    ASSERT_EQ(server.AdvertWatched(player, "afterBattle")["status"], 1);
    EXPECT_FALSE(finished(player)) << "a view for another screen";
    EXPECT_EQ(server.AdvertWatched(player, "wheelOfFortune")["status"], 1);
    EXPECT_FALSE(finished(player)) << "the wheel's view";
    for (const auto& [screen, view] :
         {std::pair<std::string, std::string>{"settings", "v3"}, {"dailyBattleBonus", std::string(65, 'v')}})
        EXPECT_EQ(server.AdvertWatched(player, screen, view)["error"], 1000) << screen << " " << view;
    EXPECT_FALSE(finished(player)) << "a view of no screen or of an outsized id";

    // The second report of v2 is answered as a success but adds no further view, so after one paid
    // claim the next is refused. The other player asks before the owner does, which shows that a
    // refused claim leaves the view unspent.
    ASSERT_EQ(server.AdvertWatched(player, "dailyBattleBonus", "v2")["status"], 1);
    ASSERT_EQ(server.AdvertWatched(player, "dailyBattleBonus", "v2")["status"], 1) << "told twice";
    EXPECT_FALSE(finished(other)) << "someone else's view";
    EXPECT_TRUE(finished(player));
    EXPECT_FALSE(finished(player)) << "the view is spent";
}
