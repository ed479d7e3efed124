/*
 * Reads the module tables of the catalogue: two lists of numbers and one record for each of five
 * kinds of module. The records are built from their own dictionaries, and an exception from one of
 * them ends the construction of the whole table.
 */
#include "game/shop/catalogue/UnitModuleInfos.h"

#include "game/Engine.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/core/json/JsonPrefs.h"
#include "game/shop/catalogue/CatalogueLists.h"

// Only "priceRatio" may be missing, and then counts as 0.
ModuleDataCommon::ModuleDataCommon(const Value& dictionary)
    : type(ToEnum<ModuleType>(dictionary.At("type").ToString(), true)),
      primaryParameter(ToEnum<UnitParameter>(dictionary.At("primaryParameter").ToString(), true)),
      secondaryParameter(ToEnum<UnitParameter>(dictionary.At("secondaryParameter").ToString(), true)),
      priceRatio(CollectionExtensions::ExtractOrDefault(dictionary, "priceRatio", 0.f)),
      prices(CatalogueLists::Floats(dictionary.At("prices").AsList()))
{
}

// A record's `type` comes from its own dictionary, not from the field that stores it.
UnitModuleInfos::UnitModuleInfos(const JsonPrefs& entry)
    : speedupPrices(CatalogueLists::Floats(entry.Value("speedupPrices"))),
      inventionTime(CatalogueLists::Floats(entry.Value("inventionTime"))),
      cannon(entry.Value("cannonInfo")),
      reloader(entry.Value("reloaderInfo")),
      armor(entry.Value("armorInfo")),
      engine(entry.Value("engineInfo")),
      tracks(entry.Value("tracksInfo"))
{
}
