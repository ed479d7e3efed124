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
/// A unit that spawns at once after its death still lives this long, whatever the immortality and its enemies' guns.
constexpr double SHORTEST_LIFE = 0.1;
/// A bot leaves the room after this share of its lifetime at the soonest, and a fresh one may take its place.
constexpr double SHORTEST_BOT_STAY = 0.9;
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

/// The weakest unit, as it leaves the depot: no module, crew or paint adds to it.
double WeakestArmor(const Value& tanksData)
{
    double weakest = std::numeric_limits<double>::infinity();
    for (const Value& tank : tanksData["tanks"].Items())
        weakest = std::min(weakest, tank["baseArmor"].DoubleOr(0));
    return std::isfinite(weakest) ? std::max(weakest, 0.0) : 0;
}

/// The smallest positive root q > p of n * KL(q || p) = budget, by halving: KL grows with q there.
double UpperFraction(double deaths, double chance, double budget)
{
    const auto divergence = [&](double q) {
        const double rest = q < 1 ? (1 - q) * std::log((1 - q) / (1 - chance)) : 0;
        return q * std::log(q / chance) + rest;
    };
    if (deaths * divergence(1) <= budget)
        return 1;
    double low = chance;
    double high = 1;
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2;
        (deaths * divergence(middle) < budget ? low : high) = middle;
    }
    return high;
}

} // namespace

const BattleItem* BattleItem::Named(std::string_view name)
{
    namespace item = battle::item;
    using enum Source;
    static const BattleItem ITEMS[] = {
        {item::GOLD, FallenUnit, &BattleCeiling::gold, "gold", "goldDrops"},
        {item::SILVER, FallenUnit, &BattleCeiling::silver, "silverBase", "silverDrops"},
        {item::EXPERIENCE, FallenUnit, &BattleCeiling::experience, EXPERIENCE, "experienceDrops"},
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
    roomSize = std::max<int64_t>(rules["maxPlayers"].LongOr(battle::ROOM_SIZE), 1);
    // The games count the respawn wait in whole seconds.
    respawnSeconds = std::max(std::floor(rules["respawnTime"].DoubleOr(battle::RESPAWN_SECONDS)), 0.0);

    const Value& bots = document["options"]["BotSettings"];
    botSlots =
        bots["isBotsEnabled"].BoolOr(true) ? std::clamp<int64_t>(bots["maxBotCount"].LongOr(roomSize), 0, roomSize) : 0;
    shortestBotStay = SHORTEST_BOT_STAY * bots["botLifetime"].DoubleOr(battle::BOT_LIFETIME_SECONDS);

    goldWeight = std::max<int64_t>(bonuses["goldChance"].LongOr(battle::GOLD_CHANCE), 0);
    leastGoldWeight = std::max<int64_t>(bonuses["goldChanceMin"].LongOr(battle::LEAST_GOLD_CHANCE), 0);
    silverWeight = std::max<int64_t>(bonuses["silverChance"].LongOr(battle::SILVER_CHANCE), 0);
    experienceWeight = std::max<int64_t>(bonuses["experienceChance"].LongOr(battle::EXPERIENCE_CHANCE), 0);

    const Value& dispatcher = document["server"]["battle"]["BonusDispatcher"];
    mapBonuses = std::max<int64_t>(dispatcher["bonusesInRoom"].LongOr(battle::BONUSES_IN_ROOM), 0);
    mapRefreshSeconds = std::max(dispatcher["bonusRefreshInterval"].DoubleOr(battle::BONUS_REFRESH_SECONDS),
                                 double{battle::SHORTEST_BONUS_REFRESH_SECONDS});

    // The rate of fire counts shots a minute.
    shotsPerSecond = Fastest(document["options"]["TanksData"], "baseROF", "reloaderUpgrades") / SECONDS_PER_MINUTE;
    fastestSpeed = Fastest(document["options"]["TanksData"], "baseSpeed", "engineUpgrades");

    // The hardest hit: the strongest gun, with room for every gain, landing a critical hit.
    const double hardestHit = Fastest(document["options"]["TanksData"], "baseDamage", "cannonUpgrades") *
                              std::max(rules["critDamageRatio"].DoubleOr(1), 1.0);
    const double shots =
        hardestHit > 0 ? std::max(std::ceil(WeakestArmor(document["options"]["TanksData"]) / hardestHit), 1.0) : 1;
    // The first shot leaves at once.
    quickestKill = shotsPerSecond > 0 ? (shots - 1) / shotsPerSecond : 0;
    shortestLife = std::max(std::max(rules["immortalityTime"].DoubleOr(0), 0.0) + quickestKill, SHORTEST_LIFE);
}

double BattleCeiling::Length(int64_t prolongations) const
{
    return battleSeconds + static_cast<double>(std::max<int64_t>(prolongations, 0)) * prolongationSeconds;
}

/// A unit dies, waits to respawn, is immortal a while and then takes its enemy's quickest kill: the first death may
/// come at once.
int64_t BattleCeiling::Lives(double seconds) const
{
    return static_cast<int64_t>(std::max(seconds, 0.0) / (respawnSeconds + shortestLife)) + 1;
}

/// A hastened respawn skips the wait once, so it gives at most one more death; but no unit dies more often than its
/// immortality and the quickest kill allow.
int64_t BattleCeiling::OwnDeaths(double seconds, int64_t hastened) const
{
    const double waited = std::max(seconds, 0.0) + static_cast<double>(std::max<int64_t>(hastened, 0)) * respawnSeconds;
    const auto quickest = static_cast<int64_t>(std::max(seconds, 0.0) / shortestLife) + 1;
    return std::min(static_cast<int64_t>(waited / (respawnSeconds + shortestLife)) + 1, quickest);
}

/// Each unit of the room by its cycle; a bot whose lifetime ran out may leave its place to a fresh one, and each quick
/// return gives one death more.
int64_t BattleCeiling::Deaths(double seconds, int64_t quickReturns) const
{
    const int64_t botsReplaced =
        shortestBotStay > 0 ? botSlots * static_cast<int64_t>(std::max(seconds, 0.0) / shortestBotStay) : 0;
    return roomSize * Lives(seconds) + botsReplaced + std::max<int64_t>(quickReturns, 0);
}

int64_t BattleCeiling::Kills(double seconds, int64_t quickReturns) const
{
    const int64_t enemies = std::max<int64_t>(roomSize - 1, 1);
    const int64_t ofEnemies = Deaths(seconds, quickReturns) - (roomSize - enemies) * Lives(seconds);
    // A kill takes its shots; the first of them leaves at once.
    const int64_t byWeapon =
        quickestKill > 0 ? static_cast<int64_t>(std::max(seconds, 0.0) / quickestKill) + 1 : Shots(seconds);
    return std::min(ofEnemies, byWeapon);
}

/// The games draw the kind by weights; gold weighs less as the attacker's level rises, down to its least, so the
/// lowest level in the room gives gold its best chance, and the least gold weight gives the others theirs.
double BattleCeiling::DropChance(DropKind kind, int lowestLevel) const
{
    const double level = std::max(lowestLevel, 0);
    const auto gold = std::max(static_cast<double>(goldWeight) - level * level, static_cast<double>(leastGoldWeight));
    const auto least = static_cast<double>(leastGoldWeight);
    const auto silver = static_cast<double>(silverWeight);
    const auto experience = static_cast<double>(experienceWeight);
    const auto share = [](double mine, double all) { return all > 0 ? mine / all : 1.0; };
    switch (kind) {
    case DropKind::Gold:
        return share(gold, gold + silver + experience);
    case DropKind::Silver:
        return share(silver, least + silver + experience);
    case DropKind::Experience:
        return share(experience, least + silver + experience);
    }
    return 1;
}

/// The Chernoff bound of a run of draws: more than n * q of a kind whose chance is p comes with odds below
/// exp(-n * KL(q || p)), so the q at which that is one in `ONE_IN` bounds every honest run but the rarest. Draws of
/// different chances stray less than as many at their average chance, p = expected / n.
double BattleCeiling::LuckiestDrops(double deaths, double expected)
{
    if (deaths <= 0 || expected <= 0)
        return 0;
    if (expected >= deaths)
        return deaths;
    return deaths * UpperFraction(deaths, expected / deaths, std::log(ONE_IN));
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
