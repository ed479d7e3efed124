#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"
#include "game/units/UnitParameter.h"

#include <string>

class Bodykit;
class CrewsVM;
class UnitParameterCalculator;

/// Writes what an item improves, for its special offer. Each line begins with a line break.
class BodykitBonusFormatter {
public:
    BodykitBonusFormatter() { UpdateLocalizedParametersNames(); }
    virtual ~BodykitBonusFormatter() = default;

    /// Call it when the language changes.
    void UpdateLocalizedParametersNames();

    virtual std::string GetFormattedBonus(const Bodykit& item) const = 0;

protected:
    /// The parameters that a text covers, in its order.
    OrderedMap<UnitParameter, std::string> localizedParametersNames;
};

/// A pattern's gains, in per cent.
class PatternBonusFormatter : public BodykitBonusFormatter {
public:
    std::string GetFormattedBonus(const Bodykit& item) const override;
};

/// What the current unit would gain with a weapon in place of its own.
class DecalBonusFormatter : public BodykitBonusFormatter {
public:
    DecalBonusFormatter(Ref<UnitParameterCalculator> calculator, const CrewsVM* crews);

    std::string GetFormattedBonus(const Bodykit& item) const override;

private:
    Ref<UnitParameterCalculator> calculator;
    const CrewsVM* crews;
};
