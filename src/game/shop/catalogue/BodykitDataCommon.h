#pragma once

#include "engine/base/OrderedMap.h"
#include "game/shop/catalogue/EntityDataCommon.h"
#include "game/units/UnitParameter.h"

#include <vector>

/// An item of the catalogue that a unit rents for its gains.
struct BodykitDataCommon : EntityDataCommon {
    explicit BodykitDataCommon(const JsonPrefs& entry);

    double lifetime = 0; ///< Hours.
    engine::OrderedMap<UnitParameter, float> parameters;
    std::vector<Price> pricesToGroups;
    std::string description;
};

struct PatternDataCommon : BodykitDataCommon {
    using BodykitDataCommon::BodykitDataCommon;
};

struct DecalDataCommon : BodykitDataCommon {
    using BodykitDataCommon::BodykitDataCommon;
};
