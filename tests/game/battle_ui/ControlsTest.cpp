/*
 * Checks the arithmetic behind the controls and the reading of a stored button layout. The
 * functions under test are static and get all they need as arguments, so no scene or battle is
 * built.
 */
#include "game/battle_ui/cameras/CameraSteering.h"
#include "game/battle_ui/controls/JoystickController.h"
#include "game/battle_ui/layout/ButtonSettingsJSON.h"

#include <gtest/gtest.h>

TEST(CameraSteering, PitchStopsAtFortyDegreesHoweverFastItTurns)
{
    // Results lie between 0 and 360, a negative pitch being written as 360 plus it. So 315 means
    // -45, is held at -40 and comes back as 320, while 410 is 50 after a full turn and is held at
    // 40.
    const struct {
        float wanted;
        float limited;
    } cases[] = {{10, 10}, {45, 40}, {179, 40}, {315, 320}, {-10, 350}, {-60, 320}, {410, 40}};
    for (const auto& [wanted, limited] : cases)
        EXPECT_NEAR(CameraSteering::LimitPitch(wanted), limited, 1e-3) << wanted;
}

TEST(JoystickController, OutputFollowsTheRingTheDeadZoneAndTheSensitivity)
{
    // A deflection of length 2 is scaled to length 1 and keeps its direction. The dead zone
    // includes its own edge: 0.07 gives 0, while 0.08 passes unchanged.
    const struct {
        const char* why;
        Vector2 deflection;
        float sensitivity;
        Vector2 output;
    } cases[] = {
        {"never beyond the ring", {1.2f, 1.6f}, 0.5f, {0.6f, 0.8f}},
        {"the dead zone cuts each axis, and does not rescale", {0.07f, -0.08f}, 0.5f, {0, -0.08f}},
        {"a high sensitivity lifts a small push", {0.1f, 0}, 0.65f, {0.207f, 0}},
    };
    for (const auto& [why, deflection, sensitivity, output] : cases)
        EXPECT_LT(Distance(JoystickController::Response(deflection, Vector2(0.07f), Vector2(sensitivity)), output),
                  2e-3)
            << why;
}

TEST(JoystickController, ANearlyStraightPushRunsStraightAhead)
{
    // Straightening drops the sideways part and keeps the forward 0.95 as it is. The pushes below
    // each miss on one count: too far sideways, too little forward, or backward.
    EXPECT_EQ(JoystickController::Straightened({0.5f, 0.95f}), Vector2(0, 0.95f));
    for (const Vector2& push : {Vector2(0.6f, 0.95f), Vector2(0.5f, 0.9f), Vector2(0.2f, -0.95f)})
        EXPECT_EQ(JoystickController::Straightened(push), push);
}

TEST(ButtonSettingsJSON, AbsentMembersAreZeroAndDamageGivesNoLayout)
{
    const auto layout = ButtonSettingsJSON::Parse(R"({"bonus2_pos": {"x": 3, "y": -4.5}, "punch_s": {"z": 1}})");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->positions[EnumNumber(LayoutButton::Bonus2)], Vector3(3, -4.5f, 0));
    EXPECT_EQ(layout->scales[EnumNumber(LayoutButton::Punch)], Vector3(0, 0, 1));
    EXPECT_EQ(layout->positions[EnumNumber(LayoutButton::Fire)], Vector3());

    // A single bad member costs the whole layout, even a number such as 1e300 that no float can
    // hold.
    for (const char* damaged : {"", "[]", R"({"fire_pos": {"x": 1)", R"({"fire_pos": 3})",
                                R"({"zoom_s": {"x": "big"}})", R"({"zoom_s": {"x": 1e300}})"})
        EXPECT_FALSE(ButtonSettingsJSON::Parse(damaged)) << damaged;
}
