#pragma once

#include "game/Engine.h"

#include <deque>
#include <memory>

namespace Sheduler {

/// A piece of work for a `TasksSheduler`.
class Task : public Tracked {
public:
    virtual Routine Run() = 0;
};

/// Runs tasks in the order of their coming, a few at a time.
class TasksSheduler : public Component {
public:
    static Ref<TasksSheduler> Create(SceneObject& object) { return object.Add<TasksSheduler>(); }

    void Shedule(std::shared_ptr<Task> task);
    void Describe(Fields& field) override;

    int maxParallelTasks = 1;

private:
    void StartNextIfFree();
    Routine RunTask(std::shared_ptr<Task> task);

    std::deque<std::shared_ptr<Task>> queue;
    int activeTasks = 0;
};

} // namespace Sheduler
