/*
 * Runs a table of rows, areas and expected corners through ContextMenu::PlaceBesideRow, then
 * checks that the menu opened there leaves the row uncovered.
 */
#include "game/ui/menus/ContextMenu.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ContextMenu, ARowsMenuStandsClearOfTheRowAndInsideItsArea)
{
    // A 1280x720 screen about its centre; the menu hangs down from its top left corner.
    const Rect screen{-640, -360, 1280, 720};
    const Vector2 menu{200, 150};
    const float gap = 55;
    // The first row ends at -500 + 300 = -200, and the gap of 55 gives x = -145. In the second, a
    // menu hanging from -260 would reach -410, below -360, so its foot goes to -300 and its top to
    // -150. The fourth would need 500 + 55 + 200 = 755, past 640, so it goes under, at 500 - 200 =
    // 300.
    const struct {
        const char* why;
        Rect row;
        Rect area;
        Vector2 at;
    } cases[] = {
        {"beside the row's end, level with its top", {-500, 0, 300, 40}, screen, {-145, 40}},
        {"beside, near the foot opens upwards to the row's foot", {-500, -300, 300, 40}, screen, {-145, -150}},
        {"beside, a row scrolled past the top keeps it in", {-500, 340, 300, 40}, screen, {-145, 360}},
        {"too wide to stand beside: under the row, ending at its end", {-600, 0, 1100, 40}, screen, {300, 0}},
        {"under, near the foot opens above the row", {-600, -300, 1100, 40}, screen, {300, -110}},
        {"under, a row past the right edge keeps it in", {0, 0, 700, 40}, screen, {440, 0}},
        {"under, a row narrower than the menu keeps it in on the left",
         {-100, 0, 100, 40},
         {-100, -360, 300, 720},
         {-100, 0}},
    };
    for (const auto& [why, row, area, at] : cases) {
        const Vector2 placed = ContextMenu::PlaceBesideRow(row, menu, area, gap);
        EXPECT_FLOAT_EQ(placed.x, at.x) << why;
        EXPECT_FLOAT_EQ(placed.y, at.y) << why;
        // A Rect starts at its bottom left, so the menu's height comes off the top.
        const Rect opened{placed.x, placed.y - menu.y, menu.x, menu.y};
        EXPECT_FALSE(opened.Overlaps(row.Intersection(area))) << why;
    }
}
