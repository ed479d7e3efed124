/*
 * Encodes values and decodes them again to check that type and content survive, and feeds the
 * decoder malformed bytes, which must give an empty result instead of an exception. Encoding does
 * throw, for a type that was never registered. Custom types are registered with the codec for the
 * whole process, so the test that expects Flag to be unknown at first has to come before the other
 * one that registers it.
 */
#include "engine/realtime/WireCodec.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Flag {
    std::uint8_t colour;
};

void RegisterFlag()
{
    // Throws on empty bytes, through at(), and gives null for colour 0. The bad bytes below need
    // both of these failures.
    WireCodec::Register<Flag>(
        70, [](const Flag& flag) { return WireBytes{flag.colour}; },
        [](const WireBytes& bytes) { return bytes.at(0) == 0 ? nullptr : std::make_shared<Flag>(bytes[0]); });
}

TEST(WireCodec, EveryValueKeepsItsTypeAndContent)
{
    const WireValue values[] = {nullptr,
                                true,
                                std::uint8_t{1},
                                1,
                                std::int64_t{1},
                                1.0f,
                                1.0,
                                "ёж",
                                Vector2(1, 2),
                                Vector3(1, 2, 3),
                                Quaternion(4, 1, 2, 3),
                                WireArray{1, 2},
                                std::vector{1, 2},
                                std::vector{1.0f, 2.0f},
                                std::vector<int>(),
                                std::vector<bool>(),
                                std::vector<std::string>{std::string(300, 'x'), ""},
                                WireTable{{"b", 1}, {2, WireArray{nullptr}}},
                                WireTable{{2, WireArray{nullptr}}, {"b", 1}}};
    for (const WireValue& value : values) {
        const auto decoded = WireCodec::Decode(WireCodec::Encode(value));
        ASSERT_TRUE(decoded) << value.ToString();
        // Compares with every value in the list, so each must equal itself and nothing else: a 1
        // stays apart from the 1 of every other number type, an empty list of ints from an empty
        // list of bools, and a table from the same entries in another order.
        for (const WireValue& other : values)
            EXPECT_EQ(*decoded == other, &other == &value) << value.ToString() << " and " << other.ToString();
    }
    // No conversion between number types, alone or in a list; asking for the wrong one throws.
    EXPECT_THROW(WireValue(1).As<float>(), WireError);
    EXPECT_THROW(WireValue(std::vector{1}).As<std::vector<float>>(), WireError);
}

TEST(WireCodec, ArraysWrittenOverAKeptBufferAreTheBytesOfTheirArray)
{
    const std::vector<WireArray> cases[] = {{}, {{}}, {{1, Vector3(1, 2, 3)}, {}, {"x", WireArray{2.0f}}}};
    // Longer than any of the results and full of other bytes, so a leftover tail or a byte not
    // written would show in the comparison.
    WireBytes kept(500, 0xAB);
    for (const std::vector<WireArray>& arrays : cases) {
        WireCodec::EncodeArrays(arrays, kept);
        EXPECT_EQ(kept, WireCodec::Encode(WireArray(arrays.begin(), arrays.end())));
    }
}

TEST(WireCodec, CustomTypesTravelAloneAndInArraysWithGaps)
{
    const auto red = std::make_shared<Flag>(7);
    EXPECT_THROW(WireCodec::Encode(red), WireError);
    RegisterFlag();

    using Flags = std::vector<std::shared_ptr<Flag>>;
    const WireArray decoded = WireCodec::Decode(WireCodec::Encode(WireArray{red, Flags{nullptr, red}}))->Elements();
    EXPECT_EQ(decoded[0].As<std::shared_ptr<Flag>>()->colour, 7);
    // The list comes back under its own C++ type, with the null still in its place.
    const auto flags = std::any_cast<Flags>(WireCodec::Unwrap(decoded[1]));
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0], nullptr);
    EXPECT_EQ(flags[1]->colour, 7);
}

TEST(WireCodec, BadBytesGiveNothing)
{
    RegisterFlag();
    // A hundred thousand arrays, each inside the one before. A decoder that followed them all by
    // recursion would run out of stack.
    WireBytes deep;
    for (int i = 0; i < 100'000; ++i)
        deep.insert(deep.end(), {11, 1});
    deep.push_back(0);

    const struct {
        const char* why;
        WireBytes bytes;
    } cases[] = {
        {"empty", {}},
        {"an unknown tag", {99}},
        {"cut short", {3, 1, 0}},
        {"bytes left over", {0, 0}},
        {"a count beyond the packet", {11, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {"nested too deeply", deep},
        {"an unknown custom type", {14, 71, 1, 7}},
        {"a decoder that throws", {14, 70, 0}},
        {"a decoder that gives nothing", {14, 70, 1, 0}},
    };
    // The same layout with colour 7 decodes, so the cases that differ from it in one point fail
    // for the reason they name.
    ASSERT_TRUE(WireCodec::Decode(WireBytes{14, 70, 1, 7}));
    for (const auto& [why, bytes] : cases)
        EXPECT_FALSE(WireCodec::Decode(bytes)) << why;
}

} // namespace
