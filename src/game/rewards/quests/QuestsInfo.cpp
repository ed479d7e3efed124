/*
 * Turns the profile's quest list into shared state that is read through static methods. The
 * completed count doubles as the index of the current quest, which holds because finished quests
 * come first. A reload ends by redrawing the hangar list if there is one.
 */
#include "game/rewards/quests/QuestsInfo.h"

#include "engine/base/Format.h"
#include "game/core/logging/Log.h"
#include "game/rewards/quests/QuestsUI.h"
#include "game/server/ProfileInfo.h"

void QuestsInfo::FromDictionary(const Value& list)
{
    quests.clear();
    currentQuest = 0;
    // With entries done, done, open the count ends at 2, the index of the open one. Each entry
    // must yield a quest, as the new pointer is read at once.
    for (const Value& entry : list.Items())
        if (quests.emplace_back(Quest::CreateFromDictionary(entry))->isComplete)
            ++currentQuest;
    UpdateQuests(true);
}

std::shared_ptr<Quest> QuestsInfo::CurrentQuest()
{
    // Fails once the index equals the list's size, so also for an empty chain.
    if (HasIndex(quests, currentQuest))
        return quests[currentQuest];

    Log::Error(Format("currentQuest id = {0} doesn't contains in quests!", currentQuest));
    return nullptr;
}

Price QuestsInfo::CurRewardForThreeQuests()
{
    return GetAllQuestsReward(ProfileInfo::Instance()->IsPlayerVIP());
}

void QuestsInfo::UpdateQuests(bool forceRegenerating)
{
    if (forceRegenerating && QuestsUI::Instance())
        QuestsUI::Instance()->MarkerizeQuestList();
}
