/*
 * Rebuilds the map of open tasks from the quests in the profile.
 */
#include "game/battle/tasks/BattleTasksData.h"

#include "game/core/json/JsonPrefs.h"
#include "game/server/ProfileInfo.h"

void BattleTasksData::InitializeTasksData()
{
    CurrentBattleTasks.clear();
    for (const Value& entry : profile->questDict["tasks"].Items()) {
        const JsonPrefs task(entry);
        const std::string name = entry["action"].TextOr("");
        const auto action = EnumTableOf<BattleTaskAction>().Find(name, true);
        // Unknown actions are skipped, and so are tasks whose reward has been received.
        if (!action || task.ValueBool("isRewardReceived"))
            continue;
        // If two open tasks share an action, the first one stays.
        CurrentBattleTasks.try_emplace(
            static_cast<BattleTaskAction>(*action),
            std::make_shared<BattleTaskData>(name, task.ValueInt("amount"), task.ValueInt("progress")));
    }
}
