/*
 * Drives the download of the server options from the choice of a server to its end: data received,
 * a message box or a ban. Start builds a backend and the hub, publishes the choice and runs frames
 * until one of these ends is seen. A test shapes the outcome beforehand, by patching the options
 * document, injecting faults or changing the configuration, and then reads the box, the log, the
 * preferences and the number of announcements. Patches and most configuration go in before Start
 * is built, faults after it and before Run.
 */
#include "backend/game_server/Database.h"
#include "backend/game_server/Sessions.h"
#include "engine/base/Text.h"
#include "engine/device/Browser.h"
#include "engine/device/Config.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Application.h"
#include "engine/value/Json.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/startup/notices/UseCasesConductorGlobal.h"
#include "game/ui/pages/MessageBox.h"
#include "support/Frames.h"
#include "support/HubServices.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view NETWORK_QUESTION =
    "Network connection failed. Please check your internet connection and try again.";
constexpr float LONGEST_RUN = 300;

/// The hub and a message box before the real server.
struct Start : Tracked {
    // The patch goes to the backend as it is built, before anything can ask for options. The
    // subscriptions are in place before the first Run, so its announcement is counted.
    explicit Start(std::string_view optionsPatch = "{}") : server(optionsPatch)
    {
        Config::Set("server.url", server.Server().Url());
        Config::Set("server.key", backend::DEFAULT_SIGNING_KEY);
        StartHubServices();
        Http::Manager::Instance()->SetRegion(WorldRegion::Europe);
        box = Resources::Spawn("Widgets/MessageBox");
        EXPECT_TRUE(RunUntil(Localizer::Loaded));

        broker = Contexts::Project().Resolve<IMessageBrokerGlobal>();
        broker->Receive<ServerDataReceivedMessage>().Subscribe({this, [this] { ++announcements; }});
        broker->Receive<PlayerBannedMessage>().Subscribe(BIND(OnBanned));
    }

    // Run does not clear the ban, so once one has arrived AwaitEnd sees an end at once.
    void OnBanned(const PlayerBannedMessage& message) { ban = message; }
    void Fault(std::string_view faults) { server.Server().InjectedFaults().AddAll(faults); }

    // Clears the received flag and the counter first; otherwise a second Run in one test would end
    // on the result of the one before.
    void Run()
    {
        GameData::SetServerDataReceived(false);
        announcements = 0;
        broker->Publish(ProfileServerChoosedMessage{});
        AwaitEnd();
    }

    // Also called alone, to wait for what an answer in the box sets off. A failed ASSERT returns
    // from this method only, so the calling test goes on to its own checks.
    void AwaitEnd()
    {
        const auto ended = [this] { return GameData::ServerDataReceived() || MessageBox::IsShown() || ban; };
        ASSERT_TRUE(RunUntil(ended, LONGEST_RUN));
        // Gives messages that follow the end time to arrive, so a surplus announcement is counted
        // as well.
        RunSeconds(1);
    }

    // Empty when no box is shown, so comparing with an empty string checks that there is none.
    std::string BoxText() const
    {
        return MessageBox::IsShown() ? box->Find("Wrapper/Window/Message")->Get<Label>()->Text() : "";
    }

    // Calls the handler of the box with the named button instead of sending a touch through the
    // input.
    void Answer(std::string_view button)
    {
        const Ref<SceneObject> object = box->Find(fmt::format("Wrapper/Window/Question/{}", button));
        MessageBox::Instance()->CallMethod("OnButtonPushed", {object->Get<Touchable>()});
    }

    // Declared first, so of the members it is destroyed last, after the backend and the broker
    // reference.
    const ResetAtEnd reset;
    CapturedLog log;
    TestBackend server;
    Ref<SceneObject> box;
    Ref<IMessageBrokerGlobal> broker;
    int announcements = 0;
    std::optional<PlayerBannedMessage> ban;
};

std::int64_t UnixNow()
{
    return Time::UtcSeconds();
}

TEST(OptionsDownload, ShippedDocumentLoadsWithoutAnErrorAndStartsTheClock)
{
    Start start;
    start.Run();

    EXPECT_EQ(start.log.Errors(), std::vector<std::string>());
    EXPECT_EQ(start.log.Count("section loaded successfully"), 8);
    EXPECT_EQ(start.announcements, 1);
    EXPECT_FALSE(GameData::timeGettingError);
    EXPECT_FALSE(Http::Manager::SessionToken().empty());

    RunSeconds(15);
    // Checked 15 seconds after the run, so a stamp that stood still since the answer would miss
    // the tolerance of 2.
    EXPECT_NEAR(GameData::CorrectedCurrentTimeStamp(), UnixNow(), 2);
    // The uncorrected stamp is expected to run a fixed 31536000 seconds behind the corrected one.
    EXPECT_NEAR(GameData::CurrentTimeStamp(), UnixNow() - 31536000, 2);
}

TEST(OptionsDownload, SecretsReachTheGameButNeitherTheCacheNorTheLog)
{
    // Two secrets share the prefix hush, so one search finds either. The ordinary appCode beside
    // them must survive, which shows that the cache holds the section and lacks only the secret.
    Start start(R"({"options": {"PushwooshSettings": {"appCode": "code", "authToken": "hush-push"},
        "AdsServices": {"ApplovinMax": {"appIDs": [{"secret_key": "hush-ads", "placements": []}]}}}})");
    start.Run();

    EXPECT_EQ(GameData::pushwooshApiToken, "hush-push");
    const std::string cache = Preferences::GetText("ServerDataCache");
    EXPECT_EQ(Json::Parse(cache).value()["options"]["PushwooshSettings"]["appCode"], Value("code"));
    EXPECT_NEAR(Text::ToLong(Preferences::GetText("ServerDataCacheTime")), UnixNow(), 2);
    for (const std::string& secret : {std::string("hush"), Http::Manager::SessionToken()}) {
        EXPECT_FALSE(Text::Contains(cache, secret));
        EXPECT_FALSE(start.log.Has(secret));
    }
}

TEST(OptionsDownload, FailingPostsAreTriedFiveTimesAndThenThePlayerDecides)
{
    Start start;
    start.Fault("POST * status 500");
    start.Run();

    // Five attempts, each allowed 10 seconds more than the one before. The four reinitializations
    // counted below lie between them.
    for (const int timeout : {15, 25, 35, 45, 55})
        EXPECT_EQ(start.log.Count(fmt::format("Setting request timeout to {}s", timeout)), 1);
    EXPECT_EQ(start.log.Count("[GameData] Full reinitialization completed"), 4);
    ASSERT_EQ(start.BoxText(), NETWORK_QUESTION);

    start.server.Server().InjectedFaults().Clear();
    start.Answer("btnYes");
    // AwaitEnd and not Run: publishing a new choice would hide whether the answer btnYes starts
    // another round by itself.
    start.AwaitEnd();
    EXPECT_EQ(start.announcements, 1);
}

TEST(OptionsDownload, SlowServerIsGivenUpOnAndTriedAgain)
{
    // The 40s expected below is not among the 15, 25, 35, 45 and 55 of the failing posts, so it
    // shows that this setting changes the timeouts.
    Config::Set("device.reachability", "MobileData");
    Start start;
    // Only the first answer is 35 seconds late. The game has to give up on it sooner, since
    // success is expected at attempt 2.
    start.Fault("POST /options/load once late 35");
    start.Run();

    EXPECT_TRUE(start.log.Has("Setting request timeout to 40s"));
    EXPECT_TRUE(start.log.Has("Successfully received server data at attempt 2"));
}

TEST(OptionsDownload, CacheServesOnlyWhileItIsYoungAndWhole)
{
    Start start;
    start.Run();
    const std::string good = Preferences::GetText("ServerDataCache");
    // The first run filled the cache; from here on the stored text and its time are all that a run
    // can use.
    start.server.Server().Stop();

    constexpr int WEEK = 604800;
    const struct {
        const char* why;
        // Stored as the cache. Renaming Chat to Cat leaves valid JSON that lacks a required
        // section, while a lone brace does not parse at all.
        std::string text;
        // Without a value no time is stored, and the cache is still expected to serve.
        std::optional<int> age;
        bool used;
    } cases[] = {
        {"nearly a week old", good, WEEK - 1, true},
        {"of no known age", good, std::nullopt, true},
        {"too old", good, WEEK + 1, false},
        {"without a required section", Text::Replace(good, "\"Chat\"", "\"Cat\""), 0, false},
        {"damaged", "{", 0, false},
    };
    for (const auto& [why, text, age, used] : cases) {
        SCOPED_TRACE(why);
        Preferences::SetText("ServerDataCache", text);
        // Removed first because the successful run or the previous row left a time, and the row of
        // no known age must find none.
        Preferences::Delete("ServerDataCacheTime");
        if (age)
            Preferences::SetText("ServerDataCacheTime", std::to_string(UnixNow() - *age));

        start.Run();
        EXPECT_EQ(start.announcements, used ? 1 : 0);
        // No server gives the time in these runs, so the error is expected even when the cache
        // serves.
        EXPECT_TRUE(GameData::timeGettingError);
        ASSERT_EQ(start.BoxText(), used ? "" : NETWORK_QUESTION);
        if (!used)
            start.Answer("btnNo");
        // The rows that use the cache come first, before any btnNo has asked to quit, and no line
        // of the loop takes such a request back.
        EXPECT_EQ(Application::IsQuitRequested(), !used);
    }
}

TEST(OptionsDownload, BanHandsOverItsMessageAndAWorkingToken)
{
    Start start(R"({"server": {"ban": {"playerId": 42, "message": "Cheating"}}})");
    start.Run();

    ASSERT_TRUE(start.ban);
    EXPECT_EQ(start.ban->playerId, 42);
    EXPECT_EQ(start.ban->banMessage, "Cheating");
    EXPECT_FALSE(Application::IsQuitRequested());
    // Looks the token up in the backend's own database, which shows that a banned player still
    // gets a session the server knows.
    backend::Database db(start.server.DatabaseFile());
    EXPECT_TRUE(backend::Sessions::Find(db, Http::Manager::SessionToken(), 0));

    // Support opens the page each time it is pressed, and the page takes the banned player's token.
    Config::Set("browser", "true");
    UseCasesConductorGlobal conductor(start.broker);
    conductor.Initialize();
    const size_t before = Browser::Opened().size();
    for (int press = 0; press < 2; ++press)
        start.broker->Publish(FromPlayerBannedWindowMessage{FromPlayerBannedWindowMessage::ButtonType::btnSupport});
    // An ASSERT, because the checks below read the last opened page. Two presses must add two
    // pages, not reuse the first.
    ASSERT_EQ(Browser::Opened().size(), before + 2);
    EXPECT_EQ(Browser::Opened().back(),
              start.server.Url("/public/profile/feedback?token=" + Http::Manager::SessionToken()));
    // Fetches the page for real, so the token in its address has to be accepted by the server.
    EXPECT_EQ(Fetch(WebRequest::Get(Browser::Opened().back())).status, 200);
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST(OptionsDownload, ImportantUpdateStopsBeforeTheSections)
{
    // Lower than the 2.0.0 that the document marks as important.
    Config::Set("app.version", "1.10.0");
    Start start(R"({"version": {"version": "2.0.0", "important": 1}})");
    start.Run();

    // The flag is set although nothing was announced and no section was loaded, so it alone does
    // not mean that the options are there.
    EXPECT_TRUE(GameData::ServerDataReceived());
    EXPECT_EQ(start.announcements, 0);
    EXPECT_FALSE(start.log.Has("section loaded"));
}

TEST(OptionsDownload, FailedSectionIsReportedAndTheStartGoesOn)
{
    Config::Set("device.model", "Brick 3");
    // Both sections are null, yet a single report is expected, and it bears the name ShopData,
    // which is not a key of the patch.
    Start start(R"({"options": {"DonateCatalog": null, "Chat": null}})");
    start.Run();

    EXPECT_EQ(start.announcements, 1);
    EXPECT_TRUE(start.log.Has("[GameData] Some server options failed to load, using defaults"));
    const auto reports =
        backend::Database(start.server.DatabaseFile()).Rows("SELECT section, device FROM error_reports");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Text(0), "ShopData");
    EXPECT_EQ(reports[0].Text(1), "Brick 3");
}

TEST(OptionsDownload, FaultyRecordsOfTheCatalogueAreReportedAndTheStartGoesOn)
{
    const CapturedLog log;
    // Each record lacks something: the consumable its countToBuy, the product pile and the offer
    // other a price. The expected lines name them by their ids, and the data must still count as
    // received.
    Start start(R"({"options": {
        "TanksData": {"consumables": [{"id": 4}], "patterns": [{"id": 1, "price": {"currency": "Gems"}}]},
        "DonateCatalog": [{"id": "pile", "type": "Gold"}],
        "Kits": {"Newbie": {"corvane.vip_kit": {"needToShow": true}}},
        "CorvaneOffer": {"games": {"other": {"enabled": true}}}}})");
    start.Run();

    for (const char* line : {"No value with key 'countToBuy'", "Hangar consumable parsing errors!!! consumable id = 4",
                             "The product 'pile' has no price", "The offer 'other' has no valid price",
                             "FinalizeServerOptionsLoading failed: "})
        EXPECT_TRUE(log.Has(line)) << line;
    EXPECT_TRUE(GameData::ServerDataReceived());
}

TEST(OptionsDownload, AnswerThatCannotBeProcessedFallsBackToItsOwnCopy)
{
    // The time cannot be processed, so the game turns to the cache. No earlier run in this test
    // filled it, so the copy that serves is the one made from this same answer.
    Start start(R"({"time": 999999999999999})");
    start.Run();

    EXPECT_TRUE(start.log.Has("Fallback to cache due to processing error: "));
    EXPECT_EQ(start.announcements, 1);
    EXPECT_TRUE(GameData::timeGettingError);
}

TEST(OptionsDownload, NewChoiceOfServerReplacesTheRunUnderWay)
{
    Start start;
    // Holds back the first run's answer for 10 seconds, so that it is still waiting when Run
    // publishes the second choice.
    start.Fault("POST /options/load once late 10");
    start.broker->Publish(ProfileServerChoosedMessage{});
    RunSeconds(1);
    start.Run();
    // Runs past the moment the late answer would arrive, so an announcement from the replaced run
    // would raise the count to 2.
    RunSeconds(20);

    EXPECT_TRUE(start.log.Has("Request cancelled by user/system at attempt 1"));
    EXPECT_EQ(start.announcements, 1);
}

struct DeadEnd {
    const char* name;
    const char* optionsPatch;
    const char* faults;
    const char* text; ///< Or its key.
};

// GoogleTest finds this overload by the argument's type and prints the name of a failing row;
// otherwise it would dump the bytes of the struct.
void PrintTo(const DeadEnd& end, std::ostream* out)
{
    *out << end.name;
}

class OptionsDeadEnd : public testing::TestWithParam<DeadEnd> {};

TEST_P(OptionsDeadEnd, ShowsItsBoxAndHoldsTheLoading)
{
    const DeadEnd& end = GetParam();
    Start start(end.optionsPatch);
    start.Fault(end.faults);
    start.Run();

    // A row gives either a localisation key, such as ServerDeploy, or the text itself, such as
    // Back at noon, which the server sends.
    EXPECT_EQ(start.BoxText(), Localizer::ContainsKey(end.text) ? Localizer::GetText(end.text) : end.text);
    EXPECT_FALSE(GameData::ServerDataReceived());
    EXPECT_EQ(start.announcements, 0);
    EXPECT_EQ(Preferences::GetInt("CurrentServer"), -10);
}

// Where the first HEAD is answered and no other is, the failed POST is judged at once.
#define THEN_SILENCE "HEAD * once status 200; HEAD * status 500"

// NothingToFallBackOn joins a time that cannot be processed with unusable options, so the copy in
// the cache fails as well. The two rows with status 503 differ in the body: without one the box
// shows the general text, with one it shows the server's message. Faults are separated by
// semicolons, and the macro is joined on as an adjacent string literal.
const DeadEnd DEAD_ENDS[] = {
    {"NoUnitData", R"({"options": {"TanksData": null}})", "", "Server data error"},
    {"NoOptions", R"({"options": null})", "", "Server data error"},
    {"NothingToFallBackOn", R"({"time": 999999999999999, "options": 5})", "", "Server data error"},
    {"TimeOfAPastYear", R"({"time": 1600000000})", "", "NTPConnectionError"},
    {"WrongSignature", "{}", "POST * missigned", "NTPConnectionError"},
    {"Deployment", "{}", "POST * refuse 1015", "ServerDeploy"},
    {"BrokenConnection", "{}", "POST * cut; " THEN_SILENCE, "NTPConnectionError"},
    {"BadGateway", "{}", "POST * status 502; " THEN_SILENCE, "ServerUnavailable"},
    {"SilentMaintenance", "{}", "POST * status 503; " THEN_SILENCE, "ServerUnavailable"},
    {"Maintenance", "{}", R"(POST * status 503 {"status": 0, "error": 1, "message": "Back at noon"}; )" THEN_SILENCE,
     "Back at noon"},
};

// No name generator is given, so the instances are numbered in table order and a new row in the
// middle shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(OptionsDownload, OptionsDeadEnd, testing::ValuesIn(DEAD_ENDS));

} // namespace
