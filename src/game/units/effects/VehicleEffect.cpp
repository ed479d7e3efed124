#include "game/units/effects/VehicleEffect.h"

#include "engine/base/Format.h"
#include "engine/realtime/Realtime.h"
#include "game/Engine.h"

#include <algorithm>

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
      endTime(startTime + duration)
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
    case EffectDataParameterType::None:
        Logger::Error(Format("Cannot convert {0} to any VehicleEffect.PowerParameterType", type));
        return Power::None;
    default:
        return Power::None;
    }
}

float VehicleEffect::Remain() const
{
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
    endTime = startTime + duration;
}

int VehicleEffect::UI_Id() const
{
    constexpr int FIRST_CONSUMABLE_CELL = 1000;
    return source == BonusType::Consumable ? WrappingAdd(FIRST_CONSUMABLE_CELL, consumableId) : EnumNumber(type);
}

std::string VehicleEffect::IconName() const
{
    return iconName.empty() ? EnumName(icon) : iconName;
}

std::string VehicleEffect::ToString() const
{
    return Format("Effect: type:{0}, modT={1}, modVal={2}, dur={3}, endTime={4}, Source={5}, ConsumableId={6}", type,
                  modType, modifierValue, duration, endTime, source, consumableId);
}
