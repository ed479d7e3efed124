/*
 * Merges measured values by parameter and files the results by unit group.
 */
#include "game/hangar/controller/ParameterMaxima.h"

#include <algorithm>

GroupValues::Values GroupValues::Best(const std::vector<Values>& candidates)
{
    Values best;
    for (const Values& candidate : candidates) {
        for (const auto& [parameter, value] : candidate) {
            // The first value is stored as it is, so a parameter with only negative values keeps
            // the highest of them instead of 0.
            float& entry = best.try_emplace(parameter, value).first->second;
            entry = std::max(entry, value);
        }
    }
    return best;
}

GroupValues::Values GroupValues::Total() const
{
    Values total = Best(base);
    // Base values of 100 and 120 with upgrades of 30 and -5 give 120 + 30 = 150.
    for (const auto& [parameter, value] : Best(fullyUpgraded))
        total[parameter] += std::max(value, 0.f);
    return total;
}

void ParameterMaxima::Store(int group, const GroupValues::Values& values)
{
    for (auto& [parameter, table] : tables)
        table[group] = values.contains(parameter) ? values.at(parameter) : 0;
}
