/*
 * Tests the daily bonus calendar: which look and heap each day shows, where the row scrolls, and
 * how a bonus is taken over HTTP. A helper fills a seven-day calendar, and the profile's index
 * says how many days have been taken, so the day after them is the current one. Taking a bonus
 * runs against a small signing server inside the test, or against the game's local server, which
 * refuses. The request runs while frames pass, so the tests wait until the day's frame stops
 * taking before they check the profile.
 */
#include "engine/content/Resources.h"
#include "engine/device/Config.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/rewards/bonuses/BonusFrame.h"
#include "game/rewards/bonuses/DailyBonus.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

namespace {

/// Seven days: silver on the first six, gold on the last.
void UseCalendar()
{
    // The dictionary is static and outlives a test, so it is emptied before the same day numbers
    // are added again.
    GameData::dailyBonusesDict.clear();
    for (int day = 1; day <= 6; ++day)
        GameData::dailyBonusesDict.Add(day, Price(day * 1000, PriceCurrency::Silver));
    GameData::dailyBonusesDict.Add(7, Price(26, PriceCurrency::Gold));
    ProfileInfo::Instance()->dailyBonusDaysCount = 7;
}

/// A server of the calendar's own that takes every bonus, signing its answers as the game's server does.
class CalendarServer {
public:
    CalendarServer()
    {
        // Each connection serves one request and closes, so an idle one does not hold up the
        // shutdown.
        site.set_keep_alive_max_count(1);
        // Runs on a server thread while the test reads the results on its own, which is why the
        // two fields written here are atomic.
        site.Post(BonusFrame::TAKE_ROUTE, [this](const httplib::Request& request, httplib::Response& reply) {
            ++takes;
            playerIdSent = request.body.find("playerId=") != std::string::npos;
            const std::string body = R"({"status": 1})";
            // The signature covers the key, the request's own signature and the body, so an answer
            // is tied to the request that caused it.
            reply.set_header(
                Http::Manager::signatureHeader,
                Http::Manager::computeHash(key + request.get_header_value(Http::Manager::signatureHeader) + body));
            reply.set_content(body, "application/json");
        });
        // Binding to any free port keeps test runs from colliding. It is done before the thread
        // starts, so the address is known at once.
        url = fmt::format("http://127.0.0.1:{}", site.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { site.listen_after_bind(); });
        // Waits for the server to run, so no request comes too early and stop in the destructor
        // acts on a running server.
        while (!site.is_running())
            std::this_thread::yield();
    }
    ~CalendarServer()
    {
        // Stopping comes first, because the thread ends only when listening does, and a thread
        // still joinable at its destruction would end the program.
        site.stop();
        thread.join();
    }

    std::string url;
    std::atomic<int> takes = 0;
    std::atomic<bool> playerIdSent = false;

private:
    const std::string key = GameData::AuthenticationKey();
    httplib::Server site;
    std::thread thread;
};

struct Calendar {
    explicit Calendar(int taken)
    {
        UseCalendar();
        ProfileInfo::Instance()->dailyBonusIndex = taken;
        // Called after the calendar and the index are in place, since the frames are built from
        // both.
        page->BeforeActivation();
    }
    // Days count from 1 and frames from 0. A day outside the calendar throws.
    Ref<BonusFrame> Day(int day) const { return page->Frames().at(day - 1); }
    bool Looks(int day, const char* look) const
    {
        return Day(day)->Object().Find(look)->Get<ActivatedUpDownButton>()->Activated();
    }
    std::string Heap(int day) const { return Day(day)->Object().Find("Heap")->Get<Sprite>()->PictureName(); }

    ConnectedGame game;
    Ref<SceneObject> root = Resources::Spawn("DailyBonusCalendar");
    Ref<DailyBonus> page = root->Get<DailyBonus>();
};

} // namespace

TEST(DailyBonusCalendar, ShowsEachDaysHeapAndLookAndScrollsToTheCurrentDay)
{
    // Two days taken: 1 and 2 have passed, 3 is today, and 4 onwards lie ahead.
    Calendar calendar(2);
    ASSERT_EQ(std::ssize(calendar.page->Frames()), 7);
    EXPECT_EQ(calendar.Day(1)->Object().Name(), "day_00");
    EXPECT_EQ(calendar.Day(7)->Object().Name(), "day_06");
    EXPECT_TRUE(calendar.Looks(2, "Passed"));
    EXPECT_TRUE(calendar.Looks(3, "Today"));
    EXPECT_FALSE(calendar.Looks(3, "Passed"));
    EXPECT_TRUE(calendar.Looks(4, "Future"));
    EXPECT_TRUE(calendar.Day(6)->Object().Find("Arrow")->IsActiveSelf());
    EXPECT_FALSE(calendar.Day(7)->Object().Find("Arrow")->IsActiveSelf()) << "the last day has no arrow";

    const struct {
        int day;
        const char* heap;
    } heaps[] = {{1, "silver_1"}, {2, "silver_2"}, {5, "silver_5"}, {7, "gold_5"}};
    for (const auto& [day, heap] : heaps)
        EXPECT_EQ(calendar.Heap(day), heap) << "day " << day;
    EXPECT_EQ(BonusFrame::CurrencyPictureOf({5, PriceCurrency::Gold}), "gold_1");
    EXPECT_EQ(BonusFrame::CurrencyPictureOf({6, PriceCurrency::Gold}), "gold_2");
    EXPECT_EQ(BonusFrame::CurrencyPictureOf({100'001, PriceCurrency::Gold}), "") << "beyond every heap";

    // The target is known at once, but the row moves towards it over time, hence the wait before
    // its value is read.
    EXPECT_GT(calendar.page->ScrollTarget(), 0);
    RunSeconds(1.6f);
    EXPECT_GT(calendar.root->Find("Row")->Get<ScrollArea>()->Value(), 0) << "the row has scrolled";
}

TEST(DailyBonusCalendar, TheFirstDayNeedsNoScrollAndFramesAreReused)
{
    Calendar calendar(0);
    EXPECT_TRUE(calendar.Looks(1, "Today"));
    EXPECT_EQ(calendar.page->ScrollTarget(), 0);
    const Ref<BonusFrame> first = calendar.Day(1);
    ProfileInfo::Instance()->dailyBonusIndex = 1;
    calendar.page->BeforeActivation();
    // The same object comes back after a second activation: frames are refreshed in place, and
    // their number stays at seven.
    EXPECT_EQ(calendar.Day(1), first);
    EXPECT_EQ(std::ssize(calendar.page->Frames()), 7);
    EXPECT_TRUE(calendar.Looks(1, "Passed"));
    EXPECT_TRUE(calendar.Looks(2, "Today"));
}

TEST(DailyBonusCalendar, TheCurrentDayTakesTheBonusOnceAndMarksItObtained)
{
    Calendar calendar(2);
    CalendarServer server;
    Config::Set("server.url", server.url);
    Http::Manager::Instance()->SetRegion(WorldRegion::Europe);
    ProfileInfo::Instance()->dailyBonusIsObtained = false;

    const Ref<Touchable> take = calendar.Day(3)->Object().Find("Take")->Get<Touchable>();
    // Two presses with no frame between them, so the second arrives while the first request is
    // still running.
    take->clicked(take);
    take->clicked(take);
    EXPECT_TRUE(calendar.Day(3)->IsTaking());
    ASSERT_TRUE(RunUntil([&] { return !calendar.Day(3)->IsTaking(); }, 60));
    // Leaves time for a wrongly sent second request to arrive, so that it would show in the count.
    RunSeconds(0.5f);
    EXPECT_EQ(server.takes, 1) << "a second press while the request runs is ignored";
    EXPECT_TRUE(server.playerIdSent);
    EXPECT_TRUE(ProfileInfo::Instance()->dailyBonusIsObtained);
    EXPECT_FALSE(calendar.game.log.Has("Failed to obtain daily bonus"));
}

TEST(DailyBonusCalendar, ARefusedTakeLogsAndLeavesTheButtonUsable)
{
    Calendar calendar(0);
    ProfileInfo::Instance()->dailyBonusIsObtained = false;
    // The game's local server does not serve this calendar, so it refuses the take.
    calendar.Day(1)->OnClickObtainDailyBonus();
    ASSERT_TRUE(RunUntil([&] { return !calendar.Day(1)->IsTaking(); }, 60));
    EXPECT_TRUE(calendar.game.log.Has("Failed to obtain daily bonus"));
    // The flag was cleared before the press, so finding it still false shows that a refusal does
    // not mark the bonus as obtained.
    EXPECT_FALSE(ProfileInfo::Instance()->dailyBonusIsObtained);
}
