/*
 * Checks that gold is level times coefficient, rounded up: 3 × 1.5 is 4.5 and pays 5.
 */
#include "game/rewards/bonuses/LevelUpAward.h"

#include <gtest/gtest.h>

TEST(LevelUpAward, GoldRoundsUpInSinglePrecisionAsTheServerPaysIt)
{
    // The case 10 × 1.1f needs float arithmetic: there the product is exactly 11, while in double
    // it lies slightly above and would round up to 12.
    const struct {
        int level;
        float coefficient;
        int gold;
    } cases[] = {{5, 1, 5}, {3, 1.5f, 5}, {10, 1.1f, 11}, {6, 0.5f, 3}};
    for (const auto& [level, coefficient, gold] : cases)
        EXPECT_EQ(LevelUpAward::GoldAwardOf(level, coefficient), gold) << level << " × " << coefficient;
}
