#pragma once

#include "engine/base/Numbers.h"
#include "engine/base/OrderedMap.h"

/// Who has dealt how much damage to a unit in its present life.
class KillAssist {
public:
    void RegisterDamage(int attackerId, int damage)
    {
        int& total = killersDamage[attackerId];
        total = engine::WrappingAdd(total, damage);
    }

    void ClearDamage() { killersDamage.clear(); }

    /// By the attacker's player id.
    const engine::OrderedMap<int, int>& KillersDamage() const { return killersDamage; }

private:
    engine::OrderedMap<int, int> killersDamage;
};
