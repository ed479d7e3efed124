#include "game/core/tasks/TasksSheduler.h"

#include "engine/content/Fields.h"

namespace Sheduler {

REGISTER_COMPONENT(TasksSheduler);

void TasksSheduler::Shedule(std::shared_ptr<Task> task)
{
    queue.push_back(std::move(task));
    StartNextIfFree();
}

void TasksSheduler::Describe(Fields& field)
{
    field("maxParallelTasks", maxParallelTasks);
}

void TasksSheduler::StartNextIfFree()
{
    if (queue.empty() || activeTasks >= maxParallelTasks)
        return;
    const std::shared_ptr<Task> task = std::move(queue.front());
    queue.pop_front();
    RunTask(task);
}

Routine TasksSheduler::RunTask(std::shared_ptr<Task> task)
{
    ++activeTasks;
    try {
        co_await task->Run();
    } catch (const Cancelled&) { // NOLINT(bugprone-empty-catch)
        // A task that failed is in the log already, and must not hold up those behind it.
    }
    --activeTasks;
    StartNextIfFree();
}

} // namespace Sheduler
