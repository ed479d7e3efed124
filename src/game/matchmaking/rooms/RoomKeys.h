#pragma once

/// The names of a battle room's properties. Those of the bots' statistics begin with "bt".
namespace RoomKeys {

// The lobby shows these.
inline constexpr const char* GROUP = "lv";
inline constexpr const char* MAP = "mp";
inline constexpr const char* GAME_MODE = "gm";
inline constexpr const char* RESERVED_PLACES = "rp";
inline constexpr const char* TEAMS = "cntr"; ///< Two `RoomCountryInfo`.
inline constexpr const char* BOT_COUNT = "bcn";

inline constexpr const char* NEXT_BONUS_REFRESH = "nbr"; ///< Network time.
inline constexpr const char* BONUS_COUNT = "bc";
inline constexpr const char* EFFECT_ID = "eid";
inline constexpr const char* STAKE = "stake";
inline constexpr const char* GOLD_LEADER = "goldLeader";
inline constexpr const char* AWARD_PERMISSION = "awardPermission";
inline constexpr const char* LAST_MASTER = "lm";
inline constexpr const char* CREATION_TIME = "ct"; ///< Network time.
inline constexpr const char* BUSY_LIST = "bs";     ///< A `PlayerDisconnectInfo` for each place that is held.

} // namespace RoomKeys
