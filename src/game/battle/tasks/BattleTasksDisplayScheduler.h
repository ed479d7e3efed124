#pragma once

#include "game/Engine.h"

#include <deque>
#include <memory>
#include <vector>

class BattleTaskData;
class BattleTasksPanelItem;

/// Gives each task its time on one of the panel's few lines; the others wait in a queue.
class BattleTasksDisplayScheduler : public Tracked {
public:
    using Line = Ref<BattleTasksPanelItem>;

    BattleTasksDisplayScheduler(std::vector<Line> lines, float itemDisplayingTime)
        : lines(std::move(lines)), itemDisplayingTime(itemDisplayingTime)
    {
    }

    /// The line will show the progress that the task has when its turn comes. A task that is on a line already has
    /// that line brought up to date, and one that waits keeps its one place: a task is never on two lines at once.
    void EnqueueTask(std::shared_ptr<const BattleTaskData> task);

    /// While off, the queue waits, and the lines in use are hidden but their time runs on.
    void SetCanTaskDisplaying(bool allowed);

private:
    void TryDisplayNextTask();
    Routine DisplayTaskInPanelItem(Line line, std::shared_ptr<const BattleTaskData> task);
    Routine OnTaskDisplayingFinished(Line line);

    std::vector<Line> lines; ///< From the top slot down.
    struct Display {
        Line line;
        std::shared_ptr<const BattleTaskData> task;
    };

    std::vector<Display> linesInUse;
    std::deque<std::shared_ptr<const BattleTaskData>> queue;
    float itemDisplayingTime;
    bool canTasksDisplaying = true;
};
