#include "game/startup/options/offers/UnitsDataGroup.h"

#include "game/shop/catalogue/BodykitDataCommon.h"
#include "game/shop/catalogue/ConsumableKitInfoCommon.h"
#include "game/shop/catalogue/DecorationsDataCommon.h"
#include "game/shop/catalogue/UnitInfoCommon.h"
#include "game/shop/catalogue/UnitModuleInfos.h"
#include "game/shop/consumables/ConsumableInfoCommon.h"
#include "game/shop/consumables/NonConsumableInfoCommon.h"
#include "game/startup/options/SectionLists.h"

using SectionLists::Entries;

namespace {

template <class Record>
UnitsDataGroup::List<Record> GetListOfTypeOrEmpty(const JsonPrefs& section, std::string_view key)
{
    UnitsDataGroup::List<Record> records;
    for (Record& record : SectionLists::Records<Record>(section.Value(key), Entries::ObjectsOrNull))
        records.push_back(std::make_shared<const Record>(std::move(record)));
    return records;
}

/// Throws on an id that is there twice.
template <class Record>
UnitsDataGroup::ById<Record> GetDictOfTypeOrEmpty(const JsonPrefs& section, std::string_view key)
{
    UnitsDataGroup::ById<Record> records;
    for (const auto& record : GetListOfTypeOrEmpty<Record>(section, key))
        records.Add(record->id, record);
    return records;
}

std::shared_ptr<const UnitModuleInfos> GetUnitModuleInfosOrNull(const JsonPrefs& section)
{
    if (!section.Contains("modules"))
        return nullptr;

    const JsonPrefs table(section.Value("modules").At(0));
    for (const char* key :
         {"speedupPrices", "inventionTime", "cannonInfo", "armorInfo", "engineInfo", "tracksInfo", "reloaderInfo"})
        if (!table.Contains(key))
            return nullptr;
    return std::make_shared<const UnitModuleInfos>(table);
}

} // namespace

void UnitsDataGroup::Read(const JsonPrefs& section)
{
    UnitInfos = GetDictOfTypeOrEmpty<UnitInfoCommon>(section, "tanks");
    ConsumableInfos = GetDictOfTypeOrEmpty<ConsumableInfoCommon>(section, "consumables");
    NonConsumableInfos = GetDictOfTypeOrEmpty<NonConsumableInfoCommon>(section, "nonConsumables");
    ConsumableKitInfos = GetDictOfTypeOrEmpty<ConsumableKitInfoCommon>(section, "kits");
    DecorationsInfos = GetDictOfTypeOrEmpty<DecorationsDataCommon>(section, "decorations");
    UnitModuleInfos = GetUnitModuleInfosOrNull(section);
    Patterns = GetListOfTypeOrEmpty<PatternDataCommon>(section, "patterns");
    Decals = GetListOfTypeOrEmpty<DecalDataCommon>(section, "decals");
}
