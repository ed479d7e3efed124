#pragma once

#include "game/units/UnitParameter.h"

#include <map>
#include <vector>

/// What the units of one group were measured at. Plain data, which a worker can take.
struct GroupValues {
    using Values = std::map<UnitParameter, float>;

    /// Each parameter's best value in a list.
    static Values Best(const std::vector<Values>& candidates);

    /// The best base value plus the best upgraded one.
    Values Total() const;

    std::vector<Values> base;
    std::vector<Values> fullyUpgraded;
};

/// The best values that the units of each group can reach, which the parameter bars are scaled to.
class ParameterMaxima {
public:
    /// By unit group.
    using Table = std::map<int, float>;

    /// Enters a group in all eight tables, with 0 for a parameter that has no value.
    void Store(int group, const GroupValues::Values& values);
    const Table& Of(UnitParameter parameter) const { return tables.at(parameter); }

private:
    std::map<UnitParameter, Table> tables = {
        {UnitParameter::Armor, {}},    {UnitParameter::Damage, {}},       {UnitParameter::Speed, {}},
        {UnitParameter::RoF, {}},      {UnitParameter::RocketDamage, {}}, {UnitParameter::IRCMRoF, {}},
        {UnitParameter::Magazine, {}}, {UnitParameter::ReloadTime, {}},
    };
};
