#pragma once

#include "game/units/parameters/UnitParameterCalculator.h"

/// The calculator for soldiers, who also have a magazine and a reload time.
class UnitParameterCalculatorSoldier : public UnitParameterCalculator {
public:
    std::span<const UnitParameter> Parameters() const override;
    std::shared_ptr<const Bodykit> GetPatternById(int id) const override;
    std::shared_ptr<const Bodykit> GetDecalById(int id) const override;
    UnitParameterCalculator& NewCalculationByCurrentUnit(const CrewsVM* crews = nullptr) override;
};
