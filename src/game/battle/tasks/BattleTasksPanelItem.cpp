/*
 * Fills and moves one line of the task list: SetTaskData() builds the localised text and shows the
 * line, and AnimateItemShift() slides it to a slot over several frames.
 */
#include "game/battle/tasks/BattleTasksPanelItem.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/battle/tasks/BattleTaskData.h"
#include "game/core/tools/WidgetTools.h"
#include "game/ui/localisation/Localizer.h"

REGISTER_COMPONENT(BattleTasksPanelItem);

void BattleTasksPanelItem::Describe(Fields& field)
{
    field.Required("label", label);
    field.Required("completionIcon", completionIcon);
    field("_finishedTaskColor", finishedTaskColor);
    field("ItemSpace", itemSpace);
}

void BattleTasksPanelItem::SetTaskData(const BattleTaskData& task)
{
    // An Action of "killEnemy" looks up "qstKillEnemy". It must not be empty, since substr(1)
    // throws on an empty string.
    const std::string key = "qst" + Text::Upper(task.Action.substr(0, 1)) + task.Action.substr(1);
    const std::string text = Localizer::GetText(key, Format("{0}/{1}", task.Progress, task.Amount));
    label->SetText(task.IsReached() ? HelpTools::ToInlineColorFormatString(finishedTaskColor) + text : text);
    completionIcon->SetActive(task.IsReached());
    SetVisibility(true);
}

Task<> BattleTasksPanelItem::AnimateItemShift(int slot)
{
    const Vector3 from = Object().LocalPosition();
    const Vector3 to = SlotPosition(slot);
    for (float elapsed = 0; elapsed < SHIFT_ANIMATION_TIME; elapsed += Time::UncappedDelta()) {
        Object().SetLocalPosition(glm::mix(from, to, elapsed / SHIFT_ANIMATION_TIME));
        co_await NextFrame();
    }
    // The fraction in the loop stays below 1, so this last step puts the line exactly on its slot.
    Object().SetLocalPosition(to);
}
