/*
 * Copies the panel's lines from a template and links the presenter with the scheduler that fills
 * them. Construct has to supply the profile before OnWake, which passes it on to the presenter's
 * task data.
 */
#include "game/battle/tasks/BattleTasksPanel.h"

#include "engine/content/Fields.h"
#include "game/battle/tasks/BattleTasksDisplayScheduler.h"
#include "game/battle/tasks/BattleTasksPanelItem.h"
#include "game/battle/tasks/BattleTasksPanelPresenter.h"
#include "game/server/ProfileInfo.h"

REGISTER_COMPONENT(BattleTasksPanel);

// Defined here, where the presenter and the scheduler are complete types, because unique_ptr needs
// that to delete them.
BattleTasksPanel::BattleTasksPanel() = default;
BattleTasksPanel::~BattleTasksPanel() = default;

void BattleTasksPanel::Describe(Fields& field)
{
    field.Required("lineTemplate", lineTemplate);
    field.Required("linesParent", linesParent);
    field("_taskItemDisplayTime", taskItemDisplayTime);
}

void BattleTasksPanel::OnWake()
{
    presenter = std::make_unique<BattleTasksPanelPresenter>(this, BattleTasksData(profile));

    std::vector<Ref<BattleTasksPanelItem>> lines;
    for (int slot = 0; slot < DISPLAYING_TASKS_COUNT; ++slot) {
        const auto line = lineTemplate->Copy({.parent = linesParent})->Get<BattleTasksPanelItem>();
        line->Object().SetLocalPosition(line->SlotPosition(slot));
        // Lines start hidden, as no task has been given to them yet.
        line->SetVisibility(false);
        lines.push_back(line);
    }
    scheduler = std::make_unique<BattleTasksDisplayScheduler>(std::move(lines), taskItemDisplayTime);
}

void BattleTasksPanel::OnDestroy()
{
    // The presenter holds this panel, whose calls go to the scheduler, so the scheduler is
    // released last.
    presenter.reset();
    scheduler.reset();
}

void BattleTasksPanel::AddItemForDisplaying(std::shared_ptr<const BattleTaskData> task)
{
    scheduler->EnqueueTask(std::move(task));
}

void BattleTasksPanel::SetTasksDisplayingRestriction(bool canDisplay)
{
    scheduler->SetCanTaskDisplaying(canDisplay);
}
