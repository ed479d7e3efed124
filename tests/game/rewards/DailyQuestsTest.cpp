/*
 * Runs QuestModel's static helpers on task records parsed from JSON and on reward amounts, with no
 * game started. A task's remainder is a whole number that stops at zero, while its progress is a
 * share that may pass 1.
 */
#include "engine/value/Json.h"
#include "game/rewards/quests/daily/QuestModel.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DailyQuests, ATaskTellsWhatIsLeftAndHowFarItIs)
{
    // Progress of a "move" task counts in thousandths of its amount: 2500 of 5 is 2.5 done, so the
    // remaining 2.5 rounds up to 3. The other actions count one to one, and a task without an
    // amount is already finished.
    const struct {
        const char* task;
        int left;
        float progress;
    } cases[] = {
        {R"({"action": "move", "amount": 5, "progress": 2500})", 3, 0.5f},
        {R"({"action": "move", "amount": 5, "progress": 4999})", 1, 0.9998f},
        {R"({"action": "move", "amount": 5, "progress": 6000})", 0, 1.2f},
        {R"({"action": "Kill", "amount": 3, "progress": 1})", 2, 1 / 3.0f},
        {R"({"action": "buyModule", "amount": 1, "progress": 1})", 0, 1},
        {R"({"action": "Hit", "amount": 3, "progress": 5})", 0, 5 / 3.0f},
        {R"({"action": "Shoot"})", 0, 1},
    };
    for (const auto& [text, left, progress] : cases) {
        const Value task = *Json::Parse(text);
        EXPECT_EQ(QuestModel::MissingAmount(task), left) << text;
        EXPECT_FLOAT_EQ(QuestModel::ProgressOf(task), progress) << text;
    }
}

TEST(DailyQuests, OnlyARewardAboveFiftyGoldOrFiftyThousandSilverIsElite)
{
    EXPECT_FALSE(QuestModel::IsEliteReward(50, "gold"));
    EXPECT_TRUE(QuestModel::IsEliteReward(51, "gold"));
    EXPECT_FALSE(QuestModel::IsEliteReward(50000, "silver"));
    EXPECT_TRUE(QuestModel::IsEliteReward(50001, "silver"));
    EXPECT_FALSE(QuestModel::IsEliteReward(90000, "Silver")) << "the currency is compared exactly";
}
