/*
 * Keeps the numbered bonus places of a map and a list of the free ones. OnWake fills both from the
 * children, and locking or unlocking moves a number out of or into the free list, while points
 * stays as it is. Without an instance the static calls do nothing or return none.
 */
#include "game/battle/bonuses/BonusPoints.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "game/core/tools/Chance.h"

#include <algorithm>

REGISTER_COMPONENT(BonusPoints);

namespace {

int NumberIn(std::string_view name)
{
    // "Point12" gives 12, and a name without digits gives 0.
    const std::size_t firstDigit = name.find_first_of("0123456789");
    return firstDigit == name.npos ? 0 : Text::ParseInt(name.substr(firstDigit)).value_or(0);
}

} // namespace

void BonusPoints::OnWake()
{
    instance = this;
    for (const Ref<SceneObject>& child : Object().Children()) {
        const int number = NumberIn(child->Name());
        // The first child with a number keeps it. A later one gets into neither collection, so
        // free starts with each number once.
        if (points.GetOr(number)) {
            Logger::Error(fmt::format("Invalid bonus point number ({})", number));
            continue;
        }
        points.Set(number, child);
        free.push_back(number);
    }
}

std::optional<BonusPoints::Place> BonusPoints::GetRandomPoint()
{
    if (!instance || instance->free.empty())
        return std::nullopt;

    const int number = CollectionExtensions::GetRandomItem(instance->free);
    LockPoint(number);
    return Place{number, instance->points.GetOr(number)->Position()};
}

void BonusPoints::LockPoint(int number)
{
    if (!instance)
        return;

    // Locking a number that is not free does nothing, so a point may be locked twice.
    if (const auto found = std::ranges::find(instance->free, number); found != instance->free.end())
        instance->free.erase(found);
}

void BonusPoints::UnlockPoint(int number)
{
    // The number comes from another client.
    if (instance && instance->points.GetOr(number))
        instance->free.push_back(number);
}
