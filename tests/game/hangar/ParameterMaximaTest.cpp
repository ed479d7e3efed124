/*
 * Checks how the values of a group's units are reduced to one maximum per parameter.
 */
#include "game/hangar/controller/ParameterMaxima.h"

#include <gtest/gtest.h>

namespace {

using enum UnitParameter;

TEST(ParameterMaxima, AGroupsScaleIsItsBestBaseValuePlusItsBestUpgradedOne)
{
    const GroupValues group{.base = {{{Armor, 100}, {Speed, 6}}, {{Armor, 140}, {Speed, 4}}},
                            .fullyUpgraded = {{{Armor, 190}, {Speed, 7}}, {{Armor, 160}, {Speed, 5}}}};
    ParameterMaxima maxima;
    maxima.Store(2, group.Total());
    // The two bests may come from different units: 140 of the second plus 190 of the first. A
    // parameter that no unit has counts as 0.
    EXPECT_EQ(maxima.Of(Armor), (ParameterMaxima::Table{{2, 330}}));
    EXPECT_EQ(maxima.Of(Speed), (ParameterMaxima::Table{{2, 13}}));
    EXPECT_EQ(maxima.Of(RocketDamage), (ParameterMaxima::Table{{2, 0}}));
}

} // namespace
