/*
 * Reads the bonus settings of one battle from the group that the answer to the battle's start
 * carries.
 */
#include "game/server/reports/BattleOptions.h"

#include "game/core/json/JsonPrefs.h"

namespace Http {

BonusDispatcher BonusDispatcher::FromAnswer(const JsonPrefs& group)
{
    // A default-constructed object supplies the fallback for each key, so the defaults stay in the
    // struct alone. A group that holds only fuelBonusChance 25 yields 25 for fuel and leaves
    // healthBonusChance at 10.
    BonusDispatcher read;
    read.bonusesInRoom = group.ValueInt("bonusesInRoom", read.bonusesInRoom);
    read.bonusRefreshInterval = group.ValueFloat("bonusRefreshInterval", read.bonusRefreshInterval);
    read.healthBonusChance = group.ValueInt("healthBonusChance", read.healthBonusChance);
    read.fuelBonusChance = group.ValueInt("fuelBonusChance", read.fuelBonusChance);
    read.attackBonusChance = group.ValueInt("attackBonusChance", read.attackBonusChance);
    read.reloadBonusChance = group.ValueInt("reloadBonusChance", read.reloadBonusChance);
    read.speedupBonusChance = group.ValueInt("speedupBonusChance", read.speedupBonusChance);
    read.landmineBonusChance = group.ValueInt("landmineBonusChance", read.landmineBonusChance);
    read.missileBonusChance = group.ValueInt("missileBonusChance", read.missileBonusChance);
    return read;
}

} // namespace Http
