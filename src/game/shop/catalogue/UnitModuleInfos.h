#pragma once

#include "engine/value/Value.h"
#include "game/shop/catalogue/ModuleType.h"
#include "game/units/UnitParameter.h"

#include <vector>

class JsonPrefs;

/// The parameters and prices of one kind of module.
struct ModuleDataCommon {
    /// Throws unless the type, both parameters and "prices" are there.
    explicit ModuleDataCommon(const engine::Value& dictionary);

    ModuleType type;
    UnitParameter primaryParameter;
    UnitParameter secondaryParameter;
    float priceRatio;
    std::vector<float> prices;
};

/// The module tables as the options model keeps them. The game plays by `TankModuleInfos`.
struct UnitModuleInfos {
    explicit UnitModuleInfos(const JsonPrefs& entry);

    std::vector<float> speedupPrices;
    std::vector<float> inventionTime;
    ModuleDataCommon cannon;
    ModuleDataCommon reloader;
    ModuleDataCommon armor;
    ModuleDataCommon engine;
    ModuleDataCommon tracks;
};
