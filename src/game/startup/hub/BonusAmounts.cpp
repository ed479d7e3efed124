/*
 * Turns the options list into a table of dividers keyed by group difference, and answers from it
 * how much a bonus is divided for a player or a bot. A lookup picks the row first and then the
 * column by type, receiver and way of payment; what the table does not cover divides by 1.
 */
#include "game/startup/hub/BonusAmounts.h"

#include "engine/base/Logger.h"
#include "game/battle/BonusType.h"
#include "game/core/json/JsonPrefs.h"

using namespace engine;

float BonusAmounts::Divider::GetValue(BonusType type, bool forBot, bool instant) const
{
    // Silver has no separate instant value, so `instant` is ignored for it.
    if (type == BonusType::Silver)
        return static_cast<float>(forBot ? silverBot : silverPlayer);
    if (type != BonusType::Experience)
        return 1;
    if (instant)
        return static_cast<float>(forBot ? experienceInstantBot : experienceInstantPlayer);
    return static_cast<float>(forBot ? experienceDropBot : experienceDropPlayer);
}

BonusAmounts::BonusAmounts(const std::shared_ptr<ValueList>& amountDividers)
{
    // An empty list is accepted: each lookup then falls back to 1.
    if (!amountDividers)
        throw ValueError("There is no list 'amountDividers'");

    for (const Value& entry : *amountDividers) {
        // An entry with tankGroupDelta 2 and only expDropPlayer 4 gives 4 for a player's dropped
        // experience at difference 2, and 1 for his silver.
        const JsonPrefs prefs(entry);
        dividers.Add(prefs.ValueInt("tankGroupDelta"),
                     {.experienceInstantPlayer = prefs.ValueInt("expInstantPlayer", 1),
                      .experienceDropPlayer = prefs.ValueInt("expDropPlayer", 1),
                      .experienceInstantBot = prefs.ValueInt("expInstantBot", 1),
                      .experienceDropBot = prefs.ValueInt("expDropBot", 1),
                      .silverPlayer = prefs.ValueInt("silverPlayer", 1),
                      .silverBot = prefs.ValueInt("silverBot", 1)});
    }
}

BonusAmounts::Divider BonusAmounts::GetDivider(int tankGroupDelta) const
{
    if (const Divider* divider = dividers.Find(tankGroupDelta))
        return *divider;

    Logger::Warning(fmt::format("Suitable divider for tankGroupDelta = {} not found! Using 1.", tankGroupDelta));
    return {};
}

float BonusAmounts::GetDividerValue(int tankGroupDelta, BonusType type, bool forBot, bool instant) const
{
    return GetDivider(tankGroupDelta).GetValue(type, forBot, instant);
}
