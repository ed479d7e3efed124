#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"
#include "game/shop/catalogue/ModuleType.h"
#include "game/units/UnitParameter.h"

#include <memory>
#include <vector>

/// The hangar's tables of module prices and delivery times. How much a level gains is the unit's own matter.
class TankModuleInfos : public Component {
public:
    /// One kind of module: what it improves and what its levels cost.
    struct Module {
        static std::shared_ptr<const Module> FromDictionary(const Value& dictionary);
        Value ToDictionary() const;

        /// In silver, for a level from 1. Throws for a level without a price.
        int GetPrice(int level) const;

        ModuleType type = ModuleType::None;
        UnitParameter primaryParameter = UnitParameter::None;
        UnitParameter secondaryParameter = UnitParameter::None;
        float priceRatio = 0;
        std::vector<float> prices;
    };

    /// None outside the hangar.
    static Ref<TankModuleInfos> Instance() { return instance; }

    /// In gold.
    static int GetQuickDeliveryPrice(float minutes);

    /// Also fills `TankModules`. Throws if a module is missing or malformed.
    void LoadFromDictionary(const Value& dictionary);
    Value ToDictionary() const;

    std::vector<float> speedupPrices;
    std::vector<float> inventionTime; ///< Minutes; entry k is the delivery of level k + 1. Read it with `ItemAt`.
    std::shared_ptr<const Module> cannon, reloader, armor, engine, tracks;

private:
    void OnWake() override { instance = this; }

    static inline Ref<TankModuleInfos> instance;
};

/// The modules as the hangar last loaded them. They outlast it, since bots are equipped in battle.
struct TankModules {
    /// None for `ModuleType::None`, and before the first hangar.
    static std::shared_ptr<const TankModuleInfos::Module> Of(ModuleType type);

    static inline std::shared_ptr<const TankModuleInfos::Module> cannon, reloader, armor, engine, tracks;
};
