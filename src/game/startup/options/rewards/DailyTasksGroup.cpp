#include "game/startup/options/rewards/DailyTasksGroup.h"

void DailyTasksGroup::Read(const JsonPrefs& section)
{
    if (section.Contains("Reward"))
        Reward = section.ValuePrice("Reward");
    TasksRefreshingCycle = section.ValueInt("TasksRefreshingCycle");
    IsTasksRefreshingEnabled = section.ValueBool("TasksRefreshingEnabled");
}
