#include "game/startup/options/offers/UnitsDataGroup.h"

#include "game/core/json/CollectionExtensions.h"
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

/// Like `GetDictOfTypeOrEmpty`, but a consumable without its id, which can't be told from another one, is left out once
/// its record has logged the fault; the rest are still read.
UnitsDataGroup::ById<ConsumableInfoCommon> GetConsumablesOrEmpty(const JsonPrefs& section)
{
    const engine::Value list = section.Value("consumables");
    const UnitsDataGroup::List<ConsumableInfoCommon> records =
        GetListOfTypeOrEmpty<ConsumableInfoCommon>(section, "consumables");
    UnitsDataGroup::ById<ConsumableInfoCommon> byId;
    for (size_t index = 0; index < records.size(); ++index) {
        const engine::Value& entry = list.Items()[index];
        int id = 0;
        if (entry.IsDictionary() && CollectionExtensions::Extract(entry, "id", id, false))
            byId.Add(records[index]->id, records[index]);
    }
    return byId;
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
    ConsumableInfos = GetConsumablesOrEmpty(section);
    NonConsumableInfos = GetDictOfTypeOrEmpty<NonConsumableInfoCommon>(section, "nonConsumables");
    ConsumableKitInfos = GetDictOfTypeOrEmpty<ConsumableKitInfoCommon>(section, "kits");
    DecorationsInfos = GetDictOfTypeOrEmpty<DecorationsDataCommon>(section, "decorations");
    UnitModuleInfos = GetUnitModuleInfosOrNull(section);
    Patterns = GetListOfTypeOrEmpty<PatternDataCommon>(section, "patterns");
    Decals = GetListOfTypeOrEmpty<DecalDataCommon>(section, "decals");
}
