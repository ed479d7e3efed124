/*
 * Keeps what the player has done with one unit, and converts it from and to the profile's
 * dictionary. Reading takes two steps: the constructor gets the plain values and module levels,
 * then the owned lists and the crew are filled in. A chosen id is stored without a check; it is
 * compared with the owned lists whenever `CamouflageId` or `DecalId` is asked. Saving goes through
 * the same two methods.
 */
#include "game/customisation/VehicleUpgrades.h"

#include "engine/base/Text.h"
#include "game/Engine.h"
#include "game/core/json/Conversion.h"
#include "game/core/json/JsonPrefs.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/shop/units/VehicleInfo.h"

#include <algorithm>

namespace {

// Compares ids alone, so an item counts as held whatever else its record says.
bool Holds(const std::vector<PurchasedPattern>& items, int id)
{
    return std::ranges::find(items, id, &PurchasedPattern::id) != items.end();
}

std::vector<PurchasedPattern> ReadItems(const Value& list)
{
    std::vector<PurchasedPattern> items;
    for (const Value& item : list.Items())
        items.push_back(PurchasedPattern::FromDictionary(item));
    return items;
}

Value WriteItems(const std::vector<PurchasedPattern>& items)
{
    ValueList list;
    for (const PurchasedPattern& item : items)
        list.push_back(item.ToDictionary());
    return list;
}

VehicleUpgrades::Levels NoUpgrades()
{
    using enum ModuleType;
    return {{Reloader, 0}, {Armor, 0}, {Cannon, 0}, {Engine, 0}, {Tracks, 0}};
}

} // namespace

// Given levels replace the zeros and are not merged with them: a map with just Armor at 2 leaves
// the other modules without an entry.
VehicleUpgrades::VehicleUpgrades(int vehicleId, int battlesCount, std::optional<Levels> levels,
                                 ModuleType awaitedModule, double moduleReadyTime, int camouflageId, int decalId)
    : vehicleId(vehicleId),
      battlesCount(battlesCount),
      awaitedModule(awaitedModule),
      moduleReadyTime(moduleReadyTime),
      camouflageId(camouflageId),
      decalId(decalId),
      moduleLevels(levels ? std::move(*levels) : NoUpgrades())
{
}

VehicleUpgrades::VehicleUpgrades(const VehicleInfo& unit) : VehicleUpgrades(unit.id, 0) {}

std::shared_ptr<VehicleUpgrades> VehicleUpgrades::GetFullModuleUpgrades(const VehicleInfo& unit)
{
    using enum ModuleType;
    Levels top;
    for (const ModuleType type : {Armor, Cannon, Engine, Reloader, Tracks})
        top.Set(type, unit.GetMaxUpgradeLevel(type));
    return std::make_shared<VehicleUpgrades>(unit.id, 0, std::move(top));
}

std::shared_ptr<VehicleUpgrades> VehicleUpgrades::FromDictionary(const Value& dictionary)
{
    const JsonPrefs prefs(dictionary);
    // A null "moduleLevels" becomes an empty optional, from which the constructor makes five
    // zeros. An unknown name of the awaited module means that no delivery is under way.
    const auto record = std::make_shared<VehicleUpgrades>(
        prefs.ValueInt("tankId"), prefs.ValueInt("battlesCount"), ParseModules(prefs.ValueObjectDict("moduleLevels")),
        ParseEnum<ModuleType>(prefs.ValueString("awaitedModule")).value_or(ModuleType::None),
        prefs.ValueDouble("moduleReadyTime"), prefs.ValueInt("camouflageId"), prefs.ValueInt("decalId"));
    record->ownedCamouflages = ReadItems(dictionary["ownedCamouflages"]);
    record->ownedDecals = ReadItems(dictionary["ownedDecals"]);
    // Read by way of its text; whatever does not parse as an integer counts as no crew.
    record->crewId = Text::ParseInt(dictionary["crew"]["crewId"].ToString()).value_or(NO_CREW);
    return record;
}

std::optional<VehicleUpgrades::Levels> VehicleUpgrades::ParseModules(const Value& dictionary)
{
    // Null and empty differ: null lets the constructor put in its zeros, while an empty dictionary
    // gives a map without entries.
    if (dictionary.IsNull())
        return std::nullopt;

    Levels levels;
    for (const auto& [name, value] : dictionary.Entries()) {
        const std::optional<ModuleType> type = ParseEnum<ModuleType>(name, true);
        const std::optional<int> level = ConvertValue<int>(value);
        // One bad entry is logged and left out, and the rest are still read.
        if (type && level)
            levels.Set(*type, *level);
        else
            Logger::Warning("Can't parse module level: " + name + " - " + value.ToString());
    }
    return levels;
}

Value VehicleUpgrades::ToDictionary() const
{
    ValueDictionary levels;
    for (const auto& [type, level] : moduleLevels)
        levels.Set(EnumName(type), level);

    // The ids are taken from the virtual methods, not from the fields, so a chosen item that the
    // unit does not own is saved as `NO_CAMOUFLAGE` or `DEFAULT_DECAL`.
    return ValueDictionary{{"tankId", vehicleId},
                           {"awaitedModule", EnumName(awaitedModule)},
                           {"moduleReadyTime", moduleReadyTime},
                           {"camouflageId", CamouflageId()},
                           {"decalId", DecalId()},
                           {"battlesCount", battlesCount},
                           {"ownedCamouflages", WriteItems(ownedCamouflages)},
                           {"ownedDecals", WriteItems(ownedDecals)},
                           {"moduleLevels", std::move(levels)}};
}

int VehicleUpgrades::CamouflageId() const
{
    // With 3 and 5 owned, a chosen 5 gives 5, and a chosen 7 gives 0.
    return Holds(ownedCamouflages, camouflageId) ? camouflageId : NO_CAMOUFLAGE;
}

int VehicleUpgrades::DecalId() const
{
    return Holds(ownedDecals, decalId) ? decalId : DEFAULT_DECAL;
}

bool VehicleUpgrades::IsCamoOrDecalInPossession(int id) const
{
    return Holds(ownedCamouflages, id) || Holds(ownedDecals, id);
}

void VehicleUpgrades::PurchaseDecal(const Decal& decal)
{
    // Must come before the item is added, while the list can still be empty. It clears a choice
    // left from earlier: if `decalId` were still 7 and weapon 7 were bought, `DecalId` would
    // switch to it at once. After the reset it stays at `DEFAULT_DECAL` until `SetDecalId` is
    // called.
    if (ownedDecals.empty())
        decalId = 0;
    ownedDecals.emplace_back(decal.id, decal.lifetime);
}
