/*
 * Checks click dispatch by button name and the scrolling of a list. Handlers are registered
 * statically under a name, and a click on the controller reaches those of the touched button.
 * ScrollPanel is repeated per frame: its result is the request to pass in next time.
 */
#include "game/hangar/GUIController.h"

#include "engine/widgets/ScrollArea.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

TEST(GUIController, HandlersOfOneNameRunInOrderAndOutliveASecondController)
{
    // The controller made first must be the only one, also when the test runs again in the same process.
    const ResetAtEnd reset;
    const Ref<GUIController> controller = SceneObject::Create("First")->Add<GUIController>();
    const Ref<Touchable> button = SceneObject::Create("btnBack")->Add<Touchable>();
    std::string calls;
    const Delegate<std::string> first{controller, [&](const std::string& name) { calls += name; }};
    GUIController::ListenButtonClick("btnBack", first);
    GUIController::ListenButtonClick("btnBack", {controller, [&] { calls += "!"; }});

    const Ref<GUIController> second = SceneObject::Create("Second")->Add<GUIController>();
    RunFrames(1);
    EXPECT_FALSE(second);

    controller->ButtonClick(button);
    controller->ButtonClick(SceneObject::Create("btnUnknown")->Add<Touchable>());
    GUIController::RemoveButtonClickListener("btnBack", first);
    controller->ButtonClick(button);
    // The first click adds the name and the mark, the unknown button nothing, and the click after
    // the removal just the mark.
    EXPECT_EQ(calls, "btnBack!!");
}

TEST(GUIController, AListJumpsOrGlidesToItsPosition)
{
    const Ref<ScrollArea> area = SceneObject::Create("List")->Add<ScrollArea>();
    area->SetContentLength(5000);
    // A request of 2.5 lands on 0.5 within the call, while 1 below comes back as pending and moves
    // the list over later frames.
    EXPECT_EQ(GUIController::ScrollPanel(area, 2.5f), GUIController::NOTHING_TO_SCROLL);
    EXPECT_FLOAT_EQ(area->Value(), 0.5f);

    float pending = GUIController::ScrollPanel(area, 1);
    EXPECT_EQ(pending, 1);
    for (int frame = 0; frame < 100 && pending >= 0; ++frame) {
        RunFrames(1);
        pending = GUIController::ScrollPanel(area, pending);
    }
    EXPECT_EQ(pending, GUIController::NOTHING_TO_SCROLL);
    EXPECT_NEAR(area->Value(), 1, 0.01f);
}

} // namespace
