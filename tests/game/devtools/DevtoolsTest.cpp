/*
 * Tests the developer tools: ping and frame rate displays, freeze detection, slow motion,
 * screenshots, the soldier switching test and the spawn point markers. Pure calculations are
 * called directly, while behaviour over time is driven by simulated frames whose length a test can
 * set. Tools that sit in the Devtools template are enabled through Config before the template is
 * spawned. Screenshot tests that touch files run inside a temporary working folder.
 */
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/device/Config.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/value/Value.h"
#include "engine/widgets/Label.h"
#include "game/core/events/Dispatcher.h"
#include "game/devtools/AnrDetector.h"
#include "game/devtools/DebugPing.h"
#include "game/devtools/FPSCalculator.h"
#include "game/devtools/ScreenShoot.h"
#include "game/devtools/ScreenShoot2.h"
#include "game/devtools/SoldierSwitcherStressTest.h"
#include "game/devtools/VisibleSpawnPoints.h"
#include "game/startup/GameData.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(DebugPing, ColoursByTheOptionsLimit)
{
    const Color yellow = Color::FromBytes(255, 235, 4);
    const struct {
        int ping, maxPing;
        const char* text;
        // The option's limit is checked first, so with a limit of 0 even a ping of 5 is red. Below
        // the limit, yellow begins at 100. The number is padded to four places and longer ones are
        // shown in full.
        Color color;
    } cases[] = {
        {99, 200, "PING:   99", Color::BLUE}, {100, 200, "PING:  100", yellow}, {199, 200, "PING:  199", yellow},
        {200, 200, "PING:  200", Color::RED}, {5, 0, "PING:    5", Color::RED}, {12345, 300, "PING: 12345", Color::RED},
    };
    for (const auto& [ping, maxPing, text, color] : cases) {
        const auto reading = DebugPing::Read(ping, maxPing);
        EXPECT_EQ(reading.text, text);
        EXPECT_EQ(reading.color, color) << text;
    }
}

TEST(DebugPing, StartsOnlyOnceTheOptionsAreReadAndTakesTheirLimit)
{
    Config::Set("devtools.ping", "true");
    const Ref<SceneObject> ping = Resources::Spawn("Common/Devtools")->Find("Interface/Ping");
    RunFrames();
    // The display stays off until the options have arrived, since its limit comes from them.
    EXPECT_FALSE(ping->IsActiveSelf());

    GameData::maxPing = 0; // every ping is red
    GameData::OnOptionsLoad(Value());
    RunFrames(3);
    ASSERT_TRUE(ping->IsActiveSelf());
    EXPECT_EQ(ping->Get<Label>()->GetColor(), Color::RED);
}

TEST(FPSCalculator, AveragesTheFirstValuesAndThenTheLastTwenty)
{
    const Ref<SceneObject> object = SceneObject::CreateOutsideScene("Fps");
    FPSCalculator& fps = *object->Add<FPSCalculator>();
    std::vector<double> averages;
    for (double rate : {60, 60, 30, 30})
        averages.push_back(fps.StoreForAverage(rate));
    // Until twenty values are in, the sum is divided by the number stored: (60 + 60 + 30) / 3 =
    // 50. Dividing by twenty from the start would show far too low a rate.
    EXPECT_EQ(averages, (std::vector<double>{60, 60, 50, 45}));

    // Twenty values push the four earlier ones out, so the next average is exactly 10.
    for (int calculation = 0; calculation < 20; ++calculation)
        fps.StoreForAverage(10);
    EXPECT_EQ(fps.StoreForAverage(10), 10);
}

TEST(FPSCalculator, ColoursAgainstTheThresholds)
{
    const Ref<SceneObject> object = SceneObject::CreateOutsideScene("Fps");
    const FPSCalculator& fps = *object->Add<FPSCalculator>();
    EXPECT_EQ(fps.ColorOf(29.99), Color::FromBytes(255, 235, 4));
    EXPECT_EQ(fps.ColorOf(24.99), Color::RED);
    // The upper threshold itself still counts as good: 30 is green and 29.99 is yellow.
    EXPECT_EQ(fps.ColorOf(30), Color::GREEN);
}

TEST(AnrDetector, LogsEveryGapOfAtLeastItsIntervalAndCountsThem)
{
    const CapturedLog log;
    const auto detector = std::make_shared<AnrDetector>();
    detector->Initialize();
    EXPECT_TRUE(log.Has("AnrDetector initialized with interval 0.5"));

    Time::SetNextFrameLength(0.4);
    RunFrames();
    EXPECT_EQ(detector->FreezeCount(), 0);
    // A gap equal to the interval counts. The length of 2 that follows is one freeze as well,
    // although it spans four intervals.
    Time::SetNextFrameLength(0.5);
    RunFrames();
    Time::SetNextFrameLength(2);
    RunFrames();
    EXPECT_EQ(log.Count("[ERROR] AnrDetector freeze 0: elapsed 0.5 | previous nonFreeze TickDateTime (hh:mm:ss.fff):"),
              1);
    EXPECT_EQ(log.Count("[ERROR] AnrDetector freeze 1: elapsed 2 |"), 1);

    detector->Dispose();
    Time::SetNextFrameLength(2);
    RunFrames();
    // The long frame after Dispose is not counted.
    EXPECT_EQ(detector->FreezeCount(), 2);
    EXPECT_TRUE(log.Has("AnrDetector disposed"));
}

TEST(AnrDetector, WritesTheTimeOnATwelveHourClock)
{
    // Midnight and noon are both written as 12: hour 0 becomes 12 AM, hour 12 becomes 12 PM, and
    // 13 becomes 01 PM.
    EXPECT_EQ(AnrDetector::FormatTickTime({.hour = 0, .minute = 5, .second = 7, .millisecond = 9}), "12:05:07.009 AM");
    EXPECT_EQ(AnrDetector::FormatTickTime({.hour = 13, .minute = 30}), "01:30:00.000 PM");
    EXPECT_EQ(AnrDetector::FormatTickTime({.hour = 12}), "12:00:00.000 PM");
}

TEST(TimeScale, SlowsGameTimeButNotRealTime)
{
    Time::SetScale(0.1f);
    const double game = Time::PreciseNow(), real = Time::Real();
    RunFrames(60);
    // Sixty frames are one real second, which at a scale of 0.1 gives 0.1 seconds of game time.
    EXPECT_NEAR(Time::PreciseNow() - game, 0.1, 1e-6);
    EXPECT_NEAR(Time::Real() - real, 1, 1e-6);
    EXPECT_THROW(Time::SetScale(-1), std::invalid_argument);
    // The scale is global, so it has to be put back for whatever runs next.
    Time::SetScale(1);
}

class Screenshots : public testing::Test {
protected:
    // The old path is stored in the initialiser list, before the body changes it. The tools use
    // relative paths, so everything they write lands in the temporary folder.
    Screenshots() : before(std::filesystem::current_path()) { std::filesystem::current_path(folder.Path()); }
    // Runs before the members are destroyed, so the temporary folder is no longer the working
    // directory when its turn comes.
    ~Screenshots() override { std::filesystem::current_path(before); }

    static void Touch(const std::string& name) { std::ofstream(name) << "png"; }

    TemporaryFolder folder;
    std::filesystem::path before;
};

TEST_F(Screenshots, NumbersGoOnPastTheFilesOfAnEarlierRun)
{
    const Ref<SceneObject> object = SceneObject::CreateOutsideScene("Shots");
    ScreenShoot& shots = *object->Add<ScreenShoot>();
    // Asking for a name creates the folder but not the picture, so the test makes the files
    // itself.
    EXPECT_EQ(shots.NextFileName(), "Screenshot/Screenshot_0.png");
    EXPECT_TRUE(std::filesystem::is_directory("Screenshot"));
    Touch("Screenshot/Screenshot_0.png");
    Touch("Screenshot/Screenshot_1.png");
    EXPECT_EQ(shots.NextFileName(), "Screenshot/Screenshot_2.png");
}

TEST_F(Screenshots, WhenEveryNumberIsTakenTheLastIsWrittenAgain)
{
    const Ref<SceneObject> object = SceneObject::CreateOutsideScene("Shots");
    ScreenShoot& shots = *object->Add<ScreenShoot>();
    // Called for its side effect: without the folder the streams in Touch could not open and would
    // fail silently.
    shots.NextFileName();
    for (int number = 0; number <= ScreenShoot::LAST_NUMBER; ++number)
        Touch(fmt::format("Screenshot/Screenshot_{}.png", number));
    EXPECT_EQ(shots.NextFileName(), "Screenshot/Screenshot_9999.png");
    // Once the numbers are used up, the name repeats instead of going on to 10000, so the last
    // picture is replaced.
    EXPECT_EQ(shots.NextFileName(), "Screenshot/Screenshot_9999.png");
}

TEST(SoldierSwitcherStressTest, NextIndexByMode)
{
    using Mode = SoldierSwitcherStressTest::TestMode;
    const struct {
        Mode mode;
        // Normal wraps round: from 2 of 3 the next is 0. BackAndForth turns at the end: from 3 of
        // 4 it goes to 2.
        int current, count, next;
    } cases[] = {
        {Mode::Normal, 2, 3, 0},       {Mode::Sequential, 0, 3, 1},   {Mode::BackAndForth, 0, 1, 1},
        {Mode::BackAndForth, 0, 4, 1}, {Mode::BackAndForth, 3, 4, 2},
    };
    for (const auto& [mode, current, count, next] : cases)
        EXPECT_EQ(SoldierSwitcherStressTest::NextIndexByMode(mode, current, count), next) << EnumName(mode);
    // This mode draws at random, so only the range can be checked, over several draws.
    for (int draw = 0; draw < 50; ++draw) {
        const int random = SoldierSwitcherStressTest::NextIndexByMode(Mode::EdgeCases, 1, 4);
        EXPECT_TRUE(random >= 0 && random < 4);
    }
}

TEST(SoldierSwitcherStressTest, CountsCopiesByTheirNamesWithoutCloneAndBlanks)
{
    const Ref<SceneObject> soldiers = SceneObject::Create("Soldiers");
    for (const char* name : {"1_Soldier_Recruit", " 1_Soldier_Recruit(Clone) ", "2_Soldier_Scout", "3_Soldier_Medic"})
        SceneObject::Create(name, soldiers);
    // An inactive soldier does not count, so the scouts form no group of duplicates.
    SceneObject::Create("2_Soldier_Scout(Clone)", soldiers)->SetActive(false);
    const auto clones = SoldierSwitcherStressTest::FindClones(*soldiers);
    ASSERT_EQ(clones.size(), 1u);
    EXPECT_EQ(clones[0].size(), 2u);
    // Within a group the objects keep their order under the parent. The second recruit belongs
    // here although its name has blanks and "(Clone)" around the common part.
    EXPECT_EQ(clones[0][0]->Name(), "1_Soldier_Recruit");
}

TEST(SoldierSwitcherStressTest, AWeaponIsFoundByThePartsBelowTheSoldierNotByHisOwnName)
{
    const struct {
        const char* part;
        bool armed;
    } cases[] = {{"Body/Mesh_Body", false}, {"Body/RightHand/WeaponHolder", true}, {"Body/Pistol_01", true}};
    for (const auto& [part, armed] : cases) {
        // The soldier's own name contains "Gun", so a search that included it would call every
        // case armed.
        const Ref<SceneObject> soldier = SceneObject::Create("5_Soldier_Gunner");
        Ref<SceneObject> parent = soldier;
        // Builds the path as a chain, each part a child of the one before, so weapons are looked
        // for at depth and not just among direct children.
        for (const std::string& name : Text::Split(part, '/'))
            parent = SceneObject::Create(name, parent);
        EXPECT_EQ(SoldierSwitcherStressTest::HasWeaponLikePart(*soldier), armed) << part;
        soldier->DestroyNow();
    }
}

TEST(VisibleSpawnPoints, CubesStandOnThePointsOfActiveGroupsAndAreReplacedNotAdded)
{
    Config::Set("devtools.spawnpoints", "true");
    const Ref<SceneObject> tools = Resources::Spawn("Common/Devtools");
    const Ref<SceneObject> teams = SceneObject::Create("SpawnPoints_T");
    const Ref<SceneObject> team0 = SceneObject::Create("0", teams);
    for (const char* point : {"a", "b"})
        SceneObject::Create(point, team0)->SetPosition({3, 0, 4});
    SceneObject::Create("c", SceneObject::Create("1", teams));
    SceneObject::Create("d", SceneObject::Create("0", SceneObject::Create("SpawnPoints_D")));
    // Switches off the whole second group, so its point "d" must get no cube.
    Scenes::Find("SpawnPoints_D")->SetActive(false);
    RunFrames();

    // The event is sent twice to show that the second set of cubes takes the place of the first.
    for (int appearance = 0; appearance < 2; ++appearance) {
        Dispatcher::Send(EventId::MainTankAppeared);
        RunFrames();
    }
    const Ref<SceneObject> cubes = tools->Find("SpawnPoints");
    // The points a, b and c. Adding instead of replacing would give 6.
    ASSERT_EQ(cubes->ChildCount(), 3);
    EXPECT_EQ(cubes->Child(0)->Position(), Vector3(3, 0, 4));
}

} // namespace

namespace {

TEST(ScreenShoot, PSwitchesSlowMotionOnAndOff)
{
    SceneObject::Create("Shots")->Add<ScreenShoot>();
    std::vector<float> scales;
    for (int press = 0; press < 2; ++press) {
        InputFeed::KeyDown(Key::P);
        RunFrames();
        // The release needs a frame of its own, or the second press would look like the same key
        // still held.
        InputFeed::KeyUp(Key::P);
        RunFrames();
        scales.push_back(Time::Scale());
    }
    // The second press returns the scale to 1, so slow motion does not outlast the test.
    EXPECT_EQ(scales, (std::vector<float>{0.1f, 1}));
}

} // namespace

namespace {

TEST_F(Screenshots, ASeriesShotThatCannotBeWrittenIsReportedAndTheNumberStillRises)
{
    const CapturedLog log;
    std::filesystem::create_directory("_0.png"); // stands where the first file would go
    const Ref<ScreenShoot2> series = SceneObject::Create("Series")->Add<ScreenShoot2>();
    series->TakeScreenshot();
    series->TakeScreenshot();
    // The results are reported in later frames, not by the calls themselves.
    RunFrames(3);
    EXPECT_TRUE(log.Has("[ERROR] error create screenshot _0.png"));
    EXPECT_FALSE(log.Has("ScreenShoot_1_Complete"));
    // The number in the message is one ahead of the file's: _1.png is reported as 2. The failed
    // shot used up 0, so the second did not try the blocked name again.
    EXPECT_TRUE(log.Has("ScreenShoot_2_Complete"));
    EXPECT_TRUE(std::filesystem::is_regular_file("_1.png"));
}

} // namespace
