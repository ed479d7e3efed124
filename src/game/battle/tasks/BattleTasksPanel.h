#pragma once

#include "game/Engine.h"

#include <memory>

class BattleTaskData;
class BattleTasksDisplayScheduler;
class BattleTasksPanelPresenter;
class ProfileInfo;

/// Shows for a few seconds how the player's daily tasks advance during a battle. The server counts for itself.
class BattleTasksPanel : public Component {
public:
    static constexpr int DISPLAYING_TASKS_COUNT = 2;

    BattleTasksPanel();
    ~BattleTasksPanel() override;

    void Construct(Ref<ProfileInfo> profileInfo) { profile = std::move(profileInfo); }
    void Describe(Fields& field) override;

    void AddItemForDisplaying(std::shared_ptr<const BattleTaskData> task);
    void SetTasksDisplayingRestriction(bool canDisplay);

private:
    void OnWake() override;
    void OnDestroy() override;

    Ref<SceneObject> lineTemplate;
    Ref<SceneObject> linesParent;
    float taskItemDisplayTime = 3;

    Ref<ProfileInfo> profile;
    std::unique_ptr<BattleTasksPanelPresenter> presenter;
    std::unique_ptr<BattleTasksDisplayScheduler> scheduler;
};
