/*
 * Fills the base part of a kit record from its dictionary; the static creation step yields null
 * instead when the required key is missing.
 */
#include "game/bank/kits/records/KitCommon.h"

#include "game/Engine.h"

#include <algorithm>

// The prefs member is declared first and so is built first, which lets itemId and needToShow be
// read from it here.
KitDataCommon::KitDataCommon(std::string kitEntity, const Value& dictionary)
    : prefs(dictionary),
      kitEntity(std::move(kitEntity)),
      itemId(prefs.ValueString("itemId")),
      needToShow(prefs.ValueBool("needToShow"))
{
}

std::shared_ptr<KitDataCommon> KitDataCommon::Create(std::string kitEntity, const Value& dictionary)
{
    return Validate(dictionary) ? std::make_shared<KitDataCommon>(std::move(kitEntity), dictionary) : nullptr;
}

bool KitDataCommon::HasKeys(const Value& dictionary, std::initializer_list<std::string_view> keys)
{
    return std::ranges::all_of(keys, [&](std::string_view key) { return dictionary.Has(key); });
}

KitCommon::KitCommon(KitsType kitType, std::string kitEntity, const Value& dictionary)
    : KitDataCommon(std::move(kitEntity), dictionary), kitType(kitType)
{
}
