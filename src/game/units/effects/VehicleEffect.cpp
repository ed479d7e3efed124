/*
 * Works out, applies and undoes a change of one parameter of a unit. `ApplyToVehicle` reads the
 * parameter, passes it through `GetAffectedValue` or `GetAffectedInteger`, writes it back and
 * publishes it as a custom property. Applying records the replaced value in the effect, and
 * undoing may need that record, so the inverted call belongs on the same object or on a copy made
 * after the first call. The remaining methods keep the times in step and word the effect for the
 * HUD.
 */
#include "game/units/effects/VehicleEffect.h"

#include "engine/base/Format.h"
#include "engine/realtime/Realtime.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>
#include <cmath>

using CollectionExtensions::ExtractOrDefault;

namespace {

constexpr float DEFAULT_DURATION = 10;

// A negative id means no consumable. The empty result makes `IconName` fall back to the name of
// the `icon` value.
std::string IconOfConsumable(int id)
{
    const auto consumable = id >= 0 ? GameData::consumableInfos.GetOr(id) : nullptr;
    return consumable ? consumable->icon : "";
}

std::string LocalizedName(EffectDataParameterType type)
{
    using enum EffectDataParameterType;
    static const OrderedMap<EffectDataParameterType, std::string> KEYS = {
        {Armor, "BaseArmor"}, {Attack, "BaseAttack"}, {Speed, "BaseSpeed"}, {RoF, "BaseROF"}};

    std::string name = EnumName(type);
    // Armor tries "BaseArmor", then "Armor", and is shown as the bare enum name if neither key
    // exists. A type outside the table tries its own name twice.
    for (const std::string& key : {KEYS.GetOr(type, name), name})
        if (Localizer::ContainsKey(key))
            return Localizer::GetText(key);
    return name;
}

} // namespace

VehicleEffect::VehicleEffect(int id, EffectDataParameterType type, ModifierType modType, float value, float duration,
                             double startTime, BonusType source, IEIcon icon, int consumableId)
    : id(id < 1 ? GetNewId() : id),
      type(type),
      modType(modType),
      source(source),
      icon(icon),
      consumableId(consumableId),
      modifierValue(value),
      duration(duration),
      startTime(startTime),
      endTime(startTime + duration),
      iconName(IconOfConsumable(consumableId))
{
}

// With none of the keys present this is a `None` effect that adds 0 for 10 seconds. An effect that
// is to be applied once therefore needs an explicit duration of 0 in the data.
VehicleEffect::VehicleEffect(const Value& dictionary, BonusType source, int consumableId)
    : type(ExtractOrDefault(dictionary, "parameter", EffectDataParameterType::None)),
      modType(ExtractOrDefault(dictionary, "modifier", ModifierType::Sum)),
      source(source),
      consumableId(consumableId),
      modifierValue(ExtractOrDefault(dictionary, "value", 0.f)),
      duration(ExtractOrDefault(dictionary, "duration", DEFAULT_DURATION)),
      iconName(IconOfConsumable(consumableId))
{
}

ItemDataPowerParameterType VehicleEffect::ConvertToPowerParameterType(EffectDataParameterType type)
{
    using Power = ItemDataPowerParameterType;
    switch (type) {
    case EffectDataParameterType::Armor:
        return Power::Armor;
    case EffectDataParameterType::Attack:
        return Power::Damage;
    case EffectDataParameterType::Speed:
        return Power::Speed;
    case EffectDataParameterType::RoF:
        return Power::RoF;
    case EffectDataParameterType::RocketAttack:
        return Power::RocketDamage;
    case EffectDataParameterType::IRCMRoF:
        return Power::IRCMRoF;
    // Only `None` is reported as an error. Types without a counterpart, such as Shield or
    // Regeneration, give `None` silently.
    case EffectDataParameterType::None:
        Logger::Error(Format("Cannot convert {0} to any VehicleEffect.PowerParameterType", type));
        return Power::None;
    default:
        return Power::None;
    }
}

float VehicleEffect::Remain() const
{
    // The difference is taken in double and narrowed afterwards, because a float could not hold
    // fractions of a second on a large clock value. An effect that is over gives 0, not a negative
    // time.
    return static_cast<float>(std::max(0.0, endTime - Realtime::NetworkTime()));
}

void VehicleEffect::SetStartTime(double time)
{
    startTime = time;
    endTime = startTime + duration;
}

void VehicleEffect::SetDuration(float seconds)
{
    duration = seconds;
    // The end is counted from the start again, which overrides an earlier `SetEndTime`.
    endTime = startTime + duration;
}

int VehicleEffect::UI_Id() const
{
    constexpr int FIRST_CONSUMABLE_CELL = 1000;
    // Consumable 5 gets cell 1005, away from the small numbers of the types. Effects from other
    // sources share one cell for each parameter.
    return source == BonusType::Consumable ? WrappingAdd(FIRST_CONSUMABLE_CELL, consumableId) : EnumNumber(type);
}

std::string VehicleEffect::IconName() const
{
    return iconName.empty() ? EnumName(icon) : iconName;
}

std::string VehicleEffect::BonusString() const
{
    using enum EffectDataParameterType;
    const char* sign = "";
    int percent = 0;
    // Types outside this list keep an empty sign and show "0%".
    if (type == Armor || type == Attack || type == Speed || type == RoF || type == TakenDamageRatio) {
        // A heal is a share of the maximum; the others are factors.
        const float change = type == Armor ? modifierValue : modifierValue - 1;
        sign = change < 0 ? "-" : "+";
        // Three decimals are kept, so that a float's error does not count as another per cent.
        percent = CeilToInt(std::round(std::abs(change) * 100'000.0) / 1000);
    }
    return Format("{0}: {1}{2}{3}", LocalizedName(type), sign, percent, "%");
}

// IRCMRoF is handled before the ownership check, so each client that calls this changes its own
// copy of the unit. The other parameters are changed by the owner and reach the others as
// properties.
void VehicleEffect::ApplyToVehicle(VehicleController& unit, bool inverted)
{
    using Type = EffectDataParameterType;

    // The one parameter that has no property.
    if (type == Type::IRCMRoF)
        return unit.SetIRCMROF(GetAffectedValue(unit.IRCMROF(), inverted));

    if (!unit.IsMine()) {
        // Should this client become the master and end a bot's effect, a `Fixed` one must not leave a 0 behind.
        storedValue = unit.GetParameterForCalc(type);
        // `integerBefore` is not filled on this path. If this client later undoes a factor on an
        // integer, `GetAffectedInteger` has to divide.
        return;
    }

    // Every case that publishes sets the unit first and reads the value back, so the property
    // carries what the unit actually holds.
    switch (type) {
    case Type::Armor:
        ApplyToArmor(unit, inverted);
        return unit.SetCustomProperties(StatisticKey::Health, unit.Armor());
    case Type::MaxArmor:
        unit.SetMaxArmor(GetAffectedInteger(unit.MaxArmor(), inverted));
        return unit.SetCustomProperties(StatisticKey::MaxArmor, unit.MaxArmor());
    case Type::Attack:
        unit.SetAttack(GetAffectedInteger(unit.Attack(), inverted));
        return unit.SetCustomProperties(StatisticKey::Attack, unit.Attack());
    case Type::Speed:
        unit.SetSpeed(GetAffectedValue(unit.Speed(), inverted));
        return unit.SetCustomProperties(StatisticKey::Speed, unit.Speed());
    case Type::RoF:
        unit.SetROF(GetAffectedValue(unit.ROF(), inverted));
        return unit.SetCustomProperties(StatisticKey::RoF, unit.ROF());
    case Type::Regeneration:
        unit.SetRegeneration(GetAffectedInteger(unit.Regeneration(), inverted));
        return unit.SetCustomProperties(StatisticKey::Regen, unit.Regeneration());
    case Type::TakenDamageRatio:
        unit.SetTakenDamageRatio(GetAffectedValue(unit.TakenDamageRatio(), inverted));
        return unit.SetCustomProperties(StatisticKey::DamageRatio, unit.TakenDamageRatio());
    case Type::Shield:
        unit.SetShield(GetAffectedInteger(unit.Shield(), inverted));
        return unit.SetCustomProperties(StatisticKey::Shield, unit.Shield());
    // RocketAttack and `None` end here and leave the unit as it is.
    default:
        return;
    }
}

// With 400 armor of 1000, a `Sum` of 50 passes 450 to the setter, while a `Product` of 0.25 passes
// 400 + 250 = 650.
void VehicleEffect::ApplyToArmor(VehicleController& unit, bool inverted)
{
    const auto armor = static_cast<float>(unit.Armor());
    if (modType != ModifierType::Product)
        return unit.SetArmor(ToInt(GetAffectedValue(armor, inverted)));

    // A factor heals by that share of the maximum.
    unit.SetArmor(ToInt(armor + GetAffectedValue(static_cast<float>(unit.MaxArmor()), inverted)));
    Dispatcher::Send(EventId::TankHealthChanged, EventInfo_II(unit.PlayerId(), unit.Armor()));
}

float VehicleEffect::GetAffectedValue(float value, bool inverted)
{
    // Recorded for every modifier, because undoing a `Fixed` value or a factor of 0 has nothing
    // else to go by.
    if (!inverted)
        storedValue = value;

    switch (modType) {
    case ModifierType::Sum:
        // A sum is undone from the present value, so effects that overlap survive: 10 becomes 12
        // by +2 and 15 by +3, and undoing the first leaves 13.
        return inverted ? value - modifierValue : value + modifierValue;
    case ModifierType::Product:
        if (!inverted)
            return value * modifierValue;
        // A factor of 0 cannot be divided out, so the recorded value comes back instead.
        return modifierValue != 0 ? value / modifierValue : storedValue;
    case ModifierType::Fixed:
        return inverted ? storedValue : modifierValue;
    default:
        return modifierValue;
    }
}

int VehicleEffect::GetAffectedInteger(int value, bool inverted)
{
    // Dividing would not bring back what the truncation took: 101 becomes 151, and then 100.
    if (inverted && integerBefore && modType == ModifierType::Product)
        return *integerBefore;
    if (!inverted)
        integerBefore = value;
    return ToInt(GetAffectedValue(static_cast<float>(value), inverted));
}

std::string VehicleEffect::ToString() const
{
    return Format("Effect: type:{0}, modT={1}, modVal={2}, dur={3}, endTime={4}, Source={5}, ConsumableId={6}", type,
                  modType, modifierValue, duration, endTime, source, consumableId);
}
