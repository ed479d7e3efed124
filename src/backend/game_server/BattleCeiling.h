#pragma once

#include "engine/value/Value.h"

#include <string_view>

namespace backend {

class BattleCeiling;

/// An item that a battle reports picked up, under the games' name for it.
struct BattleItem {
    /// Where it lies, which bounds how many of it a battle holds.
    enum class Source { FallenUnit, GoldRush, Map };

    std::string_view name;
    Source source;
    /// The ceiling's largest amount of one pickup; none for an item that is counted by the piece.
    int64_t BattleCeiling::* largest;
    /// The battle's stat that it adds to: by its amount, or by the piece.
    std::string_view counter;
    /// For a drop of the fallen, the server's tally of its kind.
    std::string_view drop = {};

    /// The stat of the battle's experience, a real number: an assist earns a share of a kill's.
    static constexpr std::string_view EXPERIENCE = "experience";

    /// The item of that name; none for a name that no game reports.
    static const BattleItem* Named(std::string_view name);
};

/// What the games draw for a fallen unit's drop: one bonus, of one kind, by the weights of the options document.
enum class DropKind { Gold, Silver, Experience };

/// The most that one battle can honestly pay, as the options document has it. The battle runs in the games, so the
/// server sees none of its pickups; but each is at most what the wreck of the strongest tank drops, and a battle of a
/// given length leaves only so many wrecks: a unit dies at most once each respawn wait, immortality and the time that
/// the fastest weapon takes to destroy the weakest unit. The length is the least of the mode's own and the time that
/// the server has seen go by.
class BattleCeiling {
public:
    explicit BattleCeiling(const engine::Value& document);

    /// The largest amount of one pickup of the item; 1 for an item that is counted by the piece.
    int64_t Pickup(const BattleItem& item) const { return item.largest ? this->*item.largest : 1; }
    /// What the gold rush's pot holds at most.
    int64_t GoldRushPot() const { return goldRushPot; }
    /// What one kill, or one assist, gives at most before the battle's rates.
    int64_t KillExperience() const { return killExperience; }
    /// How long a battle that the player prolonged so many times lasts in full.
    double Length(int64_t prolongations) const;

    // Each of these is what a battle of so many seconds holds at most. `quickReturns` are the units that came back
    // sooner than the respawn wait: the hastened respawns that the server sold, and the players who came in fresh.
    /// How many units die in the room. Each death drops one bonus.
    int64_t Deaths(double seconds, int64_t quickReturns = 0) const;
    /// How many of them the player kills: only his enemies, and no faster than his weapon can.
    int64_t Kills(double seconds, int64_t quickReturns = 0) const;
    /// How many times the player's own unit dies, with the respawns that he hastened.
    int64_t OwnDeaths(double seconds, int64_t hastened = 0) const;
    /// How many bonuses the map itself lays out.
    int64_t MapBonuses(double seconds) const;
    /// Pickups of every kind: a drop for each death, and the map's own bonuses.
    int64_t Pickups(double seconds, int64_t quickReturns = 0) const
    {
        return Deaths(seconds, quickReturns) + MapBonuses(seconds);
    }

    /// The chance, at most, that a fallen unit drops this kind, where no attacker in the room is below the level.
    double DropChance(DropKind kind, int lowestLevel) const;
    /// How many drops of a kind so many deaths, which give `expected` of it on average, give at most, but for one
    /// honest run in `ONE_IN` of the luckiest.
    static double LuckiestDrops(double deaths, double expected);
    /// The odds of an honest run beyond `LuckiestDrops`.
    static constexpr double ONE_IN = 1e6;
    /// Shots that one unit fires, and as many hits.
    int64_t Shots(double seconds) const;
    /// How far one unit goes, in the odometer's units.
    double Mileage(double seconds) const;

private:
    friend struct BattleItem;

    /// How many times each unit that stays in the room dies.
    int64_t Lives(double seconds) const;

    int64_t gold = 0;
    int64_t goldRushPot = 0;
    int64_t silver = 0;
    int64_t experience = 0;
    int64_t killExperience = 0;
    double battleSeconds = 0;
    double prolongationSeconds = 0;
    double respawnSeconds = 0;
    double shortestLife = 1; ///< The immortality, and the quickest kill of the weakest unit.
    int64_t botSlots = 0;
    double shortestBotStay = 0;
    int64_t goldWeight = 0;
    int64_t leastGoldWeight = 0;
    int64_t silverWeight = 0;
    int64_t experienceWeight = 0;
    double mapRefreshSeconds = 1;
    int64_t roomSize = 0;
    int64_t mapBonuses = 0;
    double shotsPerSecond = 0;
    double quickestKill = 0;
    double fastestSpeed = 0;
};

} // namespace backend
