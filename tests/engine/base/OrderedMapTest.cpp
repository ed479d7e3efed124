/*
 * Checks that entries keep their order of insertion, with a few entries and with many.
 */
#include "engine/base/OrderedMap.h"

#include <gtest/gtest.h>

namespace engine {

TEST(OrderedMap, KeepsTheOrderOfInsertionAtAnySize)
{
    for (const int count : {4, 40}) {
        OrderedMap<std::string, int> original;
        for (int i = count; i > 0; --i)
            original.Add(std::to_string(i), i);
        auto map = original;
        original.clear();

        map.Set("3", 30);
        EXPECT_TRUE(map.Remove("2"));
        EXPECT_FALSE(map.Contains("2"));
        // The right side is evaluated first, so inserting the new key must leave the entry of "4"
        // readable.
        map["2"] = map["4"];

        const auto values = map.Values();
        // Overwriting "3" kept its place, while "2" was removed and came back at the end.
        EXPECT_EQ(std::vector(values.end() - 4, values.end()), (std::vector{4, 30, 1, 4}));
        EXPECT_EQ(map.At("2"), 4);
        EXPECT_THROW(map.Add("1", 0), std::invalid_argument);
        EXPECT_THROW(map.At("0"), std::out_of_range);
    }
}

} // namespace engine
