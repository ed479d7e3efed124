#pragma once

#include "game/Engine.h"
#include "game/shop/catalogue/ModuleType.h"
#include "game/units/parameters/UnitParameters.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

class Bodykit;
class CrewInfo;
class CrewsVM;
class VehicleInfo;
class VehicleUpgrades;

/// The one formula for a unit's final parameters: base * crew + module + base * pattern + base * decal, except that a
/// weapon's magazine gain is a number of rounds.
///
/// Everybody shares one calculator, which keeps its inputs, so finish a sequence before anything else can start one:
///
///     calculator->NewCalculationByCurrentUnit().Calculate(now).FillDecalGains(id).Calculate(preview);
class UnitParameterCalculator : public Tracked {
public:
    static Ref<UnitParameterCalculator> Instance() { return instance; }

    virtual void Initialize();
    virtual void Dispose() { instance = nullptr; }

    /// The keys of a result, in its order.
    virtual std::span<const UnitParameter> Parameters() const;
    virtual std::shared_ptr<const Bodykit> GetPatternById(int id) const;
    virtual std::shared_ptr<const Bodykit> GetDecalById(int id) const;
    /// Fills in everything that the shop's current unit has.
    virtual UnitParameterCalculator& NewCalculationByCurrentUnit(const CrewsVM* crews = nullptr);

    /// Clears the gains; the base values stay.
    UnitParameterCalculator& NewCalculation();
    UnitParameterCalculator& FillBaseParameters(const VehicleInfo& unit);
    UnitParameterCalculator& FillCrewGains(const CrewInfo* crew, std::optional<int> level);
    /// The view model's current crew at its level; none without a view model or a current crew.
    UnitParameterCalculator& FillCrewGains(const CrewsVM* crews);
    UnitParameterCalculator& FillModuleGains(const VehicleInfo& unit, const VehicleUpgrades& upgrades);
    /// At the record's level unless one is given. Throws for a level that the unit's module does not have.
    UnitParameterCalculator& FillModuleGain(const VehicleInfo& unit, const VehicleUpgrades& upgrades, ModuleType type,
                                            std::optional<int> level = {});
    UnitParameterCalculator& FillPatternGains(int id);
    UnitParameterCalculator& FillDecalGains(int id);

    UnitParameters Calculate() const;
    UnitParameterCalculator& Calculate(UnitParameters& results);

private:
    void FillBodykitGains(UnitParameters& table, const Bodykit* item) const;

    static inline Ref<UnitParameterCalculator> instance;

    UnitParameters base;
    UnitParameters crewGains;
    UnitParameters moduleGains;
    UnitParameters patternGains;
    UnitParameters decalGains;
};

namespace UnitParameterCalculatorEx {

/// "Armor: 100.0000; Damage: 12.5000;"
std::string ExToString(const UnitParameters& parameters, char separator);
/// Forgives rounding. Throws if the tables are equally long and the second lacks a key of the first.
bool ExEquals(const UnitParameters& first, const UnitParameters& second);

} // namespace UnitParameterCalculatorEx
