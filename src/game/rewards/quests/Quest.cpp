/*
 * Builds a battle quest from the server's dictionary and measures it against the battle
 * statistics. Counter finds the statistic named by the quest, and both the completion check and
 * the progress figure rest on it. A revenge quest is the exception, as its completion comes from a
 * flag.
 */
#include "game/rewards/quests/Quest.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/logging/Log.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/localisation/Localizer.h"

#include <stdexcept>

namespace {

/// A reward in a currency that this build does not know is no reward, where it would otherwise cost the whole chain.
std::optional<Price> RewardOf(const JsonPrefs& prefs, std::string_view key, int questId)
{
    // Only an invalid argument is turned into a missing reward; other exceptions still reach the
    // caller.
    try {
        return prefs.ValuePrice(key);
    } catch (const std::invalid_argument& unknown) {
        Log::Error(Format("The reward '{0}' of battle quest {1} cannot be read: {2}", key, questId, unknown.what()));
        return std::nullopt;
    }
}

} // namespace

std::shared_ptr<Quest> Quest::CreateFromDictionary(const Value& dictionary)
{
    const JsonPrefs prefs(dictionary);
    const auto quest = std::make_shared<Quest>();
    quest->id = prefs.ValueInt("id");
    // A type that cannot be parsed is treated as Collect.
    quest->type = ParseEnum<Type>(prefs.ValueString("quest/type"), true).value_or(Type::Collect);
    quest->counterName = prefs.ValueString("quest/name");
    quest->completeCount = prefs.ValueInt("quest/amount");
    quest->reward = RewardOf(prefs, "quest/reward", quest->id);
    quest->vipReward = RewardOf(prefs, "quest/rewardVip", quest->id);
    quest->progress = prefs.ValueInt("progress");
    quest->isComplete = prefs.ValueBool("isComplete");
    return quest;
}

// Gives no value for types that are not counted, and, with a line in the log, for a counter
// missing from the statistics.
std::optional<std::int64_t> Quest::Counter() const
{
    if (type != Type::Collect && type != Type::Mileage && type != Type::MaxKillsInARowPerBattle)
        return std::nullopt;
    if (const std::int64_t* count = BattleStatisticsManager::BattleStats().Find(counterName))
        return *count;

    Log::Error(Format("CheckQuestComplete(). BattleStatisticsManager.BattleStats not contains {0}", counterName));
    return std::nullopt;
}

bool Quest::CheckQuestComplete() const
{
    if (type == Type::Revenge)
        return BattleStatisticsManager::isRevengeDone;
    const std::optional<std::int64_t> count = Counter();
    // Without a counter the quest is not complete. Reaching the target is enough: with a target of
    // 5, a count of 5 completes it and 4 does not.
    return count && *count >= completeCount;
}

int Quest::CheckQuestProgress() const
{
    // A result of -1 means there is no counter, which includes revenge quests, and so differs from
    // a count of 0.
    return ToInt(static_cast<double>(Counter().value_or(-1)));
}

std::string Quest::LocalizedDescription() const
{
    const std::string text = Localizer::GetText(LocalizationKey(), completeCount);
    // A quest without an amount would show a pointless zero, so "Take revenge (0)" becomes "Take
    // revenge".
    return completeCount > 0 ? text : Text::Replace(text, " (0)", "");
}

const std::optional<Price>& Quest::CurReward() const
{
    // The VIP state is looked up at each call, so the reward follows a change of status.
    return GetQuestReward(ProfileInfo::Instance()->IsPlayerVIP());
}

std::string Quest::ToString() const
{
    return Format("{0} {1}", counterName, completeCount);
}
