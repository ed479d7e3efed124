/*
 * Builds a unit's record in one pass over its catalogue entry. The initializer list takes the
 * plain fields and the base parameters, and the body then collects the upgrade steps of each
 * module and derives the top level from their number.
 */
#include "game/shop/catalogue/UnitInfoCommon.h"

#include "engine/base/Text.h"
#include "game/Engine.h"
#include "game/core/json/JsonPrefs.h"

// A "tankType" that cannot be parsed becomes Light instead of failing the record. BulletSpeed and
// FireRange are not read from the entry; they are put in as 0 so that the map has a value for
// them.
UnitInfoCommon::UnitInfoCommon(const JsonPrefs& entry)
    : EntityDataCommon(entry),
      vehicleName(entry.ValueString("tankName")),
      description(entry.ValueString("description")),
      vehicleGroup(entry.ValueInt("tankGroup")),
      isIgnoringCritHits(entry.ValueInt("ignoringCritHits") > 0),
      tankType(ParseEnum<UnitType>(entry.ValueString("tankType"), true).value_or(UnitType::Light)),
      baseParams{{UnitParameter::Armor, entry.ValueFloat("baseArmor")},
                 {UnitParameter::Damage, entry.ValueFloat("baseDamage")},
                 {UnitParameter::Speed, entry.ValueFloat("baseSpeed")},
                 {UnitParameter::RoF, entry.ValueFloat("baseROF")},
                 {UnitParameter::RocketDamage, entry.ValueFloat("baseRocketDamage")},
                 {UnitParameter::IRCMRoF, entry.ValueFloat("baseIrcmRof")},
                 {UnitParameter::Magazine, static_cast<float>(entry.ValueInt("baseMagazine"))},
                 {UnitParameter::ReloadTime, entry.ValueFloat("baseReloadTime")},
                 {UnitParameter::TurretRotationSpeed, entry.ValueFloat("turretRotationSpeed")},
                 {UnitParameter::BulletSpeed, 0.f},
                 {UnitParameter::FireRange, 0.f}}
{
    for (const ModuleType type : EnumValues<ModuleType>()) {
        if (type == ModuleType::None)
            continue;

        // Indexing creates the entry, so a module with an empty list still gets an empty vector,
        // and 0 as its top level below.
        std::vector<ModuleUpgrade>& steps = moduleUpgrades[type];
        // The key comes from the name of the enum value: Cannon reads "cannonUpgrades". Renaming a
        // value changes the key.
        for (const Value list = entry.Value(Text::Lower(EnumName(type)) + "Upgrades"); const Value& step : list.Items())
            steps.push_back(ModuleUpgrade::FromDictionary(step));
        moduleUpgradesMaxLevel.Set(type, CountOf(steps));
    }
    isLoadedFromServer = true;
}
