/*
 * Feeds mouse input to a small immediate-mode panel, runs frames and checks both the panel's own
 * state and the list of controls left by the last pass. The panel is redrawn from its fields in
 * each pass, so input takes effect only once frames have run after it. Positions are given from
 * the top left and converted where they enter the input feed.
 */
#include "engine/widgets/Gui.h"
#include "engine/content/ComponentType.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Draws a button, a toggle and a scroll view of ten rows in every pass.
class GuiPanel : public Component {
public:
    int clicks = 0;
    bool on = false;
    Vector2 scroll{};

private:
    void OnWake() override { Gui::Subscribe(*this, BIND(Draw)); }

    void Draw()
    {
        if (Gui::Button({100, 100, 200, 40}, "Press me"))
            ++clicks;
        // The control keeps no state of its own: the current value goes in and the new one comes
        // back, as with the scroll position below.
        on = Gui::Toggle({100, 150, 200, 30}, on, "Switch");
        scroll = Gui::BeginScrollView({400, 100, 300, 100}, scroll, {300, 400});
        for (int row = 0; row < 10; ++row)
            Gui::Label({0, row * 40.f, 300, 40}, fmt::format("row {}", row));
        Gui::EndScrollView();
    }
};

REGISTER_COMPONENT(GuiPanel);

/// Pixels from the bottom left, where input arrives, for a point given from the top left.
Vector2 FromTop(float x, float y)
{
    return {x, Screen::Size().y - y};
}

void Click(Vector2 fromTop)
{
    // Frames run after each step, so that the move, the press and the release are seen one after
    // the other.
    InputFeed::MouseMove(FromTop(fromTop.x, fromTop.y), {});
    RunFrames();
    InputFeed::MouseDown(MouseButton::Left);
    RunFrames();
    InputFeed::MouseUp(MouseButton::Left);
    RunFrames();
}

std::vector<std::string> Texts()
{
    std::vector<std::string> texts;
    for (const Gui::Control& control : Gui::LastPass()) {
        // Rows scrolled out of view are still in the pass, but their visible part is empty.
        if (!control.text.empty() && !control.Shown().IsEmpty())
            texts.push_back(control.text);
    }
    return texts;
}

TEST(Gui, ButtonsAndTogglesAnswerAPressAndReleaseOnThem)
{
    const Ref<GuiPanel> panel = SceneObject::Create("Panel")->Add<GuiPanel>();
    RunFrames();
    Click({150, 120});
    EXPECT_EQ(panel->clicks, 1);
    // Below both controls, so the count must stay at 1.
    Click({150, 300});
    EXPECT_EQ(panel->clicks, 1);
    Click({150, 165});
    EXPECT_TRUE(panel->on);
    ASSERT_TRUE(Gui::TakerAt({150, 165}));
    EXPECT_TRUE(Gui::TakerAt({150, 165})->isOn);
}

TEST(Gui, AScrollViewCutsOffWhatLiesOutsideItAndScrollsWithinItsContent)
{
    const Ref<GuiPanel> panel = SceneObject::Create("Panel")->Add<GuiPanel>();
    RunFrames();
    // Rows are 40 high in a view of 100, so rows 0 and 1 show whole and row 2 by half.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Press me", "Switch", "row 0", "row 1", "row 2"}));

    InputFeed::MouseMove(FromTop(500, 150), {});
    InputFeed::Wheel({0, -1});
    RunFrames(2);
    EXPECT_EQ(panel->scroll, Vector2(0, 48));
    for (int notch = 0; notch < 10; ++notch) {
        InputFeed::Wheel({0, -1});
        RunFrames(2);
    }
    // Eleven notches of 48 would make 528, but 400 of content in a view of 100 scrolls by at most
    // 300. Row 9, from 360 to 400, is then the last in view.
    EXPECT_EQ(panel->scroll, Vector2(0, 300));
    EXPECT_EQ(Texts().back(), "row 9");
}

TEST(Gui, NothingIsDrawnWhileNoOneAsks)
{
    const Ref<SceneObject> object = SceneObject::Create("Panel");
    object->Add<GuiPanel>();
    RunFrames();
    EXPECT_FALSE(Gui::LastPass().empty());
    object->SetActive(false);
    RunFrames();
    EXPECT_TRUE(Gui::LastPass().empty());
}

} // namespace
