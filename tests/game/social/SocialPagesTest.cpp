/*
 * Checks the social networks' code from single functions up to a whole OK login. Callbacks are
 * found by the id in the page's answer, texts are compared with what the networks send or expect,
 * and kept files are read from the data folder. Where something takes time, such as a page
 * message, a warning or a login, the test lets frames or seconds run before it looks. Much of the
 * behaviour shows only in the log, so it is captured before the step being judged.
 */
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/value/Json.h"
#include "game/core/json/JsonPrefs.h"
#include "game/social/MailRuUserData.h"
#include "game/social/SocialSettings.h"
#include "game/social/ok/OkMobile.h"
#include "game/social/web/CallbackPool.h"
#include "game/social/web/Moimir.h"
#include "game/social/web/Odnoklassniki.h"
#include "game/social/web/PageBridge.h"
#include "game/social/web/VKManager.h"
#include "support/ConnectedGame.h"
#include "support/Frames.h"
#include "vendors/social/LocalPanels.h"

#include <gtest/gtest.h>

namespace {

using SocialNetworks::OkMobile;

// The queue is filled here, so the tests start from the five callbacks that this call leaves in
// the pool.
Ref<CallbackPool> NewPool()
{
    const Ref<CallbackPool> pool = SceneObject::Create("CallbackPool")->Add<CallbackPool>();
    pool->initCallbackQueue();
    return pool;
}

TEST(CallbackPool, DisposableCallbacksComeBackAfterTheirAnswerAndPermanentOnesStay)
{
    CapturedLog log;
    const Ref<CallbackPool> pool = NewPool();
    EXPECT_EQ(pool->CurrentPoolSize(), 5);
    std::vector<std::shared_ptr<Callback>> taken;
    taken.reserve(6);
    for (int index = 0; index < 6; ++index)
        taken.push_back(pool->getCallback(CallbackType::DISPOSABLE));
    // Six are taken from a pool of five and none is given back, so the last has to be made on
    // demand. Its id carries on the row: if the first were 1, the sixth would be 6.
    EXPECT_EQ(taken[5]->Id(), taken[0]->Id() + 5) << "a sixth is new";

    Value seen;
    taken[3]->action =
        Delegate<const Value&, Callback&>::Unowned([&seen](const Value& result, Callback&) { seen = result; });
    // The id picks the callback, and only the "object" part of the answer reaches its action.
    pool->callbackHandler(R"({"id": )" + std::to_string(taken[3]->Id()) + R"(, "object": {"status": "ok"}})");
    EXPECT_EQ(Json::Write(seen), R"({"status":"ok"})");
    // The test's own shared_ptr still holds the callback after it went back, so the reset of its
    // type and event id can be seen on the same object.
    EXPECT_FALSE(pool->IsHandedOut(*taken[3]));
    EXPECT_EQ(taken[3]->type, CallbackType::UNKNOWN);
    EXPECT_EQ(taken[3]->mailruEventId, Callback::UNSET_HTML_EVENT_ID);
    EXPECT_TRUE(log.Has("reset callback id=" + std::to_string(taken[3]->Id())));

    const std::shared_ptr<Callback> permanent = pool->getCallback(CallbackType::PERMANENT);
    int heard = 0;
    permanent->action = Delegate<const Value&, Callback&>::Unowned([&heard](const Value&, Callback&) { ++heard; });
    // This answer has no "object", yet the action is called each time: a bare id is enough.
    const std::string answer = R"({"id": )" + std::to_string(permanent->Id()) + "}";
    pool->callbackHandler(answer);
    pool->callbackHandler(answer);
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(pool->IsHandedOut(*permanent));

    // Answers that name no callback, or are no answer at all, change nothing.
    for (const char* stray : {"no json", R"({"id": 9999})", R"([1, 2])"})
        pool->callbackHandler(stray);
    // Here the callback is named by "callbackId", not by "id" as in an answer.
    pool->setMailruEventId(R"({"callbackId": )" + std::to_string(permanent->Id()) + R"(, "mailruEventId": 7})");
    EXPECT_EQ(permanent->mailruEventId, 7);

    // An unknown type still yields a callback and not null, so the caller can use the result, but
    // it is logged and doesn't count as handed out.
    const std::shared_ptr<Callback> wrong = pool->getCallback(CallbackType::UNKNOWN);
    EXPECT_TRUE(log.Has("Wrong callbackTypeUNKNOWN"));
    EXPECT_FALSE(pool->IsHandedOut(*wrong));
}

TEST(CallbackPool, ARebuildForgetsTheOldCallbacksAndWarnsPastTheLimit)
{
    CapturedLog log;
    const Ref<CallbackPool> pool = NewPool();
    const std::shared_ptr<Callback> old = pool->getCallback(CallbackType::DISPOSABLE);
    pool->initCallbackQueue();
    // The old callback itself lives on through the test's pointer; it is only the pool that no
    // longer finds it by its id.
    EXPECT_EQ(pool->Find(old->Id()), nullptr);
    EXPECT_GT(pool->getCallback(CallbackType::DISPOSABLE)->Id(), old->Id()) << "ids are never given again";
    // The rebuilt pool has five again, counting the one just handed out. These calls bring it to
    // 6, 7, 8, 9 and 10, and only the last reaches the limit; the eleventh below warns once more.
    for (int index = 0; index < 5; ++index)
        pool->createNewCallback();
    EXPECT_EQ(log.Count("total amount of callback is "), 1) << "the tenth warns";
    pool->createNewCallback();
    EXPECT_EQ(log.Count("total amount of callback is "), 2);
}

TEST(OkMobile, ReadsOkAnswersAsTheNetworkGivesThem)
{
    for (const char* status : {"ACTIVE", "BLOCKED", "MODERATOR", "ADMIN"})
        EXPECT_TRUE(OkMobile::IsMemberStatus(status)) << status;
    EXPECT_FALSE(OkMobile::IsMemberStatus("UNKNOWN"));
    EXPECT_FALSE(SocialNetworks::Odnoklassniki::IsMember("PASSIVE"));

    // The order id is found whether "json" holds an object or a string that has to be parsed once
    // more. Text that is no JSON gives an empty id, not an error.
    EXPECT_EQ(OkMobile::OrderIdOf(R"({"json": {"orderId": "A1"}})"), "A1");
    EXPECT_EQ(OkMobile::OrderIdOf(R"({"json": "{\"orderId\": \"B2\"}"})"), "B2");
    EXPECT_EQ(OkMobile::OrderIdOf("a receipt of another store"), "");

    // Milliseconds from the year 1: the Unix epoch is 62135596800 seconds after it.
    const Value stats = Json::Parse(OkMobile::LaunchStats(std::chrono::system_clock::from_time_t(0), "1.2")).value();
    EXPECT_EQ(stats["time"].LongOr(0) % (int64_t{60} * 1000), 0);
    // The tolerance of 14 hours, 50400000 ms, is the largest offset of a time zone from UTC, so
    // the check holds in whatever zone the test runs.
    EXPECT_NEAR(static_cast<double>(stats["time"].LongOr(0)), 62135596800000.0, 14.0 * 3600 * 1000);
    EXPECT_EQ(Json::Write(stats["stats"][0]["data"]), "[true]");
    EXPECT_EQ(stats["version"], "1.2");
}

TEST(PageServices, WriteThePagesValuesAsThePagesReadThem)
{
    EXPECT_EQ(SocialNetworks::OdnoklassnikiWebplayerAPI::StringDictionaryToJSON({{"method", "users.getCurrentUser"}}),
              R"({"method":"users.getCurrentUser"})");
    EXPECT_EQ(SocialNetworks::OdnoklassnikiWebplayerAPI::StringDictionaryToJSON({}), "{}");
    // A player's words stay one value, whatever they hold.
    EXPECT_EQ(SocialNetworks::OdnoklassnikiWebplayerAPI::StringDictionaryToJSON(
                  {{"message", "say \"hi\", \\o/"}, {"method", "mediatopic.post"}}),
              R"({"message":"say \"hi\", \\o/","method":"mediatopic.post"})");

    const auto token = [](const char* answer) {
        return SocialNetworks::Odnoklassniki::PhotoToken(Json::Parse(answer).value());
    };
    EXPECT_EQ(token(R"({"photos": {"1": {"token": "t1"}}})"), "t1");
    // The second photo has no token, and that outweighs the "t1" found before it.
    EXPECT_EQ(token(R"({"photos": {"1": {"token": "t1"}, "2": {}}})"), std::nullopt) << "the last decides";

    const auto name = [](const char* first, const char* last) {
        VKData data;
        data.FirstName = first;
        data.LastName = last;
        return data.FormatName();
    };
    // The limit is 20 letters with the dots included: 9 for the first name, a space, 7 of the last
    // name and 3 dots. The next name has 9 + 1 + 10 = 20 and stays whole.
    EXPECT_EQ(name("Alexander", "Konstantinopolsky"), "Alexander Konstan...");
    EXPECT_EQ(name("Alexander", "Konstantin"), "Alexander Konstantin");
    EXPECT_EQ(name("Александр", "Константинопольский"), "Александр Констан...") << "counted in letters";
    // Permissions are bits: 262 is 256 + 4 + 2 and so holds 256, while 6 is 4 + 2 and doesn't.
    EXPECT_TRUE(VKManager::HasPermissions(262, 256));
    EXPECT_FALSE(VKManager::HasPermissions(6, 256));

    // Only the listed values are hidden; the keys and the other values stay readable.
    EXPECT_EQ(PageBridge::Masked(R"({"session_key":"abc","sig":"def","vid":"42"})", {"abc", "def"}),
              R"({"session_key":"***","sig":"***","vid":"42"})");
}

TEST(PageServices, EachPageMessageGoesToItsMethodAndAStuckStartSaysWhatItAwaits)
{
    CapturedLog log;
    const Ref<SceneObject> object = SceneObject::Create("SocialSettings");
    const Ref<Moimir> mail = object->Add<Moimir>();
    // Messages are addressed by the scene object's name, so it has to match the one given to
    // Create. The second method name lacks a "c", so no method takes it.
    vendors::HostingPage::Send("SocialSettings", "GetAppParametersCallback", R"({"vid": "42"})");
    vendors::HostingPage::Send("SocialSettings", "GetAppParametersCallbak", "{}");
    RunFrames(2);
    EXPECT_EQ(mail->Uid(), "42");
    EXPECT_EQ(log.Count("GetAppParametersCallbak"), 1) << "warned of once, by the service";
    EXPECT_EQ(log.Count("SocialSettings has no page message GetAppParametersCallbak"), 1);

    // Without a page around the game its profile never comes.
    RunSeconds(20);
    EXPECT_EQ(log.Count("The page has not answered get_profile_info in 15 s"), 1);
    EXPECT_EQ(log.Count("The page has not answered"), 1) << "the parameters came";
    // The frame after Destroy lets the object go before the next test creates another of the same
    // name.
    object->Destroy();
    RunFrames(1);
}

TEST(PageServices, AStuckStartOnTheOkPageSaysWhatItAwaits)
{
    CapturedLog log;
    const Ref<SceneObject> object = SceneObject::Create("SocialSettings");
    object->Add<SocialNetworks::Odnoklassniki>();
    RunSeconds(20);
    // Nothing is sent to the object here, so both answers are outstanding, and one warning names
    // them together.
    EXPECT_EQ(log.Count("The page has not answered getAppParams and users.getCurrentUser in 15 s"), 1);
    object->Destroy();
    RunFrames(1);
}

TEST(SocialNetworks, AKeptFileThatCantBeUsedIsSetAside)
{
    const struct {
        const char* why;
        const char* text;
        bool taken;
        bool setAside;
    } cases[] = {
        {"no file", nullptr, false, false},
        {"sound", R"({"userId": 7})", true, false},
        {"no JSON", "{\"userId\": 7", true, true},
        {"JSON that the stand-in can't use", R"({"userId": "seven"})", true, true},
    };
    const std::filesystem::path file = Folders::Data() / "vendors/kept.json";
    for (const auto& [why, text, taken, setAside] : cases) {
        // Both files go before each row, or a damaged copy left by one row would count as set
        // aside in the next.
        std::filesystem::remove(file);
        std::filesystem::remove(file.string() + ".damaged");
        if (text)
            Files::Write(file, text);
        bool wasTaken = false;
        // The function's result decides the file's fate: false sets it aside. It is called for
        // broken JSON too, with an empty optional, which is why value is tested before it is read;
        // without a file it isn't called at all.
        vendors::ReadKept(file, "the test's reason", [&](const std::optional<Value>& value) {
            wasTaken = true;
            return value && (*value)["userId"].IsNumber();
        });
        EXPECT_EQ(wasTaken, taken) << why;
        EXPECT_EQ(std::filesystem::exists(file.string() + ".damaged"), setAside) << why;
        // Setting aside moves the file and leaves no copy: it remains under its own name only if
        // it was written and found usable.
        EXPECT_EQ(std::filesystem::exists(file), text && !setAside) << why;
    }
}

TEST(OkMobile, AKeptSessionLogsInAtStartOnceTheUsersDataHaveCome)
{
    ConnectedGame game;
    const WebForm form = WebForm().Add("uid", "570000000101").Add("permissions", "VALUABLE_ACCESS;PHOTO_CONTENT");
    // The session comes from the test's own backend, so the token in it is one that this backend
    // has given out and the later REST calls can use it.
    Value session = Json::Parse(Fetch(WebRequest::Post(game.backend.Url("/ok/login/token"), form)).body).value();
    session.Set("permissions", ValueList{Value("VALUABLE_ACCESS"), Value("PHOTO_CONTENT")});
    // The file has to be there before OkMobile is added, as the login from it happens at the
    // start, with no panel and no call from the test.
    Files::Write(Folders::Data() / "vendors/ok_session.json", Json::Write(session));

    const Ref<SceneObject> object = SceneObject::Create("SocialSettings");
    const Ref<SocialSettings> settings = object->Add<SocialSettings>();
    const Ref<OkMobile> ok = object->Add<OkMobile>();
    ASSERT_TRUE(RunUntil([&] { return game.log.Has("OnLoggedIn!"); }));
    RunFrames(2);
    EXPECT_EQ(game.log.Count("[Social] Send AfterWebPlatformDefined"), 1);
    // Find gives a pointer that may be null; the empty string in its place makes a missing key
    // fail the comparison instead of crashing the test.
    EXPECT_EQ(ok->GetAuthParams().Find("odnoklassniki") ? *ok->GetAuthParams().Find("odnoklassniki") : "",
              "570000000101");
    ASSERT_EQ(ok->AllSocialGroups().size(), 1u);
    EXPECT_EQ(ok->GetFriendsAppUsersIds(), std::vector<std::string>{"570000000102"});

    // The REST calls of the login, in their order, after the user's own data.
    std::vector<std::string> methods;
    // "GET /ok/api method=" is 19 characters long, so the name starts 19 behind the match and runs
    // to the next space: "GET /ok/api method=friends.get ..." gives "friends.get". Other log
    // entries are skipped.
    for (const LogEntry& entry : game.log.Entries())
        if (const size_t at = entry.text.find("GET /ok/api method="); at != std::string::npos)
            methods.push_back(entry.text.substr(at + 19, entry.text.find(' ', at + 19) - at - 19));
    // Comparing the whole list fixes the number of calls as well as their order, so a repeated or
    // additional request fails too.
    EXPECT_EQ(methods, (std::vector<std::string>{"users.getCurrentUser", "users.hasAppPermission",
                                                 "users.hasAppPermission", "friends.get", "friends.getAppUsers",
                                                 "group.getInfo", "group.getUserGroupsByIds", "sdk.reportStats"}));
    object->Destroy();
    RunFrames(1);
}

TEST(MailRuUserData, TheSettingsOfPollingHaveTheirDefaults)
{
    const Ref<MailRuUserData> data = SceneObject::Create("MailRu")->Add<MailRuUserData>();
    // Three cases in one: a number is taken (2), the two missing settings fall back to 6 tries and
    // 6 seconds, and a word where a number belongs falls back as well, to 1.5.
    JsonPrefs options = JsonPrefs::FromJson(R"({"countOfCycles": 2, "multipleRatio": "much"})");
    data->SetCyclicVariables(options);
    EXPECT_EQ(data->CountOfCycles, 2);
    EXPECT_EQ(data->CountOfTryInCycle, 6);
    EXPECT_FLOAT_EQ(data->WaitingTimeInCycle, 6.0f);
    EXPECT_FLOAT_EQ(data->MultipleRatio, 1.5f);

    CapturedLog log;
    // Asking for the id before there is one gives an empty string and a log line, so the caller
    // has to cope with an empty id.
    EXPECT_EQ(data->UserID(), "");
    EXPECT_TRUE(log.Has("[MailRu] userId is empty!"));
}

} // namespace
