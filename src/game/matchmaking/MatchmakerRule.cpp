/*
 * Turns one matchmaking rule from a JSON dictionary into a MatchmakerRule and prints it as text.
 * FromDictionary reads the room chances from fixed keys and leaves the table of bot kinds to
 * LoadBotTypeChances, which builds its keys from a group delta and a bot kind.
 */
#include "game/matchmaking/MatchmakerRule.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "game/core/json/JsonPrefs.h"

using namespace engine;

MatchmakerRule MatchmakerRule::FromDictionary(const Value& dictionary)
{
    const JsonPrefs rule(dictionary);
    return {
        .battlesLimit = rule.ValueInt("battlesLimit"),
        .beforeLastChance = rule.ValueInt("beforeLastRoomChance"),
        .lastChance = rule.ValueInt("lastRoomChance"),
        .normalChance = rule.ValueInt("normalRoomChance"),
        .nextChance = rule.ValueInt("nextRoomChance"),
        .afterNextChance = rule.ValueInt("afterNextRoomChance"),
        .botTypeChances = LoadBotTypeChances(rule),
    };
}

OrderedMap<int, MatchmakerRule::BotWeights> MatchmakerRule::LoadBotTypeChances(const JsonPrefs& rule)
{
    // Each suffix belongs to one group delta, from -2 to 2, and starts with a capital because it
    // follows "Bot" inside the key.
    constexpr std::pair<int, const char*> BOT_CHANCE_KEYS[] = {
        {BEFORE_PREVIOUS_GROUP_DELTA, "BeforeLastRoomChance"},
        {PREVIOUS_GROUP_DELTA, "LastRoomChance"},
        {CURRENT_GROUP_DELTA, "NormalRoomChance"},
        {NEXT_GROUP_DELTA, "NextRoomChance"},
        {AFTER_NEXT_GROUP_DELTA, "AfterNextRoomChance"},
    };
    OrderedMap<int, BotWeights> chances;
    for (const auto& [delta, suffix] : BOT_CHANCE_KEYS) {
        // Five deltas by three kinds make fifteen keys; delta 0 with Target reads
        // targetBotNormalRoomChance.
        for (const BotBehaviours kind : {BotBehaviours::Target, BotBehaviours::Fighter, BotBehaviours::Agressor})
            chances[delta][kind] = rule.ValueInt(Format("{0}Bot{1}", Text::Lower(EnumName(kind)), suffix));
    }
    return chances;
}

// Leaves out botTypeChances.
std::string MatchmakerRule::ToString() const
{
    return Format("battlesLimit={0}, beforeLast={1}, last={2}, normal={3}, next={4}, afterNext={5}", battlesLimit,
                  beforeLastChance, lastChance, normalChance, nextChance, afterNextChance);
}
