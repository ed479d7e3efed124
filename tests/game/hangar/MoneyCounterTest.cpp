/*
 * Reads a counting balance off a label frame by frame and compares the run with an expected
 * series. The cases share one counter and one label, so each starts from the balance at which the
 * one before it ended, and their order matters.
 */
#include "game/hangar/controller/MoneyCounter.h"

#include "engine/widgets/Label.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

std::int64_t Shown(const Label& label)
{
    std::string digits = label.Text();
    // Separators between digits are dropped, but a minus sign stays so that a negative amount is
    // seen.
    std::erase_if(digits, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)) && c != '-'; });
    return std::stoll(digits);
}

/// What the label shows in each frame until it has stood at the balance for a few frames.
std::vector<std::int64_t> CountTo(MoneyCounter& counter, const Ref<Label>& label, int balance)
{
    counter.Show(label, balance);
    std::vector<std::int64_t> frames;
    for (int frame = 0; frame < 100 && std::ranges::count(frames, balance) < 3; ++frame) {
        RunFrames(1);
        frames.push_back(Shown(*label));
    }
    // The loop ends with three frames at the balance; two are cut so that it stands once at the
    // end.
    frames.resize(frames.size() - 2);
    return frames;
}

TEST(MoneyCounter, TheFirstBalanceShowsAtOnceAndLaterOnesCountInSixtyTruncatedSteps)
{
    const Ref<Label> label = SceneObject::Create("Gold")->Add<Label>();
    MoneyCounter counter;
    counter.Show(label, 1000);
    EXPECT_EQ(Shown(*label), 1000);

    const struct {
        int balance;
        std::int64_t first, step, last;
    } cases[] = {
        // 1.5 a frame is truncated to 1, so the count stops short and jumps.
        {1090, 1000, 1, 1059},
        {200, 1090, -14, 264},
        {200, 200, 0, 200},
    };
    for (const auto& [balance, first, step, last] : cases) {
        SCOPED_TRACE(balance);
        const std::vector<std::int64_t> frames = CountTo(counter, label, balance);
        if (step == 0) {
            EXPECT_EQ(frames, std::vector<std::int64_t>{balance});
            continue;
        }
        // From 1090 to 200 the step is -890 / 60, cut to -14: sixty frames run from 1090 to 264,
        // one more stays at 264, and the last shows 200.
        ASSERT_EQ(frames.size(), 62u);
        for (int i = 0; i < 60; ++i)
            EXPECT_EQ(frames[i], first + i * step) << i;
        EXPECT_EQ(frames[60], last);
        EXPECT_EQ(frames[61], balance);
    }
}

} // namespace
