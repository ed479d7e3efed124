/*
 * Counts the quests that call for attention and shows the number on a badge, which is hidden while
 * the count is zero.
 */
#include "game/rewards/quests/daily/QuestsIndicator.h"

#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/widgets/Label.h"
#include "game/rewards/quests/daily/QuestModel.h"

REGISTER_COMPONENT(QuestsIndicator);

void QuestsIndicator::Describe(Fields& field)
{
    field.Required("_textIndicator", textIndicator);
}

bool QuestsIndicator::IsNewQuest(int slot, const std::string& action)
{
    const std::string key = PreferenceKey(slot);
    return !Preferences::Has(key) || Preferences::GetText(key) != action;
}

void QuestsIndicator::UpdateCountQuests(const std::vector<Ref<QuestModel>>& quests)
{
    int count = 0;
    for (const Ref<QuestModel>& quest : quests) {
        // A quest that is both finished and new adds one, not two. Once its reward is taken, it
        // counts only while its action is still new.
        const bool isFinished = quest->Progress() >= 1 && !quest->IsRewardReceived();
        if (isFinished || IsNewQuest(quest->SlotID(), quest->Action()))
            ++count;
    }
    textIndicator->SetText(std::to_string(count));
    Object().SetActive(count >= 1);
}
