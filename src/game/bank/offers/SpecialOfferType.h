#pragma once

#include "engine/base/Enum.h"

/// The kind of a special offer. It indexes the offers page's frame templates, tabs and separators, and the sprite
/// collections; its order is the order of the tabs.
NAMED_ENUM(SpecialOfferType, GoldOffer, SilverOffer, VipOffer, VehicleOffer, CrewOffer, PatternOffer, DecalOffer,
           ConsumableOffer);
