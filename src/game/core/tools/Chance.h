#pragma once

#include "engine/base/Random.h"
#include "game/Engine.h"

#include <algorithm>
#include <vector>

namespace MiscToolsCommon {

/// The game's shared source of chance, for the main thread. The program's seed decides it.
RandomSource& random();

/// An index with the probability of its share of the weights; 0 if there is no weight at all.
int GetRandomIndex(const std::vector<int>& weights);

/// One pick of `GetRandomFromSeveral`. If all weights are 0 the last one wins; without weights it is -1.
int PickFromSeveral(const std::vector<int>& weights);

/// Independent weighted picks, so a value may repeat. Weights and values are paired by index.
template <class T>
std::vector<T> GetRandomFromSeveral(const std::vector<int>& weights, const std::vector<T>& values, int count = 1)
{
    std::vector<T> picks;
    picks.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        picks.push_back(weights.empty() ? T() : ItemAt(values, PickFromSeveral(weights)));
    return picks;
}

template <class Items>
void Shuffle(Items& items)
{
    random().Shuffle(items);
}

bool Try(float probability);
double NextRandomDouble(double min, double max);

/// Draws from the engine's source.
Vector3 GetRandomPointInsideSphere(Vector3 center, float radius);

} // namespace MiscToolsCommon

namespace CollectionExtensions {

/// 0 for an empty list.
template <class Items>
int GetRandomItemIndex(const Items& items)
{
    return MiscToolsCommon::random().Range(0, CountOf(items));
}

/// Throws `std::out_of_range` if there are no items.
template <class Items>
auto GetRandomItem(const Items& items)
{
    return ItemAt(items, GetRandomItemIndex(items));
}

template <class Items>
auto GetRandomItemOrDefault(const Items& items)
{
    return std::empty(items) ? decltype(GetRandomItem(items))() : GetRandomItem(items);
}

} // namespace CollectionExtensions
