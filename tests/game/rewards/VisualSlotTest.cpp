/*
 * Drives the slot machine prefab through simulated seconds and reads the lever and reels straight
 * from the scene. A click on the slot swings the lever and starts three long turns of different
 * lengths, which end on fixed angles that `SlotsPosition` maps to symbols. The tests also cover a
 * click during a turn and the direct way to the end angles, with no click at all.
 */
#include "game/rewards/wheel/VisualSlot.h"
#include "engine/content/Resources.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// The reel's angle about its own X axis, from 0 to 360.
float ReelAngle(const Ref<SceneObject>& reel)
{
    // For a turn about X alone, x and w are the sine and cosine of half the angle, so the
    // arctangent is doubled. That gives -360 to 360; adding 720 before the remainder keeps the
    // result positive, as -320 + 720 = 400 becomes 40.
    const Quaternion rotation = reel->LocalRotation();
    return std::fmod(glm::degrees(2 * std::atan2(rotation.x, rotation.w)) + 720.0f, 360.0f);
}

struct Slot {
    Ref<SceneObject> root = Resources::Spawn("SlotMachine");
    Ref<VisualSlot> slot = root->Get<VisualSlot>();
    Ref<SceneObject> reel(const char* name) const { return root->Find(name); }
};

} // namespace

TEST(VisualSlot, ThePulledLeverStopsTheReelsOnCherryBarAndWatermelonInTurn)
{
    CapturedLog log;
    Slot machine;
    machine.slot->OnClick();
    EXPECT_EQ(log.Count("Клик прошёл"), 1);
    RunSeconds(0.45f);
    EXPECT_GT(machine.reel("Lever")->LocalEulerAngles().x, 60) << "the lever goes down";
    RunSeconds(0.6f);
    EXPECT_LT(std::fabs(machine.reel("Lever")->LocalEulerAngles().x), 45) << "and comes back";

    // Each reel turns ten times and a little more, and they come to rest left, right, centre.
    RunSeconds(6.2f);
    // This is 7.25 s after the click: 0.45 + 0.6 + 6.2. The left reel must already rest while the
    // right one moves.
    const float leftAt7 = ReelAngle(machine.reel("Left"));
    const float rightAt7 = ReelAngle(machine.reel("Right"));
    RunSeconds(1.0f);
    EXPECT_NEAR(ReelAngle(machine.reel("Left")), leftAt7, 0.01f);
    EXPECT_NEAR(leftAt7, 40, 0.1f);
    EXPECT_GT(std::fabs(ReelAngle(machine.reel("Right")) - rightAt7), 0.001f) << "the right reel still turns at 7 s";
    RunSeconds(1.0f);
    EXPECT_NEAR(ReelAngle(machine.reel("Right")), 85, 0.1f);
    EXPECT_NEAR(ReelAngle(machine.reel("Center")), 120, 0.1f);
    const auto& symbols = machine.slot->SlotsPosition();
    EXPECT_EQ(symbols.at(40), "cherry");
    EXPECT_EQ(symbols.at(85), "bar");
    EXPECT_EQ(symbols.at(120), "watermelon");
}

TEST(VisualSlot, ASecondPullRestartsTheReelsFromNought)
{
    Slot machine;
    machine.slot->OnClick();
    RunSeconds(2);
    machine.slot->OnClick();
    EXPECT_NEAR(ReelAngle(machine.reel("Left")), 0, 0.01f) << "all three start again from 0°";
    EXPECT_NEAR(ReelAngle(machine.reel("Right")), 0, 0.01f);
    // Counted from the second click, so a turn left over from the first would show as a wrong
    // angle.
    RunSeconds(7.1f);
    EXPECT_NEAR(ReelAngle(machine.reel("Left")), 40, 0.1f) << "and the restarted turns run whole";
    RunSeconds(2);
    EXPECT_NEAR(ReelAngle(machine.reel("Center")), 120, 0.1f);
}

TEST(VisualSlot, TheEndPositionIsReachedFromAnywhere)
{
    Slot machine;
    machine.reel("Left")->SetLocalEulerAngles({300, 0, 0});
    machine.slot->GoToEndPosition();
    RunSeconds(2.1f);
    EXPECT_NEAR(ReelAngle(machine.reel("Left")), 40, 0.1f);
    EXPECT_NEAR(ReelAngle(machine.reel("Right")), 85, 0.1f);
    EXPECT_NEAR(ReelAngle(machine.reel("Center")), 120, 0.1f);
}
