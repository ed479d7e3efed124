#pragma once

/// What a battle's games hold to and report, which the game server bounds: the games play by these, and the server
/// refuses a battle that claims more than they allow, so both take them from here.
namespace engine::battle {

/// The most gold that the gold rush's pot holds.
inline constexpr int GOLD_RUSH_POT = 90;
/// Gold that a fallen unit drops.
inline constexpr int GOLD_DROP = 1;
/// The least silver that a fallen unit drops.
inline constexpr int SMALLEST_SILVER_DROP = 50;
/// Units in a room unless the options say otherwise.
inline constexpr int ROOM_SIZE = 10;
/// The seconds that a fallen unit waits to respawn, and that a bot stays in its room, unless the options say otherwise.
inline constexpr int RESPAWN_SECONDS = 10;
inline constexpr int BOT_LIFETIME_SECONDS = 300;
/// The weights by which a fallen unit's drop is drawn unless the options say otherwise: gold's falls with the square of
/// the attacker's level, down to its least.
inline constexpr int GOLD_CHANCE = 200;
inline constexpr int LEAST_GOLD_CHANCE = 10;
inline constexpr int SILVER_CHANCE = 500;
inline constexpr int EXPERIENCE_CHANCE = 600;
/// The bonuses that the map lays out at once, and the seconds between its top-ups, unless the battle's options say
/// otherwise; the top-ups come no sooner than the shortest interval, whatever they say.
inline constexpr int BONUSES_IN_ROOM = 4;
inline constexpr int BONUS_REFRESH_SECONDS = 60;
inline constexpr int SHORTEST_BONUS_REFRESH_SECONDS = 3;
/// A map's bonus shows this long after it is laid out, and only then can it be taken.
inline constexpr int MAP_BONUS_APPEARANCE_SECONDS = 10;

/// The names of what a battle reports picked up.
namespace item {
// Dropped by a fallen unit.
inline constexpr const char* GOLD = "Gold";
inline constexpr const char* SILVER = "Silver";
inline constexpr const char* EXPERIENCE = "Experience";
/// The gold rush's pot, which its leader drops.
inline constexpr const char* GOLD_RUSH = "GoldRush";
// Laid out by the map, and counted by the piece.
inline constexpr const char* FUEL = "Fuel";
inline constexpr const char* BOOST = "Boost";
inline constexpr const char* RELOAD = "Reload";
inline constexpr const char* ATTACK = "Attack";
inline constexpr const char* HEALTH = "Health";
inline constexpr const char* LANDMINE = "Landmine";
inline constexpr const char* MISSILE_SHELL = "MissileShell";
} // namespace item

} // namespace engine::battle
