/*
 * Tests the debug kit: key chords, simulated presses, screen layouts, the immediate-mode drawing
 * helpers and the stopwatch. Input and drawing are tied to frames, so a key event or a change of
 * what is drawn takes effect with the next RunFrames. Drawing is judged by Gui::LastPass, the list
 * of controls from the latest pass, and needs a live component that draws in every pass.
 */
#include "engine/input/InputFeed.h"
#include "engine/widgets/Gui.h"
#include "game/devtools/kit/DebugConfigs.h"
#include "game/devtools/kit/XGUI.h"
#include "game/devtools/kit/XStopwatch.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

/// Holds the keys down for a frame, and what the chords say in it.
std::pair<Modifiers, bool> PressWhileHolding(std::initializer_list<Key> held, Key key, DebugAction chord)
{
    std::ranges::for_each(held, InputFeed::KeyDown);
    InputFeed::KeyDown(key);
    // The key events become visible to the chord checks once a frame has run.
    RunFrames();
    const Modifiers modifiers = DebugAction::CheckModifiers();
    const bool down = chord.IsDown(modifiers);
    // Both answers are taken by now. The release and the frame after it keep held keys from
    // leaking into the next case.
    InputFeed::ReleaseAll();
    RunFrames();
    return {modifiers, down};
}

TEST(DebugAction, MatchesOnlyTheExactModifiersLeftAndRightApart)
{
    const struct {
        const char* why;
        std::initializer_list<Key> held;
        DebugAction chord;
        // A chord needs its modifiers and no others: the right Control does not stand in for the
        // left, and holding both fails as well.
        bool down;
    } cases[] = {
        {"its own modifier", {Key::LeftControl}, {Key::N, Modifiers::CtrlLeft}, true},
        {"the other side's", {Key::RightControl}, {Key::N, Modifiers::CtrlLeft}, false},
        {"both sides", {Key::LeftControl, Key::RightControl}, {Key::N, Modifiers::CtrlLeft}, false},
        {"no modifier", {}, {Key::K}, true},
        {"one too many", {Key::LeftShift}, {Key::K}, false},
    };
    for (const auto& [why, held, chord, down] : cases)
        EXPECT_EQ(PressWhileHolding(held, chord.ChordKey(), chord).second, down) << why;
}

TEST(DebugAction, BothControlKeysAreTwoFlags)
{
    const auto [modifiers, down] =
        PressWhileHolding({Key::LeftControl, Key::RightControl}, Key::N, {Key::N, Modifiers::CtrlRight});
    // The two sides combine as separate bits, which is why a chord for one of them does not match
    // here.
    EXPECT_EQ(modifiers, Modifiers::CtrlLeft | Modifiers::CtrlRight);
    EXPECT_FALSE(down);
}

TEST(DebugConfigs, ASimulatedPressIsReadOnce)
{
    BattleDebugConfig battle;
    battle.SetIsRespawn(true);
    EXPECT_TRUE(battle.IsRespawn());
    // Reading a simulated press uses it up, so one press cannot trigger the action twice.
    EXPECT_FALSE(battle.IsRespawn());
    EXPECT_FALSE(battle.IsSelfKill());
}

TEST(DebugConfigs, LayoutsScaleFromTheReferenceScreen)
{
    const HangarDebugConfig hangar;
    const Vector2 scale = DebugLayout::Scale();
    EXPECT_EQ(hangar.GUI().MainButton(), Rect(20 * scale.x, 20 * scale.y, 260 * scale.x, 40 * scale.y));
    const Rect start = hangar.GUI().GetStartRectButton();
    // Positions and sizes scale per axis, so on a screen of another shape x and width follow
    // scale.x while y and height follow scale.y.
    EXPECT_EQ(start, Rect(70 * scale.x, 140 * scale.y, 260 * scale.x, 40 * scale.y));
    EXPECT_FLOAT_EQ(hangar.GUI().GetNextRectButton(start).y, start.y + 60 * scale.y);
    EXPECT_FALSE(CommonDebugConfig().GUI().MainButton());
    EXPECT_TRUE(BattleDebugConfig().GUI().PhotonPanel());
}

TEST(XGUI, AColumnPlacesItsRowsAndButtons)
{
    XGUI::Column column = XGUI::CreateColumn(1, {10, 20}, {5, 6}, {100, 30});
    // Column 1 starts one width and gap further right: 10 + 5 + (100 + 5) = 120. The top is 20 + 6
    // = 26.
    EXPECT_EQ(column.RowRect, Rect(120, 26, 100, 30));
    EXPECT_EQ(column.LButtonRect, Rect(120, 26, 30, 30));
    EXPECT_EQ(column.RButtonRect, Rect(190, 26, 30, 30));
    // The label takes what the two buttons leave: 100 - 30 - 30 = 40, starting at 120 + 30.
    EXPECT_EQ(column.LabelRect, Rect(150, 26, 40, 30));
    column.NextRow();
    // One row height and one gap further down: 26 + 30 + 6.
    EXPECT_EQ(column.RowRect.y, 62);
}

/// Draws what the test asks in every pass.
class KitDrawer : public Component {
public:
    // Must be set before the first frame, since calling an empty std::function throws.
    std::function<void()> draw;

private:
    void OnWake() override { Gui::Subscribe(*this, BIND(Draw)); }
    void Draw() { draw(); }
};

REGISTER_COMPONENT(KitDrawer);

TEST(XGUI, ABoxOfThreeIsTwoEmptyBoxesUnderTheTitledOne)
{
    const auto drawer = SceneObject::Create("Kit")->Add<KitDrawer>();
    drawer->draw = [] { XGUI::Box({0, 0, 100, 100}, 3, "Title"); };
    RunFrames();
    // ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(Gui::LastPass().size(), 3u);
    EXPECT_EQ(Gui::LastPass()[0].text, "");
    EXPECT_EQ(Gui::LastPass()[2].text, "Title");
    drawer->draw = [] { XGUI::Box({0, 0, 100, 100}, 1, "Title"); };
    RunFrames();
    EXPECT_EQ(Gui::LastPass().size(), 1u);
}

TEST(XGUI, AButtonIsTintedAndAHiddenOneLeavesTheColumnAlone)
{
    const auto drawer = SceneObject::Create("Kit")->Add<KitDrawer>();
    drawer->draw = [] {
        XGUI::Column column = XGUI::CreateColumn(0, {0, 0}, {0, 0}, {100, 30});
        XGUI::Button(column, "hidden", {}, true);
        XGUI::SelectButton(column, "chosen", true, {});
    };
    RunFrames();
    ASSERT_EQ(Gui::LastPass().size(), 1u);
    // Had the hidden button moved the column on, this one would be a row lower, at 30.
    EXPECT_EQ(Gui::LastPass()[0].area.y, 0);
    EXPECT_EQ(Gui::LastPass()[0].background, XGUI::SelectColorButton);
}

TEST(XStopwatch, LogsItsStepsAsErrorsWithTheFrameNumbers)
{
    const CapturedLog log;
    RunFrames();
    XStopwatch::Start("boot");
    XStopwatch::Next("options");
    // The buffer holds only the steps; the start line is not in it.
    EXPECT_EQ(XStopwatch::Buffer(), fmt::format("Index: 0; Milliseconds: 0;  {}  options\n", Time::FrameNumber()));
    XStopwatch::Stop("end");
    EXPECT_TRUE(
        log.Has(fmt::format("[ERROR] <color=white>[XStopwatch]    _Start_  {}  boot</color>", Time::FrameNumber())));
    EXPECT_TRUE(log.Has("_Stop_"));
    EXPECT_TRUE(log.Has("Index: 1; Milliseconds: 0;"));
    // Stop writes the collected steps to the log and empties the buffer for the next measurement.
    EXPECT_TRUE(XStopwatch::Buffer().empty());
}

} // namespace
