/*
 * Sends key, mouse, touch and pad events to the player and checks which actions they move, and how
 * key maps are rebound, saved and restored. Events enter through InputFeed and show in the next
 * frame, so Active runs a frame before it lists the actions that are not zero, and With wraps that
 * in pressing and releasing keys. On-screen controls are set directly on the player's controller.
 * The player is shared by the whole process, so TearDown has to undo whatever a test changed.
 */
#include "engine/input/PlayerControls.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputFrame.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// The key map that the tests rebind. The same number stands as the category in the saved XML
// further down.
constexpr int EDITABLE = 1;

class Controls : public testing::Test, public Tracked {
protected:
    void SetUp() override { player.SetKeyMapsEnabled("Tank", true); }

    /// The player and the devices last as long as the process, so a test leaves them as a fresh start has them.
    void TearDown() override
    {
        // The test's own handlers hold its locals, which are gone by now.
        Retire();
        InputFeed::ReleaseAll();
        // Looping over a copy keeps the walk independent of the list from which the pads are being
        // removed.
        for (const GamePad& pad : std::vector(RawInput::GamePads().begin(), RawInput::GamePads().end()))
            InputFeed::PadRemoved(pad.id);
        // A press and its release are shown in separate frames, so one frame might leave something
        // held.
        RunFrames(2);
        // The on-screen controls keep the last value set, so they are put back to rest by hand.
        TouchController& screen = player.OnScreenController();
        for (const char* axis : {"Left Stick X", "Left Stick Y"})
            screen.SetAxis(axis, 0);
        screen.SetButton("BattleMouseLeftBtn", false);
        player.LoadDefaultKeyMaps();
    }

    /// The actions that are not at rest in the next frame, with their values.
    std::string Active()
    {
        RunFrames();
        std::string text;
        for (const InputAction& action : player.Actions()) {
            // Values are cut to two digits, so -0.1f reads as -0.1. The order of the text is that
            // of the player's actions.
            if (const float value = player.AxisValue(action.name); value != 0)
                text += fmt::format("{}={:.2g};", action.name, value);
        }
        return text;
    }

    std::string With(std::initializer_list<Key> keys)
    {
        std::ranges::for_each(keys, InputFeed::KeyDown);
        const std::string active = Active();
        std::ranges::for_each(keys, InputFeed::KeyUp);
        // Without this frame the releases would still be waiting when the next call presses its
        // keys.
        RunFrames();
        return active;
    }

    // The keys bound to one action in the editable map. The name has to be one of the player's
    // actions.
    std::vector<KeyBinding> SlotsOf(std::string_view name)
    {
        return player.FindKeyMap(EDITABLE)->BindingsOf(
            std::ranges::find(player.Actions(), name, &InputAction::name)->id);
    }

    PlayerControls& player = PlayerControls::Get();
};

TEST_F(Controls, KeysFeedTheirActions)
{
    // Two keys for one direction give 1, not 2.
    EXPECT_EQ(With({Key::W, Key::UpArrow, Key::A}), "Move Forward/Backward=1;Turn Left/Right=-1;");
    // W and the arrow together count as much as S alone, so the action is at rest.
    EXPECT_EQ(With({Key::W, Key::UpArrow, Key::S}), "");
    EXPECT_EQ(With({Key::LeftControl, Key::Alpha2}), "Fire Primary=1;UseConsumable2=1;");

    player.SetKeyMapsEnabled("Tank", false);
    // Escape still works with the tank maps off, while W no longer does.
    EXPECT_EQ(With({Key::W, Key::Escape}), "Back=1;");

    InputFeed::MouseDown(MouseButton::Left);
    EXPECT_EQ(Active(), "");
    // An unknown name throws instead of passing for an action that is not held.
    EXPECT_THROW(player.IsHeld("Jump"), std::out_of_range);
}

TEST_F(Controls, ASecondSourceDoesNotPressAHeldActionAgain)
{
    const auto next = [&] {
        RunFrames();
        return std::tuple(player.WasPressed("Fire Primary"), player.IsHeld("Fire Primary"),
                          player.WasReleased("Fire Primary"));
    };
    InputFeed::KeyDown(Key::LeftControl);
    EXPECT_EQ(next(), std::tuple(true, true, false));
    player.OnScreenController().SetButton("BattleMouseLeftBtn", true);
    player.OnScreenController().SetButtonAt(0, false);
    // The key goes up in the same frame in which the button goes down. The action stays held and
    // reports neither a press nor a release.
    InputFeed::KeyUp(Key::LeftControl);
    EXPECT_EQ(next(), std::tuple(false, true, false));
    player.OnScreenController().SetButton("BattleMouseLeftBtn", false);
    // The release is reported once the last source has let go.
    EXPECT_EQ(next(), std::tuple(false, false, true));
}

TEST_F(Controls, ATouchReachesItsActionThroughWidgetsAndPollInOneFrame)
{
    float stick = 0;
    // The handlers are added in the reverse of the order they must run in: the touch has to set
    // the stick before the poll hands it to the player. Run the other way round, the value would
    // arrive one frame late.
    InputFrame::Polled() += {this, [&] { player.OnScreenController().SetAxis("Left Stick X", stick); }};
    InputFrame::DevicesRead() += {this, [&] { stick = RawInput::Touches().empty() ? 0 : -0.1f; }};
    InputFeed::FingerDown(0, {});
    EXPECT_EQ(Active(), "Turn Left/Right=-0.1;");
}

TEST_F(Controls, APadCountsOnceItIsGivenAndBeyondItsDeadZone)
{
    InputFeed::PadConnected(4, "Test pad");
    InputFeed::PadChanged(4, PadControl::LeftY, -0.6f);
    InputFeed::PadChanged(4, PadControl::RightX, 0.15f);
    // The pad is connected and moved, but it counts for nothing until it is given to the player.
    EXPECT_EQ(Active(), "");

    player.AssignPad(RawInput::GamePads().front().id);
    // Down and up before a frame has run: the press must still show for one frame and be gone in
    // the next.
    InputFeed::PadChanged(4, PadControl::B, 1);
    InputFeed::PadChanged(4, PadControl::B, 0);
    // A dead zone of 0.2 gives this value: (0.6 - 0.2) / (1 - 0.2) = 0.5, with the sign kept. The
    // 0.15 on the other stick lies within it and counts as rest.
    EXPECT_EQ(Active(), "Move Forward/Backward=-0.5;Back=1;");
    EXPECT_EQ(Active(), "Move Forward/Backward=-0.5;");

    InputFeed::PadRemoved(4);
    EXPECT_EQ(Active(), "");
}

TEST_F(Controls, TheLastControllerIsAnnouncedWhenItChanges)
{
    std::vector<std::string> changes;
    // Makes the keyboard the last controller before anyone listens, so the mouse is the first
    // change to be announced.
    With({Key::Tab});
    player.lastControllerChanged += {this, [&](ControllerKind kind) { changes.push_back(EnumName(kind)); }};

    InputFeed::MouseDown(MouseButton::Left);
    RunFrames();
    // The mouse is still down, and this button adds no "Custom" to the list. The axis set further
    // down, with the mouse up, does.
    player.OnScreenController().SetButton("BattleMouseLeftBtn", true);
    RunFrames();
    InputFeed::MouseUp(MouseButton::Left);
    With({Key::W});
    // A second key from the same controller is not announced again.
    With({Key::S});
    player.OnScreenController().SetAxis("Left Stick Y", 1);
    RunFrames();
    InputFeed::PadConnected(0, "Test pad");
    player.AssignPad(0);
    InputFeed::PadChanged(0, PadControl::RightX, 1);
    RunFrames(3);
    EXPECT_THAT(changes, ElementsAre("Mouse", "Keyboard", "Custom", "Joystick"));
}

TEST_F(Controls, AReboundKeySurvivesSavingAndLoading)
{
    std::vector<std::string> names;
    for (const KeyBinding& slot : SlotsOf("Turn Left/Right"))
        names.push_back(fmt::format("{} {}", slot.pole, slot.key));
    EXPECT_THAT(names, ElementsAre("Positive D", "Positive RightArrow", "Negative A", "Negative LeftArrow"));

    // The second slot of Zoom starts out empty, so filling it takes no key away.
    KeyBinding second = SlotsOf("Zoom").at(1);
    EXPECT_EQ(second.key, Key::None);
    second.key = Key::Space;
    ASSERT_TRUE(player.FindKeyMap(EDITABLE)->Replace(second));
    ASSERT_EQ(player.AssignableKeyMaps().size(), 1u);
    const std::string saved = player.AssignableKeyMaps()[0]->ToXml();

    player.LoadDefaultKeyMaps();
    EXPECT_EQ(With({Key::Space}), "");
    player.ClearAssignableKeyMaps();
    // With the assignable maps cleared Z does nothing, but Tab still works, so its binding lies
    // outside them.
    EXPECT_EQ(With({Key::Z, Key::Tab}), "OpenBattleSettings=1;");
    player.AddKeyMapsFromXml({saved});
    EXPECT_EQ(With({Key::Space}), "Zoom=1;");
}

TEST_F(Controls, DamagedSavedMapsGiveWayToTheDefaults)
{
    const std::string slot = fmt::format(R"(<Binding id="{}" key="X"/>)", SlotsOf("Zoom")[0].id);
    const std::string good = R"(<KeyMap category="1">)" + slot + "</KeyMap>";
    // Each text has a single fault: something after the end, a wrong category, a bad binding
    // beside a valid one, or tags left open. The third shows that a map is refused as a whole.
    std::vector<std::string> damaged = {
        good + "x",
        R"(<KeyMap category="0">)" + slot + "</KeyMap>",
        R"(<KeyMap category="1">)" + slot + R"(<Binding id="0" key="9999"/></KeyMap>)",
        R"(<KeyMap category="1"><a><a><a>)",
    };
    // Cuts the good text at each length, from empty to one character short.
    for (size_t length = 0; length < good.size(); ++length)
        damaged.push_back(good.substr(0, length));

    for (const std::string& text : damaged) {
        player.ClearAssignableKeyMaps();
        player.AddKeyMapsFromXml({text});
        // Z is the default key, so it works only if the defaults were brought back after the text
        // was refused.
        EXPECT_EQ(With({Key::Z}), "Zoom=1;") << text;
    }
    player.AddKeyMapsFromXml({good});
    // The saved map holds a single slot, yet R still reloads: the slots it leaves out go on
    // working.
    EXPECT_EQ(With({Key::X, Key::R}), "Zoom=1;ForceReload=1;");
}

TEST(InputBehaviour, ReadsWhatItWroteAndRefusesNonsense)
{
    InputBehaviour behaviour;
    EXPECT_TRUE(behaviour.ImportXml(InputBehaviour{.deadZone = 0.35f}.ToXml()));
    EXPECT_FALSE(behaviour.ImportXml(R"(<Behaviour deadZone="NaN" pressPoint="0.5"/>)"));
    EXPECT_FALSE(behaviour.ImportXml(R"(<Behaviour deadZone="0.1" pressPoint="0"/>)"));
    // A refused import changes nothing. The 0.1 of the last text was fine in itself and still must
    // not be taken over.
    EXPECT_EQ(behaviour.deadZone, 0.35f);
}

} // namespace
