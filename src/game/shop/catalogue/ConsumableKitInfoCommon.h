#pragma once

#include "game/rewards/entities/EntityCommon.h"
#include "game/shop/catalogue/EntityDataCommon.h"

#include <vector>

/// Several consumables that are sold as one entry of the catalogue.
struct ConsumableKitInfoCommon : EntityDataCommon {
    explicit ConsumableKitInfoCommon(const JsonPrefs& entry);

    std::string icon;
    std::string localizationKey;
    std::optional<std::vector<EntityCommon>> items;
};
