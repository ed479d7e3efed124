#pragma once

#include "engine/base/Enum.h"
#include "game/battle/BonusType.h"

#include <optional>
#include <string>

class VehicleController;

namespace engine {
class Value;
}

NAMED_ENUM(EffectDataParameterType, None, Armor, MaxArmor, Attack, Speed, RoF, Regeneration, RocketAttack, IRCMRoF,
           TakenDamageRatio, Shield);
NAMED_ENUM(ModifierType, Sum, Product, Fixed);
NAMED_ENUM(IEIcon, None, Bonus_Attack, Bonus_ROF, Boost, Landmine, Missile);
NAMED_ENUM(ItemDataPowerParameterType, None, Armor, Count, Damage, RoF, Speed, RocketDamage, IRCMRoF, Magazine,
           ReloadTime);

/// A change of one parameter of a unit, for a time or once. Its times are on the network's clock.
class VehicleEffect {
public:
    static constexpr int NO_CONSUMABLE = -1;

    VehicleEffect() = default;

    /// An id below 1 takes the next free one.
    VehicleEffect(int id, EffectDataParameterType type, ModifierType modType, float value, float duration,
                  double startTime, BonusType source, IEIcon icon, int consumableId = NO_CONSUMABLE);

    /// An element of a consumable's "effects". It gets its id and its start when it is used.
    VehicleEffect(const engine::Value& dictionary, BonusType source, int consumableId);

    /// Ids are unique among the effects that one client starts in one battle; `Init` begins a battle.
    static int GetNewId() { return ++currentId; }
    static void Init() { currentId = 0; }

    static ItemDataPowerParameterType ConvertToPowerParameterType(EffectDataParameterType type);

    float ModValue() const { return modifierValue; }
    float Duration() const { return duration; }
    double StartTime() const { return startTime; }
    double EndTime() const { return endTime; }
    float Remain() const;

    /// These two move the end along.
    void SetStartTime(double time);
    void SetDuration(float seconds);
    void SetEndTime(double time) { endTime = time; }
    void SetSource(BonusType value) { source = value; }
    void SetId(int value) { id = value; }

    /// Effects with the same one share a cell of the HUD.
    int UI_Id() const;
    std::string IconName() const;

    /// Its line in the description of a consumable, such as "Attack: +50%".
    std::string BonusString() const;

    /// An effect without a duration, such as a heal, is applied once and forgotten.
    bool MustBeReturned() const { return duration > 0; }

    /// Changes the unit and publishes the change, or undoes both. A copy of a unit is left to follow the properties.
    void ApplyToVehicle(VehicleController& unit, bool inverted);
    float GetAffectedValue(float value, bool inverted);

    bool operator<(const VehicleEffect& other) const { return endTime < other.endTime; }
    std::string ToString() const;

    int id = 0;
    EffectDataParameterType type = EffectDataParameterType::None;
    ModifierType modType = ModifierType::Sum;
    BonusType source = BonusType::None;
    IEIcon icon = IEIcon::None;
    int consumableId = NO_CONSUMABLE;
    float storedValue = 0; ///< What the effect replaced.

private:
    void ApplyToArmor(VehicleController& unit, bool inverted);
    int GetAffectedInteger(int value, bool inverted);

    static inline int currentId = 0;

    float modifierValue = 0;
    float duration = 0;
    double startTime = 0;
    double endTime = 0;
    std::string iconName;
    std::optional<int> integerBefore; ///< Only on the client that applied it.
};
