#pragma once

#include "engine/base/OrderedMap.h"

#include <memory>
#include <string>

/// A player's or a bot's row in the statistics of a battle. It is shared, and outlives the unit.
class PlayerStat {
public:
    PlayerStat() = default;
    PlayerStat(int playerId, int teamId, int playerLevel, std::string playerName, std::string countryCode, bool vip,
               int profileId, std::string clanName, bool isBot)
        : playerId(playerId),
          teamId(teamId),
          playerName(std::move(playerName)),
          clanName(std::move(clanName)),
          playerLevel(playerLevel),
          countryCode(std::move(countryCode)),
          vip(vip),
          profileId(profileId),
          isBot(isBot)
    {
    }

    int playerId = 0;
    int teamId = 0;
    std::string playerName;
    std::string clanName;
    int playerLevel = 0;
    int deaths = 0;
    int kills = 0;
    float score = 0;
    float inactivityTime = 0;
    std::string countryCode; ///< Empty if he hides his flag.
    bool vip = false;
    int profileId = 0; ///< Negative for a bot.
    bool isBot = false;
};

/// By player id.
using PlayerStats = engine::OrderedMap<int, std::shared_ptr<PlayerStat>>;
