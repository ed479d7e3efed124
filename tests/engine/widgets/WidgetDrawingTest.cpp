/*
 * Stacks two coloured squares on a headless screen and reads the pixel in the middle as their
 * order changes, so whichever widget lies on top gives the result. Each step builds on the state
 * left by the one before.
 */
#include "engine/content/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Sprite.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(WidgetDrawing, GoesBySortingOrderThenDepthThenTreeOrder)
{
    Window::Open({.size = glm::ivec2(320, 180), .headless = true, .limitFrameRate = false});
    const Ref<SceneObject> screen = Resources::Spawn("Widgets/Screen");
    const auto square = [&](Color color) {
        const Ref<Sprite> sprite = SceneObject::Create("Square", screen)->Add<Sprite>();
        sprite->SetPicture("solid");
        sprite->SetSize({200, 200});
        sprite->SetColor(color);
        return sprite;
    };
    const auto middle = [] { return Screen::Capture()->PixelAt(Screen::Width() / 2, Screen::Height() / 2).ToColor(); };

    const Ref<Sprite> red = square(Color::RED), green = square(Color::GREEN);
    // Switching red off and on must not bring it to the front: at equal order and depth, the later
    // place in the tree still wins.
    red->SetEnabled(false);
    red->SetEnabled(true);
    EXPECT_EQ(middle(), Color::GREEN);
    red->Object().SetLocalPosition({0, 0, -1});
    EXPECT_EQ(middle(), Color::RED);
    // Sorting order is compared first, so 1 beats red's nearer z of -1.
    green->SetSortingOrder(1);
    green->Object().SetParent(nullptr);
    EXPECT_EQ(middle(), Color::GREEN) << "a widget under no camera is the main one's";

    // z -0.5 lies between red at -1 and green at 0.
    SceneObject::Create("Mask", screen)->Add<Mask>()->Object().SetLocalPosition({0, 0, -0.5f});
    EXPECT_EQ(middle(), Color::RED) << "only the green one is behind the mask";

    Resources::Spawn("Widgets/DarkLayer", {.parent = screen})->SetLocalPosition({0, 0, -100});
    EXPECT_LT(middle().r, 0.5f);
    Resources::Spawn("Widgets/Spotlight", {.parent = &red->Object()});
    EXPECT_EQ(middle(), Color::RED);
}
