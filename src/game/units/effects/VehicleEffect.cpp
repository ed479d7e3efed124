#include "game/units/effects/VehicleEffect.h"

#include "engine/base/Format.h"
#include "engine/realtime/Realtime.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/units/consumables/ConsumableInfo.h"

#include <algorithm>
#include <cmath>

using CollectionExtensions::ExtractOrDefault;

namespace {

constexpr float DEFAULT_DURATION = 10;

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

    const std::string name = EnumName(type);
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

std::string VehicleEffect::BonusString() const
{
    using enum EffectDataParameterType;
    const char* sign = "";
    int percent = 0;
    if (type == Armor || type == Attack || type == Speed || type == RoF || type == TakenDamageRatio) {
        // A heal is a share of the maximum; the others are factors.
        const float change = type == Armor ? modifierValue : modifierValue - 1;
        sign = change < 0 ? "-" : "+";
        percent = CeilToInt(std::abs(change) * 100.f);
    }
    return Format("{0}: {1}{2}{3}", LocalizedName(type), sign, percent, "%");
}

std::string VehicleEffect::ToString() const
{
    return Format("Effect: type:{0}, modT={1}, modVal={2}, dur={3}, endTime={4}, Source={5}, ConsumableId={6}", type,
                  modType, modifierValue, duration, endTime, source, consumableId);
}
