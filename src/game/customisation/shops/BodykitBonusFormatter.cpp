/*
 * Turns the gains of an item into lines of text, one for each parameter that improves. The base
 * class holds the localized names, whose map also decides which parameters are covered and in what
 * order. Patterns read their gains from the item itself, while decals need two calculations for
 * the current unit.
 */
#include "game/customisation/shops/BodykitBonusFormatter.h"

#include "engine/base/Format.h"
#include "game/customisation/bodykits/Bodykit.h"
#include "game/ui/localisation/Localizer.h"
#include "game/units/parameters/UnitParameterCalculator.h"

void BodykitBonusFormatter::UpdateLocalizedParametersNames()
{
    using enum UnitParameter;
    localizedParametersNames = {
        {Armor, Localizer::GetText("ForArmorGain")},       {Damage, Localizer::GetText("ForDamageGain")},
        {Speed, Localizer::GetText("ForSpeedGain")},       {ReloadTime, Localizer::GetText("ForReloadGain")},
        {Magazine, Localizer::GetText("ForMagazineGain")}, {RoF, Localizer::GetText("ForROFGain")}};
}

std::string PatternBonusFormatter::GetFormattedBonus(const Bodykit& item) const
{
    std::string text;
    // Gains are stored as fractions: 0.25 is written as +25%. Zero and negative gains get no line.
    for (const auto& [parameter, name] : localizedParametersNames)
        if (const float gain = item.GetParameterValue(parameter); gain > 0)
            text += Format("\n+{0}% {1}", gain * 100, name);
    return text;
}

DecalBonusFormatter::DecalBonusFormatter(Ref<UnitParameterCalculator> calculator, const CrewsVM* crews)
    : calculator(calculator), crews(crews)
{
}

std::string DecalBonusFormatter::GetFormattedBonus(const Bodykit& item) const
{
    UnitParameters now;
    UnitParameters withDecal;
    // One chain gives both results: the values before the gains are filled in, and then those with
    // the decal.
    calculator->NewCalculationByCurrentUnit(crews).Calculate(now).FillDecalGains(item.id).Calculate(withDecal);

    std::string text;
    for (const auto& [parameter, name] : localizedParametersNames) {
        const float bonus = withDecal.GetOr(parameter) - now.GetOr(parameter);
        // A shorter reload is the improvement, so its sign is reversed: going from 4 to 3.5 gives
        // a line with -0.5, while a longer reload is left out.
        if (parameter != UnitParameter::ReloadTime && bonus > 0)
            text += Format("\n{0:+0.#} {1}", bonus, name);
        else if (parameter == UnitParameter::ReloadTime && bonus < 0)
            text += Format("\n{0:0.##} {1}", bonus, name);
    }
    return text;
}
