/*
 * Works out a vehicle's parameters from a base table and four tables of gains. NewCalculation
 * makes the gains neutral, the Fill methods load the tables and return the calculator for
 * chaining, and Calculate combines them. A crew gain multiplies the base, a module gain is added
 * as it is, and a pattern gain is a share of the base. The helpers at the end print and compare
 * such tables.
 */
#include "game/units/parameters/UnitParameterCalculator.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/Bodykit.h"
#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/customisation/upgrades/TankModuleInfos.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/startup/GameData.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The order matters: FillModuleGains goes from first to last, so Tracks overwrites Engine where
// both improve one parameter.
constexpr ModuleType MODULES[] = {ModuleType::Cannon, ModuleType::Reloader, ModuleType::Armor, ModuleType::Engine,
                                  ModuleType::Tracks};

[[noreturn]] void FailWithoutCatalogue()
{
    throw std::logic_error("This calculator knows no catalogue");
}

} // namespace

void UnitParameterCalculator::Initialize()
{
    instance = this;
    NewCalculation();
}

std::span<const UnitParameter> UnitParameterCalculator::Parameters() const
{
    using enum UnitParameter;
    // Static storage keeps the array alive for the span that is returned.
    static constexpr UnitParameter KEYS[] = {Armor, Damage, RocketDamage, RoF, IRCMRoF, Speed};
    return KEYS;
}

std::shared_ptr<const Bodykit> UnitParameterCalculator::GetPatternById(int) const
{
    FailWithoutCatalogue();
}

std::shared_ptr<const Bodykit> UnitParameterCalculator::GetDecalById(int) const
{
    FailWithoutCatalogue();
}

UnitParameterCalculator& UnitParameterCalculator::NewCalculationByCurrentUnit(const CrewsVM*)
{
    FailWithoutCatalogue();
}

// The crew's gain is a factor, so 1 is neutral for it, while the added gains start at 0. The base
// table is not touched and keeps the last unit's values until FillBaseParameters.
UnitParameterCalculator& UnitParameterCalculator::NewCalculation()
{
    for (const UnitParameter key : Parameters()) {
        crewGains[key] = 1;
        moduleGains[key] = patternGains[key] = decalGains[key] = 0;
    }
    return *this;
}

UnitParameterCalculator& UnitParameterCalculator::FillBaseParameters(const VehicleInfo& unit)
{
    for (const UnitParameter key : Parameters())
        base[key] = unit.GetBaseParameterValue(key);
    return *this;
}

UnitParameterCalculator& UnitParameterCalculator::FillCrewGains(const CrewInfo* crew, std::optional<int> level)
{
    for (const UnitParameter key : Parameters()) {
        // The level is dereferenced only when value_or(0) is not 0, so it holds a value there.
        // FinalGain is used as a whole factor, such as 1.1 for a tenth more. No crew, no level,
        // level 0 or a gain of 0 or less gives 1, because a factor of 0 would wipe out the base.
        const float gain = crew && level.value_or(0) != 0 ? crew->FinalGain(key, *level) : 0;
        crewGains[key] = gain > 0 ? gain : 1;
    }
    return *this;
}

UnitParameterCalculator& UnitParameterCalculator::FillCrewGains(const CrewsVM* crews)
{
    const CrewsVM::Item* current = crews ? crews->CurrentItem() : nullptr;
    // Without a current crew both arguments are empty, which sets each factor to 1.
    return current ? FillCrewGains(current->Info.get(), current->State.Level) : FillCrewGains(nullptr, std::nullopt);
}

UnitParameterCalculator& UnitParameterCalculator::FillModuleGains(const VehicleInfo& unit,
                                                                  const VehicleUpgrades& upgrades)
{
    // FillModuleGain returns early for a module below level 1, so without this reset the gain of
    // an earlier fill would remain.
    for (const UnitParameter key : Parameters())
        moduleGains[key] = 0;
    for (const ModuleType type : MODULES)
        FillModuleGain(unit, upgrades, type);
    return *this;
}

UnitParameterCalculator& UnitParameterCalculator::FillModuleGain(const VehicleInfo& unit,
                                                                 const VehicleUpgrades& upgrades, ModuleType type,
                                                                 std::optional<int> level)
{
    // A given level takes the place of the installed one. Levels count from 1 and steps from 0, so
    // level 3 reads step 2, and level 0 changes nothing.
    const int chosenLevel = level.value_or(upgrades.GetModuleLevel(type));
    const auto module = TankModules::Of(type);
    if (chosenLevel < 1 || !module)
        return *this;

    // Of two modules that improve the same parameter, the later one decides.
    const ModuleUpgrade& step = ItemAt(unit.UpgradesOf(type), chosenLevel - 1);
    if (module->primaryParameter != UnitParameter::None)
        moduleGains[module->primaryParameter] = step.primaryGain;
    if (module->secondaryParameter != UnitParameter::None)
        moduleGains[module->secondaryParameter] = step.secondaryGain;
    return *this;
}

UnitParameterCalculator& UnitParameterCalculator::FillPatternGains(int id)
{
    // The temporary shared pointer lives until the call returns, so the raw pointer stays valid
    // throughout.
    FillBodykitGains(patternGains, GetPatternById(id).get());
    return *this;
}

UnitParameterCalculator& UnitParameterCalculator::FillDecalGains(int id)
{
    FillBodykitGains(decalGains, GetDecalById(id).get());
    return *this;
}

void UnitParameterCalculator::FillBodykitGains(UnitParameters& table, const Bodykit* item) const
{
    // A null item writes 0 for each key, which clears the choice made before.
    for (const UnitParameter key : Parameters())
        table[key] = item ? item->GetParameterValue(key) : 0;
}

UnitParameters UnitParameterCalculator::Calculate() const
{
    UnitParameters results;
    for (const UnitParameter key : Parameters()) {
        // A base of 100 with crew 1.1, module 5, pattern 0.05 and decal 0.1 gives 110 + 5 + 5 + 10
        // = 130. The gains are read with At, so NewCalculation should have filled their keys
        // first.
        const float baseValue = base.GetOr(key);
        const float decalUnit = key == UnitParameter::Magazine ? 1 : baseValue;
        results[key] = baseValue * crewGains.At(key) + moduleGains.At(key) + baseValue * patternGains.At(key) +
                       decalUnit * decalGains.At(key);
    }
    return results;
}

UnitParameterCalculator& UnitParameterCalculator::Calculate(UnitParameters& results)
{
    results = Calculate();
    return *this;
}

std::string UnitParameterCalculatorEx::ExToString(const UnitParameters& parameters, char separator)
{
    std::vector<UnitParameter> keys = parameters.Keys();
    // Sorting makes the text independent of the order in which the table gives its keys.
    std::ranges::stable_sort(keys);

    std::string text;
    for (const UnitParameter key : keys) {
        // The separator goes only between entries, while each entry ends in its own semicolon:
        // with '|', the values 1.5 and 2 end as "1.5000;|" and "2.0000;".
        if (!text.empty())
            text += separator;
        text += Format(GameData::cultureInfo, "{0}: {1:0.0000};", key, parameters.At(key));
    }
    return text;
}

bool UnitParameterCalculatorEx::ExEquals(const UnitParameters& first, const UnitParameters& second)
{
    return first.size() == second.size() && std::ranges::all_of(first, [&](const auto& entry) {
               // The tolerance lets values that differ only by rounding count as equal.
               return Approximately(entry.second, second.At(entry.first));
           });
}
