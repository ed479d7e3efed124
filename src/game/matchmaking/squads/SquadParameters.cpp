/*
 * Fills the squad rules from their options section.
 */
#include "game/matchmaking/squads/SquadParameters.h"

#include "engine/base/Text.h"
#include "game/core/json/JsonPrefs.h"

using namespace engine;

// The limits on players and levels are converted to text and then parsed as integers. If
// ValuePrice yields nothing, price becomes a default Price.
SquadParameters::SquadParameters(const Value& section)
    : isEnabled(section.At("isEnabled").AsBool()),
      isOnlyFriends(section.At("isOnlyFriends").AsBool()),
      lifeTime(section.At("lifetime").AsLong()),
      maxPlayers(Text::ToInt(section.At("maxPlayers").ToString())),
      playerLevel(Text::ToInt(section.At("playerLvl").ToString())),
      price(JsonPrefs(section).ValuePrice("price").value_or(Price())),
      roomLevel(Text::ToInt(section.At("roomLevel").ToString())),
      waitingTime(section.At("waitingTime").AsLong())
{
}
