#include "game/rewards/quests/Quest.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "game/core/json/JsonPrefs.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/localisation/Localizer.h"

std::shared_ptr<Quest> Quest::CreateFromDictionary(const Value& dictionary)
{
    const JsonPrefs prefs(dictionary);
    const auto quest = std::make_shared<Quest>();
    quest->id = prefs.ValueInt("id");
    quest->type = ParseEnum<Type>(prefs.ValueString("quest/type"), true).value_or(Type::Collect);
    quest->counterName = prefs.ValueString("quest/name");
    quest->completeCount = prefs.ValueInt("quest/amount");
    quest->reward = prefs.ValuePrice("quest/reward");
    quest->vipReward = prefs.ValuePrice("quest/rewardVip");
    quest->progress = prefs.ValueInt("progress");
    quest->isComplete = prefs.ValueBool("isComplete");
    return quest;
}

std::string Quest::LocalizedDescription() const
{
    const std::string text = Localizer::GetText(LocalizationKey(), completeCount);
    return completeCount > 0 ? text : Text::Replace(text, " (0)", "");
}

const std::optional<Price>& Quest::CurReward() const
{
    return GetQuestReward(ProfileInfo::Instance()->IsPlayerVIP());
}

std::string Quest::ToString() const
{
    return Format("{0} {1}", counterName, completeCount);
}
