#pragma once

#include "engine/value/Value.h"

#include <string_view>

namespace backend {

/// The most that one battle can honestly pay, as the options document has it. The battle runs in the games, so the
/// server sees none of its pickups; but each is at most what the wreck of the strongest tank drops, and a battle of a
/// given length leaves only so many wrecks.
class BattleCeiling {
public:
    explicit BattleCeiling(const engine::Value& document);

    /// The largest amount of one pickup of the item; 1 for an item that is counted by the piece.
    int64_t Pickup(std::string_view item) const;
    /// What one kill, or one assist, gives at most before the battle's rates.
    int64_t KillExperience() const { return killExperience; }
    /// How many units can die in a battle that the player prolonged so many times. Each death drops one bonus.
    int64_t Deaths(int64_t prolongations) const;
    /// How many pickups of every kind such a battle holds: a drop for each death, and the map's own bonuses.
    int64_t Pickups(int64_t prolongations) const;

    /// The maximal armour of the strongest tank, with every upgrade, crew and paint that could raise it.
    static double StrongestArmor(const engine::Value& tanksData);

private:
    double Seconds(int64_t prolongations) const;

    int64_t silver = 0;
    int64_t experience = 0;
    int64_t killExperience = 0;
    double battleSeconds = 0;
    double prolongationSeconds = 0;
    double shortestLife = 1;
    double mapRefreshSeconds = 1;
    int64_t roomSize = 0;
    int64_t mapBonuses = 0;
};

} // namespace backend
