/*
 * Feeds mouse events to a selector over a strip of twelve items and follows its target offset from
 * press through drag and release until the strip comes to rest. Frames are run between the events
 * so that each is handled before the next.
 */
#include "game/ui/elements/HorizontalSelector.h"
#include "engine/content/Resources.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/ScrollArea.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(HorizontalSelector, OnADesktopTheMouseDragsTheViewAndAFlingCarriesItFurther)
{
    const Ref<SceneObject> screen = Resources::Spawn("Widgets/Screen");
    const Ref<SceneObject> strip = Resources::Spawn("Widgets/Strip", {.parent = screen});
    const Ref<ScrollArea> view = strip->Get<ScrollArea>();
    HorizontalSelector selector;
    selector.Initialize(view);
    for (int item = 0; item < 12; ++item)
        selector.AddItem("Hangar/Crews/SelectorItem");
    selector.Enable();
    RunFrames(2);
    // With nothing beyond the visible part there would be no offset to drag to.
    ASSERT_GT(view->ContentLength(), view->VisibleLength());

    const InterfaceCamera& camera = *screen->Get<InterfaceCamera>();
    const Vector2 start = camera.PointToScreen(Vector2(strip->Position()) + Vector2(600, -100));
    InputFeed::MouseMove(start, {});
    InputFeed::MouseDown(MouseButton::Left);
    RunFrames();
    // Moving left by 100 pulls later items into view, hence a target above 0.
    InputFeed::MouseMove(start - Vector2(100, 0), {});
    RunFrames();
    const std::optional<float> dragged = selector.PendingTarget();
    ASSERT_TRUE(dragged) << "a move while pressed drags";
    EXPECT_GT(*dragged, 0);
    EXPECT_FALSE(view->IsSwiping()) << "the view's own swipe gives way to the selector's drag";

    InputFeed::MouseUp(MouseButton::Left);
    RunFrames();
    ASSERT_TRUE(selector.PendingTarget());
    EXPECT_GT(*selector.PendingTarget(), *dragged) << "the release flings three times as far";
    RunSeconds(3);
    EXPECT_GT(selector.CurrentOffset(), *dragged);
    // An empty target means that the strip has arrived; three seconds leave time for the fling to
    // run out.
    EXPECT_FALSE(selector.PendingTarget());

    selector.Disable();
    EXPECT_TRUE(view->AllowsSwipes());
    screen->DestroyNow();
}
