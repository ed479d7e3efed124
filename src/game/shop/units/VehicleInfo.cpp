/*
 * Turns a unit's record into a dictionary and back, and answers questions about its lock, purchase
 * and upgrade steps. The mark for a recently unblocked unit is not part of the dictionary: it
 * lives in the device's preferences under a key made from the id, so a load has to read the id
 * before it can look the mark up. Whether the unit is bought is not stored here either, but asked
 * of the player's profile each time. The lookups by module and by parameter map an enum value to
 * the field that holds the answer.
 */
#include "game/shop/units/VehicleInfo.h"

#include "engine/device/Preferences.h"
#include "game/Engine.h"
#include "game/core/json/JsonPrefs.h"
#include "game/server/ProfileInfo.h"

#include <stdexcept>

namespace {

// Unit 7 gets the key "recentlyUnblockedVehicle7".
std::string UnblockedKey(int id)
{
    return VehicleInfo::PREFS_VEHICLE_PREFIX + std::to_string(id);
}

// Keeps the order of the list, because a step's place in it stands for its level.
std::vector<ModuleUpgrade> ReadSteps(const Value& list)
{
    std::vector<ModuleUpgrade> steps;
    for (const Value& step : list.Items())
        steps.push_back(ModuleUpgrade::FromDictionary(step));
    return steps;
}

// The reverse of ReadSteps, in the same order, so that levels survive a round trip.
Value WriteSteps(const std::vector<ModuleUpgrade>& steps)
{
    ValueList list;
    for (const ModuleUpgrade& step : steps)
        list.push_back(step.ToDictionary());
    return list;
}

} // namespace

void VehicleInfo::LoadFromDictionary(const Value& dictionary)
{
    const JsonPrefs entry(dictionary);
    id = entry.ValueInt("id");
    position = entry.ValueInt("position");
    vehicleName = entry.ValueString("tankName");
    // The flags arrive as integers: 1 or more is true, 0 and negative numbers are false.
    isHidden = entry.ValueInt("hidden") > 0;
    isVip = entry.ValueInt("vip") > 0;
    isSpecial = entry.ValueInt("special") > 0;
    isComingSoon = entry.ValueInt("comingSoon") > 0;
    isIgnoringCritHits = entry.ValueInt("ignoringCritHits") > 0;
    vehicleGroup = entry.ValueInt("tankGroup");
    availabilityLevel = entry.ValueInt("availabilityLevel");
    // The leading colons are needed because inside the class `Price` names the method. If this
    // throws, the fields above already hold the new values, while the parameters and steps below
    // keep their old ones.
    price = ::Price::FromDictionary(dictionary["price"]);

    // These three are read as integers and stored as floats, the type in which
    // GetBaseParameterValue hands them out.
    baseArmor = static_cast<float>(entry.ValueInt("baseArmor"));
    baseDamage = static_cast<float>(entry.ValueInt("baseDamage"));
    baseRocketDamage = static_cast<float>(entry.ValueInt("baseRocketDamage"));
    baseSpeed = entry.ValueFloat("baseSpeed");
    baseROF = entry.ValueFloat("baseROF");
    baseReloadTime = entry.ValueFloat("baseReloadTime");
    turretRotationSpeed = entry.ValueInt("turretRotationSpeed");
    baseMagazine = entry.ValueInt("baseMagazine");
    baseIRCMROF = entry.ValueFloat("baseIrcmRof");

    cannonUpgrades = ReadSteps(dictionary["cannonUpgrades"]);
    reloaderUpgrades = ReadSteps(dictionary["reloaderUpgrades"]);
    armorUpgrades = ReadSteps(dictionary["armorUpgrades"]);
    engineUpgrades = ReadSteps(dictionary["engineUpgrades"]);
    tracksUpgrades = ReadSteps(dictionary["tracksUpgrades"]);

    // A unit without a stored mark reads as 1, so it counts as recently unblocked until
    // SetIsUnblockedRecently stores a 0.
    isUnblockedRecently = Preferences::GetInt(UnblockedKey(id), 1) == 1;
    // Set last, so that a load that throws on the way does not mark the record as loaded.
    isLoadedFromServer = true;
}

// Uses the keys that LoadFromDictionary reads, some of which differ from the field names, such as
// "tankName" for `vehicleName`. The two lists must change together. Flags go out as 0 or 1, which
// fits the test for more than 0 on reading. The unit type, the loaded mark and the recently
// unblocked mark are left out.
Value VehicleInfo::ToDictionary() const
{
    return ValueDictionary{{"id", id},
                           {"position", position},
                           {"tankName", vehicleName},
                           {"hidden", int{isHidden}},
                           {"vip", int{isVip}},
                           {"special", int{isSpecial}},
                           {"comingSoon", int{isComingSoon}},
                           {"ignoringCritHits", int{isIgnoringCritHits}},
                           {"tankGroup", vehicleGroup},
                           {"availabilityLevel", availabilityLevel},
                           {"price", price.ToDictionary()},
                           {"baseArmor", baseArmor},
                           {"baseDamage", baseDamage},
                           {"baseRocketDamage", baseRocketDamage},
                           {"baseSpeed", baseSpeed},
                           {"baseROF", baseROF},
                           {"baseReloadTime", baseReloadTime},
                           {"turretRotationSpeed", turretRotationSpeed},
                           {"baseMagazine", baseMagazine},
                           {"baseIrcmRof", baseIRCMROF},
                           {"cannonUpgrades", WriteSteps(cannonUpgrades)},
                           {"reloaderUpgrades", WriteSteps(reloaderUpgrades)},
                           {"armorUpgrades", WriteSteps(armorUpgrades)},
                           {"engineUpgrades", WriteSteps(engineUpgrades)},
                           {"tracksUpgrades", WriteSteps(tracksUpgrades)}};
}

// Needs the profile to exist. A unit for level 8 is locked to a player of level 5, but one that he
// already owns stays open whatever his level.
bool VehicleInfo::LockCondition() const
{
    return ProfileInfo::Instance()->Level() < availabilityLevel && !IsPurchased();
}

void VehicleInfo::SetDiscount(const DiscountInfo&)
{
    throw std::logic_error("A unit takes its discounts from the special offers");
}

// Changes the field and the stored mark together, so that the next load reads back the same
// answer. The id must be set by then, since it is part of the key.
void VehicleInfo::SetIsUnblockedRecently(bool recently)
{
    isUnblockedRecently = recently;
    Preferences::SetInt(UnblockedKey(id), recently ? 1 : 0);
}

// Without a profile the answer is false, and the first half of the test keeps the second from
// reaching through a null pointer.
bool VehicleInfo::IsPurchased() const
{
    return ProfileInfo::Instance() && ProfileInfo::Instance()->vehicleUpgrades.Contains(id);
}

// Returns a reference into this unit, which holds only as long as the unit lives and its lists are
// not loaded anew.
const std::vector<ModuleUpgrade>& VehicleInfo::UpgradesOf(ModuleType type) const
{
    // Static, so that the reference returned for an unmatched type outlives the call.
    static const std::vector<ModuleUpgrade> NO_STEPS;
    switch (type) {
    case ModuleType::Cannon:
        return cannonUpgrades;
    case ModuleType::Reloader:
        return reloaderUpgrades;
    case ModuleType::Armor:
        return armorUpgrades;
    case ModuleType::Engine:
        return engineUpgrades;
    case ModuleType::Tracks:
        return tracksUpgrades;
    default:
        return NO_STEPS;
    }
}

// A parameter that has no base value in the record gives 0 and raises no error.
float VehicleInfo::GetBaseParameterValue(UnitParameter parameter) const
{
    switch (parameter) {
    case UnitParameter::Armor:
        return baseArmor;
    case UnitParameter::Damage:
        return baseDamage;
    case UnitParameter::Speed:
        return baseSpeed;
    case UnitParameter::RoF:
        return baseROF;
    case UnitParameter::RocketDamage:
        return baseRocketDamage;
    case UnitParameter::IRCMRoF:
        return baseIRCMROF;
    case UnitParameter::Magazine:
        return static_cast<float>(baseMagazine);
    case UnitParameter::ReloadTime:
        return baseReloadTime;
    default:
        return 0;
    }
}
