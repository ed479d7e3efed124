/*
 * Fills the hangar's parameter bars with the base values of the current unit and of the unit in
 * view. A fill first tests what it needs, and a failed test logs an error and returns false before
 * a bar is touched. It then cuts two short runs of units out of the catalogue to scale some of the
 * bars, while others take their scale from the hangar's table for the unit's group. The calculator
 * works out the values of most bars in one chain for both units; the rocket and countermeasure
 * bars read theirs straight from the catalogue records.
 */
#include "game/shop/units/VehicleComparison.h"

#include "engine/base/Format.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/MenuController.h"
#include "game/shop/Shop.h"
#include "game/shop/units/UserVehicle.h"
#include "game/shop/units/VehiclePool.h"
#include "game/units/parameters/UnitParameterCalculator.h"

#include <algorithm>

namespace {

// Returns false, so that a caller can log the reason and leave in one statement.
bool Refuse(const std::string& reason)
{
    Logger::Error("[VehicleShop] FillParameters: " + reason);
    return false;
}

/// What the comparison needs of the two units and the catalogue; empty if nothing is missing.
std::string WhatUnitIsMissing()
{
    // The order matters: a pointer is tested before the next test reaches through it for its
    // record.
    if (!Shop::VehicleInView)
        return "Shop.VehicleInView is null!";
    if (!Shop::VehicleInView->Info())
        return "Shop.VehicleInView.Info is null!";
    if (!Shop::CurrentVehicle)
        return "Shop.CurrentVehicle is null!";
    if (!Shop::CurrentVehicle->Info())
        return "Shop.CurrentVehicle.Info is null!";
    if (!VehiclePool::Instance())
        return "VehiclePool.Instance is null!";
    if (VehiclePool::Items().empty())
        return "VehiclePool.Items is null or empty!";
    return "";
}

/// Adds a unit and those that follow it. False if it is not in the catalogue.
bool AddWithFollowers(VehiclePool::List& compared, int id)
{
    const VehiclePool::List& units = VehiclePool::Items();
    // Searches from the end, so of two entries with the same id the later one is taken.
    const auto last = std::ranges::find(units.rbegin(), units.rend(), id, &VehicleInfo::id);
    if (last == units.rend())
        return false;
    // The base of a reverse iterator lies one past the element it stands for, hence the step back.
    const auto first = last.base() - 1;
    // The run stops at the end of the catalogue. With ten units, a match at index 2 adds 2 to 5,
    // but a match at index 8 adds just 8 and 9.
    compared.insert(compared.end(), first,
                    std::ranges::next(first, VehicleComparison::VEHICLES_COUNT_FOR_COMPARSION, units.end()));
    return true;
}

// The list must not be empty, since the maximum of an empty range is undefined. FillBars calls
// this after both units have been added.
float Largest(const VehiclePool::List& units, float VehicleInfo::* value)
{
    return *std::ranges::max(units, {}, value).*value;
}

float LargestMagazineGain()
{
    const auto& weapons = ShopItemPool<Decal>::Items();
    // An empty pool gives 0, as there would be no element to take the maximum from.
    return weapons.empty() ? 0 : std::ranges::max(weapons, {}, &Decal::magazineGain)->magazineGain;
}

} // namespace

bool VehicleComparison::FillBars(const Ref<UnitParameterCalculator>& calculator)
{
    if (const std::string missing = WhatUnitIsMissing(); !missing.empty())
        return Refuse(missing);

    const VehicleInfo& current = *Shop::CurrentVehicle->Info();
    const VehicleInfo& inView = *Shop::VehicleInView->Info();
    VehiclePool::List compared;
    // The two runs may overlap, or be the same when the current unit is in view. That does no
    // harm, because the list serves only to find maxima.
    if (!AddWithFollowers(compared, inView.id))
        return Refuse(Format("Vehicle in view (ID={0}) not found in pool!", inView.id));
    if (!AddWithFollowers(compared, current.id))
        return Refuse(Format("Current vehicle (ID={0}) not found in pool!", current.id));

    if (!ShopItemPool<Decal>::Instance())
        return Refuse("DecalPool.Instance or Items is null!");
    if (!Shop::CurrentVehicle->Upgrades())
        return Refuse("Shop.CurrentVehicle.Upgrades is null!");
    const int weaponId = Shop::CurrentVehicle->Upgrades()->DecalId();
    const std::shared_ptr<Decal> weapon = ShopItemPool<Decal>::GetItemById(weaponId);
    if (!weapon)
        return Refuse(Format("Current weapon (ID={0}) not found!", weaponId));

    if (!calculator)
        return Refuse("_calculator is null!");
    // Only the catalogue's values: what the player has fitted is not what the units are worth.
    UnitParameters now;
    UnitParameters then;
    try {
        // The chain reuses one calculation: the current unit's base values are worked out into
        // `now`, then those of the unit in view into `then`. An exception from either half refuses
        // the fill while the bars still show their former values.
        calculator->NewCalculation().FillBaseParameters(current).Calculate(now).FillBaseParameters(inView).Calculate(
            then);
    } catch (const std::exception& error) {
        return Refuse(std::string("Calculator error: ") + error.what());
    }

    // Both controllers are tested before the first bar is written, so that a missing one cannot
    // leave the bars half filled.
    if (!MenuController::Instance())
        return Refuse("MenuController.Instance is null!");
    if (!HangarController::Instance())
        return Refuse("HangarController.Instance is null!");

    const MenuController& menu = *MenuController::Instance();
    const HangarController& hangar = *HangarController::Instance();
    // A shorter reload is the better one, as on every other reload bar of the hangar.
    const auto fill = [&](const Ref<DeltaProgressBar>& bar, UnitParameter key, float maximum, float gain = 0) {
        // The gain is added to both sides, which shifts both values but leaves the difference
        // between them as it was.
        HangarController::FillParameterDelta(bar, maximum, now.GetOr(key) + gain, then.GetOr(key) + gain,
                                             key == UnitParameter::ReloadTime);
    };
    const auto ofGroup = [&](const ParameterMaxima::Table& maxima) {
        // The group is that of the unit in view, even for the current unit's value. A group
        // without an entry gives 0, where `at` alone would throw.
        return maxima.contains(inView.vehicleGroup) ? maxima.at(inView.vehicleGroup) : 0;
    };
    // The rocket and countermeasure bars read the catalogue itself.
    const auto fillFromCatalogue = [&](const Ref<DeltaProgressBar>& bar, float VehicleInfo::* value, float maximum) {
        HangarController::FillParameterDelta(bar, maximum, current.*value, inView.*value);
    };
    using enum UnitParameter;
    fill(menu.armorBar, Armor, Largest(compared, &VehicleInfo::baseArmor));
    fill(menu.attackBar, Damage, Largest(compared, &VehicleInfo::baseDamage));
    fillFromCatalogue(menu.rocketAttackBar, &VehicleInfo::baseRocketDamage, ofGroup(hangar.RocketDamageMax()));
    fill(menu.speedBar, Speed, Largest(compared, &VehicleInfo::baseSpeed));
    fill(menu.rofBar, RoF, Largest(compared, &VehicleInfo::baseROF));
    fillFromCatalogue(menu.ircmRofBar, &VehicleInfo::baseIRCMROF, ofGroup(hangar.IRCMROFMax()));
    fill(menu.reloadSpeedBar, ReloadTime, ofGroup(hangar.ReloadMax()));
    // The scale is the best gain of any weapon on top of the magazine of the unit in view. With a
    // best gain of 10, a magazine of 30 and a fitted weapon that gains 5, that unit's value is 35
    // on a scale of 40.
    fill(menu.magazineBar, Magazine, LargestMagazineGain() + then.GetOr(Magazine), weapon->magazineGain);
    return true;
}
