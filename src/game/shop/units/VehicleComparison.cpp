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

bool Refuse(const std::string& reason)
{
    Logger::Error("[VehicleShop] FillParameters: " + reason);
    return false;
}

/// Empty if nothing is.
std::string WhatIsMissing(const Ref<UnitParameterCalculator>& calculator)
{
    if (!Shop::VehicleInView)
        return "Shop.VehicleInView is null!";
    if (!Shop::CurrentVehicle)
        return "Shop.CurrentVehicle is null!";
    if (!VehiclePool::Instance())
        return "VehiclePool.Instance is null!";
    if (VehiclePool::Items().empty())
        return "VehiclePool.Items is null or empty!";
    if (!ShopItemPool<Decal>::Instance())
        return "DecalPool.Instance or Items is null!";
    if (!Shop::CurrentVehicle->Upgrades())
        return "Shop.CurrentVehicle.Upgrades is null!";
    if (!calculator)
        return "_calculator is null!";
    if (!MenuController::Instance())
        return "MenuController.Instance is null!";
    if (!HangarController::Instance())
        return "HangarController.Instance is null!";
    return "";
}

/// Adds a unit and those that follow it. False if it is not in the catalogue.
bool AddWithFollowers(VehiclePool::List& compared, int id)
{
    const VehiclePool::List& units = VehiclePool::Items();
    const auto last = std::ranges::find(units.rbegin(), units.rend(), id, &VehicleInfo::id);
    if (last == units.rend())
        return false;
    const auto first = last.base() - 1;
    compared.insert(compared.end(), first,
                    std::ranges::next(first, VehicleComparison::VEHICLES_COUNT_FOR_COMPARSION, units.end()));
    return true;
}

float Largest(const VehiclePool::List& units, float VehicleInfo::* value)
{
    return *std::ranges::max(units, {}, value).*value;
}

float LargestMagazineGain()
{
    const auto& weapons = ShopItemPool<Decal>::Items();
    return weapons.empty() ? 0 : std::ranges::max(weapons, {}, &Decal::magazineGain)->magazineGain;
}

} // namespace

bool VehicleComparison::FillBars(const Ref<UnitParameterCalculator>& calculator)
{
    if (const std::string missing = WhatIsMissing(calculator); !missing.empty())
        return Refuse(missing);

    const VehicleInfo& current = *Shop::CurrentVehicle->Info();
    const VehicleInfo& inView = *Shop::VehicleInView->Info();
    VehiclePool::List compared;
    if (!AddWithFollowers(compared, inView.id))
        return Refuse(Format("Vehicle in view (ID={0}) not found in pool!", inView.id));
    if (!AddWithFollowers(compared, current.id))
        return Refuse(Format("Current vehicle (ID={0}) not found in pool!", current.id));

    const int weaponId = Shop::CurrentVehicle->Upgrades()->DecalId();
    const std::shared_ptr<Decal> weapon = ShopItemPool<Decal>::GetItemById(weaponId);
    if (!weapon)
        return Refuse(Format("Current weapon (ID={0}) not found!", weaponId));

    UnitParameters now;
    UnitParameters then;
    calculator->NewCalculation().FillBaseParameters(current).Calculate(now).FillBaseParameters(inView).Calculate(then);

    const MenuController& menu = *MenuController::Instance();
    const HangarController& hangar = *HangarController::Instance();
    const auto fill = [&](const Ref<DeltaProgressBar>& bar, UnitParameter key, float maximum, float gain = 0) {
        HangarController::FillParameterDelta(bar, maximum, now.GetOr(key) + gain, then.GetOr(key) + gain);
    };
    const auto ofGroup = [&](const ParameterMaxima::Table& maxima) {
        return maxima.contains(inView.vehicleGroup) ? maxima.at(inView.vehicleGroup) : 0;
    };
    using enum UnitParameter;
    fill(menu.armorBar, Armor, Largest(compared, &VehicleInfo::baseArmor));
    fill(menu.attackBar, Damage, Largest(compared, &VehicleInfo::baseDamage));
    fill(menu.rocketAttackBar, RocketDamage, ofGroup(hangar.RocketDamageMax()));
    fill(menu.speedBar, Speed, Largest(compared, &VehicleInfo::baseSpeed));
    fill(menu.rofBar, RoF, Largest(compared, &VehicleInfo::baseROF));
    fill(menu.ircmRofBar, IRCMRoF, ofGroup(hangar.IRCMROFMax()));
    fill(menu.reloadSpeedBar, ReloadTime, ofGroup(hangar.ReloadMax()));
    fill(menu.magazineBar, Magazine, LargestMagazineGain() + then.GetOr(Magazine), weapon->magazineGain);
    return true;
}
