/*
 * Stores a rented item with the moment its rent ends, converts it to and from a dictionary, and
 * clears expired items from a list while choosing what the unit wears next.
 */
#include "game/customisation/upgrades/PurchasedPattern.h"

#include "game/core/json/JsonPrefs.h"
#include "game/startup/GameData.h"

#include <algorithm>

namespace {
constexpr double SECONDS_IN_HOUR = 60 * 60;
}

// A lifetime of 24 hours ends 24 * 3600 = 86400 seconds from now.
PurchasedPattern::PurchasedPattern(int id, double lifetime)
    : PurchasedPattern(id, lifetime, GameData::CurrentTimeStamp() + lifetime * SECONDS_IN_HOUR)
{
}

PurchasedPattern PurchasedPattern::FromDictionary(const Value& dictionary)
{
    const JsonPrefs item(dictionary.SharedDictionary());
    return {item.ValueInt("id"), item.ValueDouble("lifetime"), item.ValueDouble("deathTime")};
}

Value PurchasedPattern::ToDictionary() const
{
    return ValueDictionary{{"id", id}, {"lifetime", lifetime}, {"deathTime", deathTime}};
}

bool PurchasedPattern::IsDead() const
{
    return deathTime < GameData::CurrentTimeStamp();
}

namespace PurchasedPatternExtension {
namespace {

bool RemoveDead(std::vector<PurchasedPattern>& items)
{
    return std::erase_if(items, std::mem_fn(&PurchasedPattern::IsDead)) > 0;
}

int FirstId(const std::vector<PurchasedPattern>& items)
{
    return items.empty() ? 0 : items.front().id;
}

} // namespace

bool TryToTakeAwayById(std::vector<PurchasedPattern>& items, int currentId, int& nextId)
{
    auto worn = std::ranges::find(items, currentId, &PurchasedPattern::id);
    if (worn == items.end())
        worn = items.begin();
    // While the inspected item is still running, expired items elsewhere in the list stay too. An
    // empty list passes this test, so nothing is removed and `nextId` becomes 0.
    if (worn != items.end() && !worn->IsDead()) {
        nextId = worn->id;
        return false;
    }

    const bool removed = RemoveDead(items);
    nextId = FirstId(items);
    return removed;
}

bool TryToTakeAwayExpiredPatterns(std::vector<PurchasedPattern>& items, int currentId, int& nextId)
{
    const bool removed = RemoveDead(items);
    // Counted after the removal, so the current id is kept only if its item has survived.
    // Otherwise the first item left takes over.
    nextId = std::ranges::count(items, currentId, &PurchasedPattern::id) > 0 ? currentId : FirstId(items);
    return removed;
}

} // namespace PurchasedPatternExtension
