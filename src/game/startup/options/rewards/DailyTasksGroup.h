#pragma once

#include "game/startup/options/SectionGroup.h"

#include <optional>

/// The reward for finishing all daily quests, and how often they are dealt anew. Set only once it has a "Reward".
class DailyTasksGroup : public SectionGroupOf<DailyTasksGroup> {
public:
    DailyTasksGroup() : SectionGroupOf("DailyTasks", Need::Quiet) {}

    std::optional<Price> Reward;
    int TasksRefreshingCycle = 0;
    bool IsTasksRefreshingEnabled = false;

private:
    void Read(const JsonPrefs& section) override;
    bool IsComplete(const JsonPrefs& section) const override { return section.Contains("Reward"); }
};
