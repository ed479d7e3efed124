/*
 * Shares a few lines among the waiting tasks. TryDisplayNextTask pairs the first task with a free
 * line and starts its timed routine, which in the end hides the line, moves it to the bottom and
 * tries the queue again.
 */
#include "game/battle/tasks/BattleTasksDisplayScheduler.h"

#include "game/battle/tasks/BattleTasksPanelItem.h"

#include <algorithm>

void BattleTasksDisplayScheduler::EnqueueTask(std::shared_ptr<const BattleTaskData> task)
{
    // Tasks are compared by pointer, so an update is recognised only if it comes with the same
    // object.
    const auto shown = std::ranges::find(linesInUse, task, &Display::task);
    if (shown != linesInUse.end()) {
        shown->line->SetTaskData(*task);
        return shown->line->SetVisibility(canTasksDisplaying);
    }
    if (std::ranges::count(queue, task) == 0)
        queue.push_back(std::move(task));
    TryDisplayNextTask();
}

void BattleTasksDisplayScheduler::SetCanTaskDisplaying(bool allowed)
{
    canTasksDisplaying = allowed;
    for (const Display& display : linesInUse)
        display.line->SetVisibility(allowed);
    TryDisplayNextTask();
}

void BattleTasksDisplayScheduler::TryDisplayNextTask()
{
    if (!canTasksDisplaying || queue.empty())
        return;
    const auto freeLine = std::ranges::find_if(
        lines, [&](const Line& line) { return std::ranges::count(linesInUse, line, &Display::line) == 0; });
    if (freeLine == lines.end())
        return;

    const auto task = std::move(queue.front());
    queue.pop_front();
    // Marked as in use before the routine starts, so that the next search passes over this line.
    linesInUse.push_back({*freeLine, task});
    DisplayTaskInPanelItem(*freeLine, task);
}

Routine BattleTasksDisplayScheduler::DisplayTaskInPanelItem(Line line, std::shared_ptr<const BattleTaskData> task)
{
    line->SetTaskData(*task);
    co_await Seconds(itemDisplayingTime);
    OnTaskDisplayingFinished(line);
}

Routine BattleTasksDisplayScheduler::OnTaskDisplayingFinished(Line line)
{
    line->SetVisibility(false);
    std::erase_if(linesInUse, [&](const Display& display) { return display.line == line; });
    std::erase(lines, line);
    // With lines A and B, a finished A leaves B, A: B moves up to slot 0 and A waits in slot 1.
    lines.push_back(line);

    std::vector<Task<>> shifts;
    shifts.reserve(lines.size());
    for (int slot = 0; slot < CountOf(lines); ++slot)
        shifts.push_back(lines[slot]->AnimateItemShift(slot));
    for (Task<>& shift : shifts)
        co_await shift;
    TryDisplayNextTask();
}
