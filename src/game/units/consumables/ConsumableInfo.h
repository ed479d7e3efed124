#pragma once

#include "engine/value/Value.h"
#include "game/shop/consumables/ConsumableTypes.h"
#include "game/shop/prices/Price.h"
#include "game/units/effects/VehicleEffect.h"

#include <optional>
#include <string>
#include <vector>

/// A consumable of the catalogue, as the shop sells it and the battle uses it. Only its price ever changes.
class ConsumableInfo {
public:
    static constexpr float MIN_FIRST_DELAY = 0.01f;

    /// The first required key that is missing is logged, and the required ones after it keep their defaults.
    explicit ConsumableInfo(const engine::Value& dictionary);

    static bool IsVip(int consumableId);

    /// With the player's price multiplier, as of the last `UpdatePrice`.
    SimplePrice Price() const { return price; }
    void SetPrice(SimplePrice value) { price = value; }
    void UpdatePrice();

    std::optional<std::vector<VehicleEffect>> LoadEffects(const engine::Value& list) const;

    std::string IconWithFrame() const;
    std::string GetIcon(bool withFrame) const { return withFrame ? IconWithFrame() : icon; }
    int AvailabilityLevel() const { return availabilityLevel; }
    bool IsHidden() const { return isHidden; }
    bool IsEnabledByVipStatus() const;
    std::string LocalizedDescription() const;

    int id = 0;
    int position = 0;
    ConsumableTargetType target = ConsumableTargetType::None;
    std::string name;
    int countToBuy = 0;
    int maxInBattle = 0;
    float firstDelay = MIN_FIRST_DELAY; ///< Before the first use, and after every respawn.
    float reloadTime = 0;
    float duration = 0; ///< Of its effects, and of what it places.
    ConsumableTargetType targetType = ConsumableTargetType::None;
    std::string icon;
    std::optional<std::vector<VehicleEffect>> effects;
    std::string templateName; ///< What it places or throws; empty if nothing.

    // The placed item.
    float radius = 0;
    float range = 0;
    float activationTime = 0;
    float activationRadius = 0;
    DamageCalcContext powerContext = DamageCalcContext::None;
    ModifierType powerModifier = ModifierType::Sum;
    EffectDataParameterType powerParameter = EffectDataParameterType::None;
    float powerValue = 0;

private:
    void ReadRequired(const engine::Value& dictionary);
    void ReadItem(const engine::Value& item);

    SimplePrice basePrice;
    SimplePrice price;
    int availabilityLevel = 0;
    bool isHidden = false;
    bool isVip = false;
};
