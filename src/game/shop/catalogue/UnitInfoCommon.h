/*
 * Holds a unit as the catalogue describes it, with its parameters and module upgrades in maps
 * keyed by enum values.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "game/shop/catalogue/EntityDataCommon.h"
#include "game/shop/catalogue/ModuleType.h"
#include "game/shop/catalogue/ModuleUpgrade.h"
#include "game/units/UnitParameter.h"

#include <vector>

NAMED_ENUM(UnitType, Light, Medium, Heavy, Killer);

/// A unit of the catalogue.
struct UnitInfoCommon : EntityDataCommon {
    explicit UnitInfoCommon(const JsonPrefs& entry);

    std::string vehicleName;
    std::string description;
    int vehicleGroup = 0;
    bool isIgnoringCritHits = false;
    // Set as the constructor's last step, after the upgrades are read.
    bool isLoadedFromServer = false;
    UnitType tankType = UnitType::Light;
    engine::OrderedMap<UnitParameter, float> baseParams;
    engine::OrderedMap<ModuleType, std::vector<ModuleUpgrade>> moduleUpgrades;
    // Each value is the length of the vector under the same key in `moduleUpgrades`, so the two
    // must change together.
    engine::OrderedMap<ModuleType, int> moduleUpgradesMaxLevel;
};
