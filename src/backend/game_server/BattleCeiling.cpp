#include "backend/game_server/BattleCeiling.h"

#include "engine/web/wire/BattleRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace backend {
namespace {

using namespace engine;

/// The games round a pickup to steps of up to this, at worst upwards.
constexpr int64_t ROUNDING_STEP = 20;
/// A unit that spawns at once after its death still lives this long, whatever the immortality.
constexpr double SHORTEST_LIFE = 1;
/// How far the best crew, paint, decal and booster together lift a unit's rate of fire or speed at most, beyond its
/// own value with its best module. Each of them adds a fraction of the base value, well below one.
constexpr double GAINS_HEADROOM = 3;
constexpr double SECONDS_PER_MINUTE = 60;

/// The largest number that any member `key` holds, at any depth; `fallback` where none does.
double Largest(const Value& value, std::string_view key, double fallback)
{
    double largest = -std::numeric_limits<double>::infinity();
    const auto visit = [&](const auto& self, const Value& node) -> void {
        if (node.IsDictionary()) {
            for (const auto& [name, member] : node.Entries()) {
                if (name == key && member.IsNumber())
                    largest = std::max(largest, member.AsDouble());
                self(self, member);
            }
        } else if (node.IsList()) {
            for (const Value& item : node.Items())
                self(self, item);
        }
    };
    visit(visit, value);
    return std::isfinite(largest) ? largest : fallback;
}

/// A gain is written either as a factor (1.08) or as a fraction to add (0.08).
double AsFactor(double gain)
{
    return gain >= 1 ? gain : 1 + std::max(gain, 0.0);
}

/// The smallest divider of a kind, over every difference of tank groups that a battle can bring together. A
/// difference that the table lacks, or a row without the kind, divides by 1 in the games.
double SmallestDivider(const Value& document, std::string_view kind)
{
    std::set<int64_t> groups;
    for (const Value& tank : document["options"]["TanksData"]["tanks"].Items())
        groups.insert(tank["tankGroup"].LongOr(0));
    const Value& rows = document["options"]["BonusesData"]["amountDividers"];
    double smallest = std::numeric_limits<double>::infinity();
    std::set<int64_t> deltas;
    for (const Value& row : rows.Items()) {
        const double divider = row[kind].DoubleOr(1);
        smallest = std::min(smallest, divider > 0 ? divider : 1);
        deltas.insert(row["tankGroupDelta"].LongOr(0));
    }
    for (const int64_t mine : groups) {
        for (const int64_t theirs : groups) {
            if (!deltas.contains(theirs - mine))
                smallest = std::min(smallest, 1.0);
        }
    }
    return std::isfinite(smallest) ? smallest : 1;
}

int64_t RoundedUp(double amount)
{
    return (static_cast<int64_t>(std::ceil(amount)) + ROUNDING_STEP - 1) / ROUNDING_STEP * ROUNDING_STEP +
           ROUNDING_STEP;
}

/// The largest base value of a parameter over all units, with the last level of the module that adds to it, and room
/// for every gain that multiplies it.
double Fastest(const Value& tanksData, std::string_view parameter, std::string_view module)
{
    double fastest = 0;
    for (const Value& tank : tanksData["tanks"].Items())
        fastest = std::max(fastest, tank[parameter].DoubleOr(0) + Largest(tank[module], "primaryGain", 0));
    return fastest * GAINS_HEADROOM;
}

/// The maximal armour of the strongest tank, with every upgrade, crew and paint that could raise it.
double StrongestArmor(const Value& tanksData)
{
    double armor = 0;
    for (const Value& tank : tanksData["tanks"].Items()) {
        // Each level of the armour module replaces the one before.
        double upgrade = 0;
        for (const Value& level : tank["armorUpgrades"].Items())
            upgrade = std::max(upgrade, level["primaryGain"].DoubleOr(0));
        armor = std::max(armor, tank["baseArmor"].DoubleOr(0) + upgrade);
    }
    // Crews, paints and whatever else of the catalogue gives armour: the best of each, all at once.
    for (const auto& [name, catalogue] : tanksData.Entries()) {
        if (name == "tanks")
            continue;
        for (const char* gain : {"armorGain", "baseArmorGain"})
            armor *= AsFactor(Largest(catalogue, gain, 0));
    }
    return armor;
}

} // namespace

const BattleItem* BattleItem::Named(std::string_view name)
{
    namespace item = battle::item;
    using enum Source;
    static const BattleItem ITEMS[] = {
        {item::GOLD, FallenUnit, &BattleCeiling::gold, "gold"},
        {item::SILVER, FallenUnit, &BattleCeiling::silver, "silverBase"},
        {item::EXPERIENCE, FallenUnit, &BattleCeiling::experience, EXPERIENCE},
        {item::GOLD_RUSH, GoldRush, &BattleCeiling::goldRushPot, "gold"},
        {item::FUEL, Map, nullptr, "fuel"},
        {item::BOOST, Map, nullptr, "speedBoosters"},
        {item::RELOAD, Map, nullptr, "reloadBoosters"},
        {item::ATTACK, Map, nullptr, "attackBoosters"},
        {item::HEALTH, Map, nullptr, "heals"},
        {item::LANDMINE, Map, nullptr, "mines"},
        {item::MISSILE_SHELL, Map, nullptr, "missiles"},
    };
    const auto found = std::ranges::find(ITEMS, name, &BattleItem::name);
    return found == std::end(ITEMS) ? nullptr : &*found;
}

BattleCeiling::BattleCeiling(const Value& document) : gold(battle::GOLD_DROP), goldRushPot(battle::GOLD_RUSH_POT)
{
    const Value& rules = document["options"]["GameData"];
    const Value& bonuses = document["options"]["BonusesData"];
    const double armor = StrongestArmor(document["options"]["TanksData"]);

    const double luckiest =
        std::max(bonuses["silverRandCoeffMax"].DoubleOr(1), bonuses["silverRandCoeffMin"].DoubleOr(1));
    const double silverDivider =
        std::min(SmallestDivider(document, "silverPlayer"), SmallestDivider(document, "silverBot"));
    silver = std::max<int64_t>(RoundedUp(luckiest * armor / silverDivider), battle::SMALLEST_SILVER_DROP);
    experience = RoundedUp(
        armor / std::min(SmallestDivider(document, "expDropPlayer"), SmallestDivider(document, "expDropBot")));
    killExperience = RoundedUp(
        armor / std::min(SmallestDivider(document, "expInstantPlayer"), SmallestDivider(document, "expInstantBot")));

    battleSeconds = std::max(rules["battleDuration"].DoubleOr(0), 0.0);
    prolongationSeconds =
        rules["isProlongTimeEnabled"].BoolOr(true) ? std::max(rules["prolongTimeAddition"].DoubleOr(0), 0.0) : 0;
    shortestLife = std::max(rules["immortalityTime"].DoubleOr(0), SHORTEST_LIFE);
    roomSize = std::max<int64_t>(rules["maxPlayers"].LongOr(battle::ROOM_SIZE), 1);

    const Value& dispatcher = document["server"]["battle"]["BonusDispatcher"];
    mapBonuses = std::max<int64_t>(dispatcher["bonusesInRoom"].LongOr(battle::BONUSES_IN_ROOM), 0);
    mapRefreshSeconds = std::max(dispatcher["bonusRefreshInterval"].DoubleOr(battle::BONUS_REFRESH_SECONDS),
                                 double{battle::SHORTEST_BONUS_REFRESH_SECONDS});

    // The rate of fire counts shots a minute.
    shotsPerSecond = Fastest(document["options"]["TanksData"], "baseROF", "reloaderUpgrades") / SECONDS_PER_MINUTE;
    fastestSpeed = Fastest(document["options"]["TanksData"], "baseSpeed", "engineUpgrades");
}

double BattleCeiling::Length(int64_t prolongations) const
{
    return battleSeconds + static_cast<double>(std::max<int64_t>(prolongations, 0)) * prolongationSeconds;
}

int64_t BattleCeiling::OwnDeaths(double seconds) const
{
    return static_cast<int64_t>(std::max(seconds, 0.0) / shortestLife) + 1;
}

int64_t BattleCeiling::Deaths(double seconds) const
{
    return roomSize * OwnDeaths(seconds);
}

/// The map lays out its bonuses when the room opens, and tops them up at each refresh. A player who joins finds a full
/// map, and the room's next refresh may come a moment later, whenever his own battle started.
int64_t BattleCeiling::MapBonuses(double seconds) const
{
    return mapBonuses * (static_cast<int64_t>(std::max(seconds, 0.0) / mapRefreshSeconds) + 2);
}

int64_t BattleCeiling::Shots(double seconds) const
{
    return static_cast<int64_t>(std::ceil(std::max(seconds, 0.0) * shotsPerSecond)) + 1;
}

double BattleCeiling::Mileage(double seconds) const
{
    return std::max(seconds, 0.0) * fastestSpeed;
}

} // namespace backend
