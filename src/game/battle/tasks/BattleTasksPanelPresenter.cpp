/*
 * Adds progress events to their tasks, and passes a task to the panel when it is reached or has
 * moved far enough since it was last shown. The constructor prepares the data before it
 * subscribes, so that the handlers find the tasks in place.
 */
#include "game/battle/tasks/BattleTasksPanelPresenter.h"

#include "game/battle/tasks/BattleTasksPanel.h"
#include "game/core/events/Dispatcher.h"

BattleTasksPanelPresenter::BattleTasksPanelPresenter(Ref<BattleTasksPanel> panel, BattleTasksData tasks)
    : panel(std::move(panel)), data(std::move(tasks))
{
    data.InitializeTasksData();
    Dispatcher::Subscribe(EventId::BattleTaskUpdated, BIND(UpdateAndCheckTasksProgresses));
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, BIND(OnStatsTableChangeVisibilityHandler));
}

void BattleTasksPanelPresenter::UpdateAndCheckTasksProgresses(const EventInfo_II& progress)
{
    const auto found = data.CurrentBattleTasks.find(static_cast<BattleTaskAction>(progress.int1));
    // A completed task takes no more progress, so it is handed over as reached only once.
    if (found == data.CurrentBattleTasks.end() || found->second->IsCompleted)
        return;
    found->second->Progress = WrappingAdd(found->second->Progress, progress.int2);
    CheckTaskProgressForDisplaying(found->second);
}

void BattleTasksPanelPresenter::CheckTaskProgressForDisplaying(const std::shared_ptr<BattleTaskData>& task)
{
    const auto progress = static_cast<float>(task->Progress);
    // With a NotableProgress of 3 and 4 shown last, a progress of 6 returns silently, while 7 is
    // shown and becomes the new base.
    if (task->IsReached())
        task->IsCompleted = true;
    else if (progress - task->PreviousDisplayedProgress >= task->NotableProgress)
        task->PreviousDisplayedProgress = progress;
    else
        return;
    panel->AddItemForDisplaying(task);
}

void BattleTasksPanelPresenter::OnStatsTableChangeVisibilityHandler(const EventInfo_B& isShown)
{
    panel->SetTasksDisplayingRestriction(!isShown.bool1);
}
