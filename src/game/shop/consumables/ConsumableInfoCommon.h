#pragma once

#include "engine/value/Value.h"
#include "game/shop/consumables/ConsumableTypes.h"
#include "game/shop/prices/Price.h"
#include "game/units/effects/VehicleEffect.h"

#include <optional>
#include <string>
#include <vector>

class JsonPrefs;

/// One effect of a consumable.
struct ConsumableInfoEffectsData {
    EffectDataParameterType type = EffectDataParameterType::None;
    ModifierType modType = ModifierType::Sum;
    float modifierValue = 0;
    float duration = 0;
};

/// The device that a consumable places or throws.
struct ConsumableInfoItemData {
    bool isEnabled = false;
    float range = 0;
    float radius = 0;
    float activationRadius = 0;
    float activationTime = 0;
    float interceptionProbability = 0;
    float flightDistance = 0;
    float flightSpeed = 0;
    float captureTime = 0;
    float powerValue = 0;
    DamageCalcContext powerContext = DamageCalcContext::None;
    ItemDataPowerParameterType powerParameter = ItemDataPowerParameterType::None;
    ModifierType powerModifier = ModifierType::Sum;
};

struct ConsumableInfoDataWrapper {};

/// A consumable as the options model keeps it; the game plays by `ConsumableInfo`. A required key that is missing is
/// logged, and its field keeps the default.
struct ConsumableInfoCommon {
    explicit ConsumableInfoCommon(const engine::Value& dictionary);
    explicit ConsumableInfoCommon(const JsonPrefs& entry);

    int id = 0;
    int availabilityLevel = 0;
    int countToBuy = 0;
    int maxInBattle = 0;
    int lifetime = 0;
    int position = 0;
    bool isHidden = false;
    bool isVip = false;
    bool isSpecial = false;
    bool isSuperWeapon = false;
    bool isTutorial = false;
    std::string name;
    std::string iconName;
    std::string localizationKey;
    std::string prefabName;
    float firstDelay = 0.01f;
    float reloadTime = 0;
    float duration = 0;
    ConsumableTargetType targetType = ConsumableTargetType::None;
    EffectsContext effectsContext = EffectsContext::Unit;
    std::optional<SimplePrice> price;
    ConsumableInfoItemData itemData;
    std::vector<ConsumableInfoEffectsData> effectsDataList;
};
