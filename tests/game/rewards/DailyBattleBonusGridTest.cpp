/*
 * Tests the arithmetic of the daily bonus grid: where a day's card sits, how long the content is
 * and how far to scroll for a given day. Each case builds a grid for a number of days and asks its
 * aligner, with indices counted from zero.
 */
#include "engine/content/Resources.h"
#include "engine/widgets/ScrollArea.h"
#include "game/rewards/bonuses/DailyBattleBonusAligner.h"
#include "game/rewards/bonuses/DailyBattleBonusItem.h"
#include "support/Frames.h"
#include "support/HubServices.h"

#include <gtest/gtest.h>

namespace {

/// The calendar's grid (the hub's services started) of three columns, with the hangar's day card (300 by 200) as its
/// item.
struct Grid {
    // The members are initialised first, in the order root, day, aligner, because the aligner is
    // looked up under root.
    explicit Grid(int days) { aligner->Initialize(*day->Get<DailyBattleBonusItem>(), days); }
    ~Grid()
    {
        root->Destroy();
        day->Destroy();
        // Lets the destruction take effect before a loop builds its next grid.
        RunFrames(1);
    }

    Ref<SceneObject> root = Resources::Spawn("BonusGrid");
    Ref<SceneObject> day = Resources::Spawn("Hangar/DailyBonus/Day");
    Ref<DailyBattleBonusAligner> aligner = root->Find("Days")->Get<DailyBattleBonusAligner>();
};

} // namespace

TEST(DailyBattleBonusGrid, DaysFillRowsOfColumnsFromTheTopLeft)
{
    const HubServices hub;
    const Grid grid(7);
    // Half a card in from the paddings, then a card and its offset per column and per row.
    EXPECT_EQ(grid.aligner->GetPositionByIndex(0), Vector3(8 + 150, -10 - 100, 0));
    // Index 4 in three columns is row 4 / 3 = 1 and column 4 % 3 = 1. One column step is 300 + 16,
    // one row step 200 + 20.
    EXPECT_EQ(grid.aligner->GetPositionByIndex(4), Vector3(8 + 150 + 316, -10 - 100 - 220, 0)) << "row 1, column 1";
    grid.aligner->UpdateContentLength(0);
    EXPECT_FLOAT_EQ(grid.root->Find("Days")->Get<ScrollArea>()->ContentLength(), 6 + 10 + 3 * 220) << "three rows";
}

TEST(DailyBattleBonusGrid, ScrollsToTheRowOfADayAndNotAtAllWithinOneRow)
{
    const HubServices hub;
    const struct {
        const char* why;
        int days;
        int day;
        float value;
    } cases[] = {
        {"the middle one of three rows", 7, 4, 0.5f},
        {"the last row", 7, 6, 1},
        {"a day beyond the calendar is its last", 7, 30, 1},
        {"a day before it is its first", 7, -1, 0},
        {"all days in one row", 3, 2, 0},
        {"a full single row", 3, 0, 0},
        {"no days", 0, 0, 0},
    };
    for (const auto& [why, days, day, value] : cases) {
        const Grid grid(days);
        grid.aligner->ScrollToItem(day);
        EXPECT_FLOAT_EQ(grid.aligner->ScrollValue(), value) << why;
    }
}
