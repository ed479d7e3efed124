#pragma once

#include "game/Engine.h"
#include "game/battle/tasks/BattleTaskAction.h"
#include "game/battle/tasks/BattleTaskData.h"

#include <map>
#include <memory>

class ProfileInfo;

/// The daily tasks that this battle can advance: at most one for each action.
class BattleTasksData {
public:
    explicit BattleTasksData(Ref<ProfileInfo> profile) : profile(std::move(profile)) {}

    void InitializeTasksData();

    std::map<BattleTaskAction, std::shared_ptr<BattleTaskData>> CurrentBattleTasks;

private:
    Ref<ProfileInfo> profile;
};
