/*
 * Supplies what the shared calculator needs to know about soldiers: which parameters a result
 * lists, in which order, and which item pool turns a pattern or decal id into a bodykit.
 * NewCalculationByCurrentUnit clears the old gains and refills them from the shop's current
 * vehicle and its upgrades, leaving them in the calculator for a later Calculate or a preview
 * fill.
 */
#include "game/units/parameters/UnitParameterCalculatorSoldier.h"

#include "engine/content/Fields.h"
#include "engine/inject/InstallerList.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/units/UserVehicle.h"

#include <stdexcept>

/// Binds the calculator, and the factory of the units that use it.
class UnitParameterCalculatorSoldierInstaller : public SettingsInstaller {
public:
    void Install(Container& container) override
    {
        container.Bind<UnitParameterCalculatorSoldier, UnitParameterCalculator>().WithSteps();
        container.BindFactory<UserVehicle::Factory>();
    }
};

REGISTER_ASSET(UnitParameterCalculatorSoldierInstaller);

std::span<const UnitParameter> UnitParameterCalculatorSoldier::Parameters() const
{
    using enum UnitParameter;
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr UnitParameter KEYS[] = {Armor, Damage, RocketDamage, RoF, IRCMRoF, Speed, ReloadTime, Magazine};
    return KEYS;
}

std::shared_ptr<const Bodykit> UnitParameterCalculatorSoldier::GetPatternById(int id) const
{
    return ShopItemPool<Pattern>::GetItemById(id);
}

std::shared_ptr<const Bodykit> UnitParameterCalculatorSoldier::GetDecalById(int id) const
{
    return ShopItemPool<Decal>::GetItemById(id);
}

UnitParameterCalculator& UnitParameterCalculatorSoldier::NewCalculationByCurrentUnit(const CrewsVM* crews)
{
    // Checked before NewCalculation, so a throw leaves the previous inputs untouched.
    if (!Shop::CurrentVehicle)
        throw std::logic_error("There is no current unit");

    const VehicleInfo& unit = *Shop::RequireCurrentVehicle().Info();
    const VehicleUpgrades& upgrades = *Shop::RequireCurrentVehicle().Upgrades();
    return NewCalculation()
        .FillBaseParameters(unit)
        .FillModuleGains(unit, upgrades)
        .FillPatternGains(upgrades.CamouflageId())
        .FillDecalGains(upgrades.DecalId())
        .FillCrewGains(crews);
}
