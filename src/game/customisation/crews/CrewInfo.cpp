/*
 * Builds a catalogue crew from its JSON entry and works out its gains and prices. The constructor
 * reads plain values first, then three tables keyed by number: gains and upgrade prices by level,
 * hiring prices by unit group. A bad table row costs only that row, whereas a bad unit id throws
 * out of the constructor. Later queries combine the crew's base values with the row of the level
 * asked for.
 */
#include "game/customisation/crews/CrewInfo.h"

#include "engine/base/Format.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/core/json/Conversion.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/logging/Log.h"

using CollectionExtensions::Extract;

namespace {

// All parts must be present for success. A failed read may leave `price` half filled, so the
// caller drops the row.
bool ReadPrice(const Value& row, Price& price)
{
    JsonPrefs::Dictionary object;
    return Extract(row, "price", object) && object && Extract(object, "currency", price.currency) &&
           Extract(object, "value", price.value);
}

bool ReadGains(const Value& row, CrewInfo::CrewInfoGains& gains)
{
    return Extract(row, "armorGain", gains.parameters[UnitParameter::Armor]) &&
           Extract(row, "damageGain", gains.parameters[UnitParameter::Damage]) &&
           Extract(row, "speedGain", gains.parameters[UnitParameter::Speed]) &&
           Extract(row, "rofGain", gains.parameters[UnitParameter::RoF]) &&
           Extract(row, "consumableEffectParametersGain", gains.consumableEffectGain) &&
           Extract(row, "consumableItemParametersGain", gains.consumableItemGain);
}

/// Reads the crew's list `name` into a table by each row's number `indexKey`.
template <class Row>
OrderedMap<int, Row> ReadTable(const JsonPrefs& crew, const char* name, const char* indexKey,
                               bool (*readRow)(const Value&, Row&))
{
    OrderedMap<int, Row> table;
    // Naming the list in the loop's initialiser keeps the value alive for as long as its items are
    // walked.
    for (const Value list = crew.Value(name); const Value& item : list.Items()) {
        int index = 0;
        Row row;
        if (item.IsDictionary() && Extract(item, indexKey, index) && readRow(item, row))
            table.Set(index, std::move(row));
        else
            Log::Error(fmt::format("Error while parsing '{}' data in CrewInfo (Id = {})", name, crew.ValueInt("id")));
    }
    return table;
}

std::vector<int> ReadUnitIds(const Value& list)
{
    std::vector<int> ids;
    for (const Value& item : list.Items()) {
        const std::optional<int> id = ConvertValue<int>(item);
        // A unit id that does not convert is not skipped: the exception ends the reading of the
        // whole crew.
        if (!id)
            throw ValueError(fmt::format("A crew's \"targetIds\" holds '{}'", item.ToString()));
        ids.push_back(*id);
    }
    return ids;
}

} // namespace

CrewInfo::CrewInfo(const JsonPrefs& entry)
    : EntityData(entry),
      crewName(entry.ValueString("name")),
      typeOfCrew(ParseEnum<CrewType>(entry.ValueString("type"), true).value_or(CrewType::Light)),
      iconNumber(entry.ValueInt("icon", 1)),
      baseParams{{UnitParameter::Armor, entry.ValueFloat("baseArmorGain")},
                 {UnitParameter::Damage, entry.ValueFloat("baseDamageGain")},
                 {UnitParameter::Speed, entry.ValueFloat("baseSpeedGain")},
                 {UnitParameter::RoF, entry.ValueFloat("baseRofGain")}},
      upgradePriceRatio(entry.ValueFloat("upgradePriceRatio")),
      lifetimeHours(entry.ValueFloat("lifetime")),
      isForAllUnits(entry.ValueBool("forAllUnits", true))
{
    // The list is read only for a crew limited to certain units; for one that serves all units
    // `targetIds` stays empty.
    if (!isForAllUnits)
        targetIds = ReadUnitIds(entry.Value("targetIds"));
    pricesToGroups = ReadTable(entry, "pricesToGroups", "group", ReadPrice);
    gains = ReadTable(entry, "gains", "level", ReadGains);
    upgradesPricesMap = ReadTable(entry, "upgradesPrices", "level", ReadPrice);

    // Compares the rows that survived parsing, so a row skipped in one table shows up here as
    // well. The mismatch is logged and the crew is kept.
    if (entry.Contains("gains") != entry.Contains("upgradesPrices") || gains.size() != upgradesPricesMap.size())
        Log::Error(Format("Crew (Id = {0}) gains count not equal upgrades prices count!", Id()));
}

std::string CrewInfo::HangarShopItemSprite() const
{
    // Pads with zeros to three digits: 7 gives "007".
    return Format("{0:D3}", iconNumber);
}

float CrewInfo::FinalGain(UnitParameter parameter, int level) const
{
    const float base = baseParams.GetOr(parameter);
    // A parameter without a positive base is not affected by the crew, and its answer is 0 before
    // any level is looked up.
    if (base <= 0)
        return 0;

    const float levelGain = gains.At(level).parameters.At(parameter);
    // The level's gain multiplies the base: 1.2 with a gain of 1.5 gives 1.8. A gain of 0 or less
    // means no change at that level, so the base 1.2 stands.
    return levelGain <= 0 ? base : base * levelGain;
}

CrewInfo::Gains CrewInfo::FinalGains(int level) const
{
    Gains result;
    for (const UnitParameter parameter : baseParams.Keys())
        result.Set(parameter, FinalGain(parameter, level));
    return result;
}

Price CrewInfo::GetPriceForNextUpgrade(int level) const
{
    const UpgradesPrices& listed = upgradesPricesMap.At(level);
    // The ratio scales the amount and leaves the currency: a listed 200 at a ratio of 1.5 costs
    // 300. At throws for a level missing from the table.
    return {ToInt(static_cast<float>(listed.value) * upgradePriceRatio), listed.currency};
}

std::optional<Price> CrewInfo::GetActualPrice(int unitGroup) const
{
    // The table's keys are one below the unit's group, so group 3 looks up key 2. Without such a
    // row the crew falls back to the price held by its base class.
    const UpgradesPrices* forGroup = pricesToGroups.Find(WrappingSubtract(unitGroup, 1));
    return forGroup ? std::optional(*forGroup) : EntityData::Price();
}
