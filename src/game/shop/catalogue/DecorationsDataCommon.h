#pragma once

#include "game/shop/catalogue/EntityDataCommon.h"

NAMED_ENUM(DecorationsTarget, None, Tank, Crew);
NAMED_ENUM(DecorationsType, None, Camouflage, Decal, Flag);
NAMED_ENUM(DecorationsRarityType, None, Usual, Unusual, Rare, Epic, Legendary);

/// A decoration of the catalogue.
struct DecorationsDataCommon : EntityDataCommon {
    /// Throws without a known "target", "type" and "rarity".
    explicit DecorationsDataCommon(const JsonPrefs& entry);

    DecorationsTarget target;
    DecorationsType workShopType;
    DecorationsRarityType rarity;
    bool special;
    int targetId;
};
