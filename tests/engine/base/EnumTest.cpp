/*
 * Checks that enums declared through the naming macros can be written as names and parsed back.
 * The declarations at the top mix implicit, negative, repeated and computed values, and the tests
 * compare the results with them.
 */
#include "engine/base/Enum.h"

#include <gtest/gtest.h>

namespace enum_test {

// Prone follows Crouching and is 6, Lying repeats that 6, and Far is 256 - 1 = 255. A repeated
// value is written with the name declared first.
NAMED_ENUM(Stance, Standing, Crouching = 5, Prone, // A comment, with a comma.
           Unknown = -1, Lying = Prone, Far = 0x1'00 - 1, );

struct Wall {
    NAMED_FLAGS(Sides, None = 0, Left = 1 << 0, Right = 1 << 1, Top = (1 << 29), Both = Left | Right);
};
using Sides = Wall::Sides;

NAMED_ENUM_OF(Small, std::uint8_t, Only = 200);

TEST(Enum, NamesAndValuesComeFromTheDeclaration)
{
    using enum Stance;
    EXPECT_EQ(engine::EnumValues<Stance>(), (std::vector{Standing, Crouching, Prone, Unknown, Lying, Far}));
    EXPECT_EQ(fmt::format("{} {} {} {}", Unknown, Lying, Stance{7}, Small::Only), "Unknown Prone 7 Only");
}

TEST(Enum, ParsesNamesAndNumbers)
{
    EXPECT_EQ(engine::ParseEnum<Stance>(" Prone "), Stance::Prone);
    EXPECT_EQ(engine::ParseEnum<Stance>("pRONE", true), Stance::Prone);
    EXPECT_EQ(engine::ParseEnum<Stance>("-1"), Stance::Unknown);
    for (const char* text : {"prone", "", "Prone,", "99999999999"})
        EXPECT_FALSE(engine::ParseEnum<Stance>(text)) << text;
    // The number must fit the underlying type, and 256 is one too many for eight bits.
    EXPECT_FALSE(engine::ParseEnum<Small>("256"));
    EXPECT_THROW(engine::ToEnum<Stance>("Flying"), std::invalid_argument);
}

TEST(Enum, CombinationsOfFlagsHaveNames)
{
    // Both stands for its two sides in the text. In 5 the bit 4 has no name, so the whole value is
    // written as a number.
    const std::pair<Sides, const char*> cases[] = {{Sides::None, "None"},
                                                   {Sides::Top | Sides::Left, "Left, Top"},
                                                   {Sides::Top | Sides::Both, "Both, Top"},
                                                   {Sides{5}, "5"}};
    for (const auto& [sides, name] : cases) {
        EXPECT_EQ(engine::EnumName(sides), name);
        EXPECT_EQ(engine::ParseEnum<Sides>(name), sides);
    }
}

} // namespace enum_test
