/*
 * Checks that debug lines go to the on-screen panel while routing is switched on, and what the
 * panel then draws. A static flag on DT selects the route, and the fixture holds it on for the
 * length of a test. Lines logged on the main thread are in the panel at once, but drawing, like
 * lines from other threads, waits for a frame.
 */
#include "game/devtools/DebugPanel.h"
#include "engine/async/Worker.h"
#include "engine/content/Resources.h"
#include "engine/widgets/Gui.h"
#include "game/core/logging/DT.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class RoutedDebugLines : public testing::Test {
protected:
    RoutedDebugLines() { DT::useDebugPanelForLogging = true; }
    // The flag is static, so without this reset the routing would reach into later tests.
    ~RoutedDebugLines() override { DT::useDebugPanelForLogging = false; }

    Ref<DebugPanel> MakePanel() { return Resources::Spawn("Common/DebugPanel")->Get<DebugPanel>(); }

    // Looks at the last pass drawn, so a frame must run after a change before the count means
    // anything.
    static int LabelsDrawn()
    {
        return static_cast<int>(std::ranges::count(Gui::LastPass(), Gui::ControlKind::Label, &Gui::Control::kind));
    }

    CapturedLog log;
};

TEST_F(RoutedDebugLines, WithoutAPanelTheLineIsLostWithAnError)
{
    DT::Log("first {0}", 1);
    EXPECT_EQ(log.Count("Instance = NULL. Cant Log to DebugPanel!"), 1);
    EXPECT_FALSE(log.Has("first 1"));
}

TEST_F(RoutedDebugLines, GoToThePanelOldestFirstErrorsTooAndNotToTheLog)
{
    const Ref<DebugPanel> panel = MakePanel();
    DT::Log("one");
    DT::LogError("two {0}", "failed");
    DT3::LogColored("three", "red");
    EXPECT_EQ(panel->Lines(), (std::vector<std::string>{"one", "two failed", "<color=red>three</color>"}));
    EXPECT_FALSE(log.Has("one"));
    EXPECT_FALSE(log.Has("two failed"));
}

TEST_F(RoutedDebugLines, ALineFromAnotherThreadArrivesOnTheMainThread)
{
    const Ref<DebugPanel> panel = MakePanel();
    std::thread([] { DT::Log("from a worker"); }).join();
    // The worker has finished, yet its line waits for the main thread's next frame.
    EXPECT_TRUE(panel->Lines().empty());
    RunFrames();
    EXPECT_EQ(panel->Lines(), std::vector<std::string>{"from a worker"});
}

TEST_F(RoutedDebugLines, ASecondPanelLeavesTheFirstInPlace)
{
    const Ref<DebugPanel> first = MakePanel();
    MakePanel();
    EXPECT_EQ(DebugPanel::Instance(), first);
}

TEST_F(RoutedDebugLines, ToggleHidesTheListAndClearEmptiesIt)
{
    const Ref<DebugPanel> panel = MakePanel();
    DT::Log("a line");
    RunFrames();
    EXPECT_EQ(LabelsDrawn(), 1);
    panel->Toggle();
    RunFrames();
    EXPECT_EQ(LabelsDrawn(), 0);
    // Shown again before clearing, so that the missing labels below come from the empty list and
    // not from a hidden one.
    panel->Toggle();
    panel->Clear();
    RunFrames();
    EXPECT_EQ(LabelsDrawn(), 0);
    EXPECT_TRUE(panel->Lines().empty());
}

TEST_F(RoutedDebugLines, TheListHasNoLimitButOnlyWhatIsInViewIsLaidOut)
{
    const Ref<DebugPanel> panel = MakePanel();
    for (int line = 0; line < 10000; ++line)
        DT::Log("line {0}", line);
    RunFrames();
    EXPECT_EQ(panel->Lines().size(), 10000u);
    EXPECT_GT(LabelsDrawn(), 10);
    EXPECT_LT(LabelsDrawn(), 100);
    // The view starts at the oldest line; two other controls are drawn ahead of it.
    EXPECT_EQ(Gui::LastPass()[2].text, "line 0");
}

TEST(DebugPanelWithoutRouting, StartsWithItsListHidden)
{
    const Ref<DebugPanel> panel = Resources::Spawn("Common/DebugPanel")->Get<DebugPanel>();
    RunFrames();
    ASSERT_EQ(Gui::LastPass().size(), 1u);
    // With routing off the list starts hidden, which leaves the toggle button as the only control.
    EXPECT_EQ(Gui::LastPass()[0].text, "Show/Hide");
}

} // namespace
