/*
 * Reads a rentable catalogue item from its JSON entry, the common fields first through
 * EntityDataCommon, then the rent time, gains and group prices. The pattern and decal types
 * inherit this constructor, so a field added here is read for both.
 */
#include "game/shop/catalogue/BodykitDataCommon.h"

#include "game/core/json/JsonPrefs.h"
#include "game/shop/catalogue/CatalogueLists.h"

// Each gain is stored under its parameter even when it is 0, so a zero gain is an entry, not a
// gap.
BodykitDataCommon::BodykitDataCommon(const JsonPrefs& entry)
    : EntityDataCommon(entry),
      lifetime(entry.ValueDouble("lifetime")),
      parameters{{UnitParameter::Armor, entry.ValueFloat("armorGain")},
                 {UnitParameter::Damage, entry.ValueFloat("damageGain")},
                 {UnitParameter::Speed, entry.ValueFloat("speedGain")},
                 {UnitParameter::RoF, entry.ValueFloat("rofGain")},
                 {UnitParameter::RocketDamage, entry.ValueFloat("rocketDamageGain")},
                 {UnitParameter::IRCMRoF, entry.ValueFloat("ircmRofGain")},
                 {UnitParameter::Magazine, entry.ValueFloat("magazineGain")},
                 {UnitParameter::ReloadTime, entry.ValueFloat("reloadTimeGain")}},
      pricesToGroups(CatalogueLists::Prices(entry.Value("pricesToGroups"))),
      description(entry.ValueString("description"))
{
}
