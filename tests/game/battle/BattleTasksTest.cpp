/*
 * Checks the panel that tells a player in battle how his tasks are getting on. A test reports
 * progress with ReportTaskProgress, lets time pass and compares the label texts with what it
 * expects. The profile's task list is the shared state: progress adds up in it over a test, so the
 * numbers in later lines depend on the earlier reports.
 */
#include "engine/content/Resources.h"
#include "engine/value/Json.h"
#include "engine/widgets/Label.h"
#include "game/battle/tasks/BattleTaskAction.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/localisation/Localizer.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

// The localizer has to finish loading before the panel is spawned, because the tests compare
// finished English texts. Of the tasks, "die" is already rewarded and takes no reports, and kills
// count towards the first matching entry, with amount 3, not the one with 9.
class BattleTasks : public testing::Test {
protected:
    BattleTasks()
    {
        Resources::Spawn("Common/CoroutineHelper");
        Resources::Spawn("Common/Dispatcher");
        SceneObject::Create("Localizer")->Add<Localizer>();
        EXPECT_TRUE(RunUntil(Localizer::Loaded));
        ProfileInfo::Instance()->questDict = *Json::Parse(R"({"tasks": [
            {"action": "die", "amount": 1, "isRewardReceived": true}, {"action": "3", "amount": 1},
            {"action": "kill", "amount": 3}, {"action": "Kill", "amount": 9},
            {"action": "shoot", "amount": 50, "progress": 12}, {"action": "hit", "amount": 5}]})");
        panel = Resources::Spawn("Battle/TasksPanel");
    }

    /// From the top down.
    Lines Shown() const
    {
        auto labels = panel->GetAllInChildren<Label>();
        // Negating the height puts the highest label first, and the stable sort keeps labels of
        // equal height in the order of the hierarchy.
        std::ranges::stable_sort(labels, {}, [](const Ref<Label>& label) { return -label->Object().Position().y; });
        Lines lines;
        for (const Ref<Label>& label : labels)
            lines.push_back(label->Text());
        return lines;
    }

    ConnectedGame game;
    Ref<SceneObject> panel;
};

TEST_F(BattleTasks, OnlyATenthOfTheTargetIsWorthALine)
{
    ReportTaskProgress(BattleTaskAction::Die);
    // A tenth of 50 is 5. Progress goes from 12 to 14, which passes no multiple of 5; the next
    // shot makes 15 and brings up the line. The four after it make 19, so the line keeps saying
    // 15.
    ReportTaskProgress(BattleTaskAction::Shoot, 2);
    EXPECT_EQ(Shown(), Lines{});
    ReportTaskProgress(BattleTaskAction::Shoot);
    ReportTaskProgress(BattleTaskAction::Shoot, 4);
    EXPECT_EQ(Shown(), Lines{"Fire shots (15/50)"});
}

TEST_F(BattleTasks, AThirdTaskWaitsAndTheTableHidesThemAll)
{
    ReportTaskProgress(BattleTaskAction::Kill);
    RunSeconds(2);
    ReportTaskProgress(BattleTaskAction::Shoot, 5);
    ReportTaskProgress(BattleTaskAction::Hit);
    EXPECT_EQ(Shown(), (Lines{"Kill enemies (1/3)", "Fire shots (17/50)"}));

    Dispatcher::Send(EventId::OnStatTableChangeVisibility, EventInfo_B(true));
    // Lines age while the table covers them. Kill is 5 s old by now and has made room for the
    // waiting Hit, whereas Shoot, 3 s old, is still up.
    RunSeconds(3);
    EXPECT_EQ(Shown(), Lines{});
    Dispatcher::Send(EventId::OnStatTableChangeVisibility, EventInfo_B(false));
    EXPECT_EQ(Shown(), (Lines{"Fire shots (17/50)", "Hit enemies (1/5)"}));

    RunSeconds(4.5f);
    EXPECT_EQ(Shown(), Lines{});
}

TEST_F(BattleTasks, ATaskIsOnOneLineAtATimeWithItsLatestProgress)
{
    ReportTaskProgress(BattleTaskAction::Kill);
    ReportTaskProgress(BattleTaskAction::Shoot, 5);
    ReportTaskProgress(BattleTaskAction::Kill);
    ReportTaskProgress(BattleTaskAction::Shoot, 5);
    EXPECT_EQ(Shown(), (Lines{"Kill enemies (2/3)", "Fire shots (22/50)"})) << "brought up to date where they stand";

    // One that waits for a line keeps one place in the queue, and shows its progress when its turn comes.
    ReportTaskProgress(BattleTaskAction::Hit);
    ReportTaskProgress(BattleTaskAction::Hit);
    RunSeconds(4.5f);
    EXPECT_EQ(Shown(), Lines{"Hit enemies (2/5)"});
    // Had the second report of Hit queued it again, another line would show here.
    RunSeconds(4.5f);
    EXPECT_EQ(Shown(), Lines{});

    ReportTaskProgress(BattleTaskAction::Kill);
    EXPECT_EQ(Shown(), Lines{"^C86D34FFFKill enemies (3/3)"});
    RunSeconds(4.5f);
    // The finished task ignores this kill, and the entry with amount 9 does not take over either.
    ReportTaskProgress(BattleTaskAction::Kill);
    EXPECT_EQ(Shown(), Lines{}) << "a completed task takes no more progress";
}

} // namespace
