/*
 * Reads a decoration from its catalogue entry in the initializer list, once the base has read the
 * common keys.
 */
#include "game/shop/catalogue/DecorationsDataCommon.h"

#include "game/Engine.h"
#include "game/core/json/JsonPrefs.h"

// The base reads "special" too, into `isSpecial`, so the two flags agree.
DecorationsDataCommon::DecorationsDataCommon(const JsonPrefs& entry)
    : EntityDataCommon(entry),
      target(ToEnum<DecorationsTarget>(entry.ValueString("target"), true)),
      workShopType(ToEnum<DecorationsType>(entry.ValueString("type"), true)),
      rarity(ToEnum<DecorationsRarityType>(entry.ValueString("rarity"), true)),
      special(entry.ValueBool("special")),
      targetId(entry.ValueInt("targetId"))
{
}
