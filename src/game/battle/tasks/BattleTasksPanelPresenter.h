#pragma once

#include "game/battle/tasks/BattleTasksData.h"

class BattleTasksPanel;
struct EventInfo_B;
struct EventInfo_II;

/// Advances the tasks by what the player does, and hands the panel those whose progress is worth showing.
class BattleTasksPanelPresenter : public Tracked {
public:
    BattleTasksPanelPresenter(Ref<BattleTasksPanel> panel, BattleTasksData tasks);

private:
    void UpdateAndCheckTasksProgresses(const EventInfo_II& progress);
    void CheckTaskProgressForDisplaying(const std::shared_ptr<BattleTaskData>& task);
    void OnStatsTableChangeVisibilityHandler(const EventInfo_B& isShown);

    Ref<BattleTasksPanel> panel;
    BattleTasksData data;
};
