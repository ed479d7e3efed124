/*
 * Copies the squad rules from the server's section into the fields; only the switch and the
 * lifetime hand over their present values as fallbacks, the others name just their key.
 */
#include "game/startup/options/social/PlatoonsGroup.h"

void PlatoonsGroup::Read(const JsonPrefs& section)
{
    IsEnabled = section.ValueBool("isEnabled", IsEnabled);
    Lifetime = section.ValueLong("lifetime", Lifetime);
    Price = section.ValuePrice("price");
    RoomLevel = section.ValueInt("roomLevel");
    WaitingTime = section.ValueLong("waitingTime");
    PlayerLevel = section.ValueInt("playerLvl");
    MaxPlayers = section.ValueInt("maxPlayers");
    ComparePlayerLvl = section.ValueString("comparePlayerLvl");
    IsOnlyFriends = section.ValueBool("isOnlyFriends");
}
