/*
 * Loads the server's options document and holds its catalogue to the rules that shops, battles,
 * bots and tutorials depend on. Most lists are read through the game's own record types, so the
 * tests see the values that the game would see; raw entries are used where the keys themselves
 * matter. The fixture loads everything anew for each test, and a parsing error logged at any point
 * fails that test at teardown.
 */
#include "backend/game_server/OptionsDocument.h"
#include "game/core/json/JsonPrefs.h"
#include "game/customisation/upgrades/TankModuleInfos.h"
#include "game/shop/catalogue/BodykitDataCommon.h"
#include "game/shop/catalogue/UnitInfoCommon.h"
#include "game/shop/catalogue/UnitModuleInfos.h"
#include "game/shop/consumables/ConsumableInfoCommon.h"
#include "game/startup/GameData.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

/// What the game takes for granted about its catalogue.
class ShippedCatalogue : public testing::Test {
protected:
    // Keys each record by the id in its raw entry. `list` names an array inside TanksData, and
    // `Record` must be constructible from a JsonPrefs.
    template <class Record>
    OrderedMap<int, Record> ById(const char* list) const
    {
        OrderedMap<int, Record> records;
        for (const Value& entry : catalogue[list].Items())
            records.Add(entry.At("id").AsInt(), Record(JsonPrefs(entry)));
        return records;
    }

    // Groups are numbered from 1, so the highest number serves as the count. That holds only while
    // no number is skipped, which the first test checks. The unit list must not be empty, as
    // `std::ranges::max` needs at least one element.
    int GroupCount() const { return std::ranges::max(units.Values(), {}, &UnitInfoCommon::vehicleGroup).vehicleGroup; }

    // Catches records that logged an error and went on with defaults, which the tests' own checks
    // could miss.
    void TearDown() override { EXPECT_FALSE(log.Has("parsing error")); }

    // The order of these members matters, as they are initialised from top to bottom: the log must
    // be capturing before the units are read, the catalogue comes out of the document, and `ById`
    // reads the catalogue.
    CapturedLog log;
    const Value document = backend::OptionsDocument::Load({});
    const Value catalogue = document["options"]["TanksData"];
    const OrderedMap<int, UnitInfoCommon> units = ById<UnitInfoCommon>("tanks");
    const int startingSilver = document["server"]["newProfile"].At("Silver").AsInt();
};

TEST_F(ShippedCatalogue, EveryUnitCanFightAndEveryGroupHasOneForItsBots)
{
    using enum UnitParameter;
    std::set<int> positions;
    std::set<int> groupsWithBots;
    for (const auto& [id, unit] : units) {
        SCOPED_TRACE(unit.vehicleName);
        EXPECT_TRUE(unit.price);
        // `insert` reports false for a value already in the set, so two units with the same
        // position fail here.
        EXPECT_TRUE(positions.insert(unit.position).second);
        for (const UnitParameter parameter : {Armor, Damage, Speed, RoF, ReloadTime, Magazine})
            EXPECT_GT(unit.baseParams.At(parameter), 0) << EnumName(parameter);
        for (const UnitParameter parameter : {Armor, Damage})
            EXPECT_EQ(unit.baseParams.At(parameter), Round(unit.baseParams.At(parameter)));
        EXPECT_NE(unit.baseParams.At(TurretRotationSpeed), 1) << "would be immune to devices";
        for (const ModuleType module :
             {ModuleType::Cannon, ModuleType::Reloader, ModuleType::Armor, ModuleType::Engine, ModuleType::Tracks})
            EXPECT_TRUE(unit.moduleUpgrades.Contains(module)) << EnumName(module);
        EXPECT_GE(unit.vehicleGroup, 1);
        // A hidden or coming unit does not count, so each group needs at least one that is
        // neither.
        if (!unit.isHidden && !unit.isComingSoon)
            groupsWithBots.insert(unit.vehicleGroup);
    }
    // The set holds numbers from 1 up to the highest group, so its size equals that highest number
    // only when none is missing. Groups 1 and 3 alone would give 2 against 3.
    EXPECT_EQ(CountOf(groupsWithBots), GroupCount());
    EXPECT_EQ(units.At(1).vehicleGroup, 1);
    EXPECT_FALSE(units.At(GameData::TUTORIAL_VEHICLE_ID).isHidden);
    EXPECT_TRUE(units.Contains(GameData::EXTRA_FUEL_VEHICLE_ID));
}

TEST_F(ShippedCatalogue, EveryModuleLevelHasAPriceAndADeliveryTime)
{
    const Value& entry = catalogue["modules"].At(0);
    EXPECT_NO_THROW(UnitModuleInfos{JsonPrefs(entry)});
    const Ref<TankModuleInfos> tables = SceneObject::Create("Modules")->Add<TankModuleInfos>();
    // Loaded before the quick delivery prices are asked for below, since those calls are static
    // and take nothing but the minutes.
    tables->LoadFromDictionary(entry);

    for (const auto& [id, unit] : units) {
        // Collects what the unit's modules improve. No two modules of a unit may share a
        // parameter, except None, which stands for no second one.
        std::set<UnitParameter> improved;
        for (const auto& [type, steps] : unit.moduleUpgrades) {
            SCOPED_TRACE(unit.vehicleName + ", " + EnumName(type));
            const auto module = TankModules::Of(type);
            EXPECT_EQ(module->type, type);
            // Fatal, because the price check below asks for the level equal to the number of
            // steps, which would be 0.
            ASSERT_FALSE(steps.empty());
            EXPECT_GT(module->GetPrice(CountOf(steps)), 0);
            // A new player's silver must cover the first level of every module.
            EXPECT_LE(module->GetPrice(1), startingSilver);
            // Strictly more times than steps: a unit with three steps needs at least four entries.
            EXPECT_GT(tables->inventionTime.size(), steps.size());
            // Gains may repeat from one step to the next but must not fall.
            EXPECT_TRUE(std::ranges::is_sorted(steps, {}, &ModuleUpgrade::primaryGain));
            for (const UnitParameter parameter : {module->primaryParameter, module->secondaryParameter}) {
                // This compares positions in the enum, so reordering UnitParameter changes which
                // parameters are allowed.
                EXPECT_LE(parameter, UnitParameter::ReloadTime);
                EXPECT_TRUE(parameter == UnitParameter::None || improved.insert(parameter).second);
            }
        }
    }

    EXPECT_LE(tables->inventionTime.front(), 1) << "the tutorial waits for the first delivery";
    EXPECT_TRUE(std::ranges::is_sorted(tables->inventionTime));
    ASSERT_EQ(tables->speedupPrices.size(), tables->inventionTime.size());
    // Walks the countdown in quarter minutes, a step that floats hold exactly, so no error builds
    // up. Less time left must never cost more than a quarter minute longer. The check is fatal so
    // that one bad table does not report a failure for every step.
    for (float minutes = 0; minutes < tables->inventionTime.back(); minutes += 0.25f)
        ASSERT_LE(TankModuleInfos::GetQuickDeliveryPrice(minutes),
                  TankModuleInfos::GetQuickDeliveryPrice(minutes + 0.25f))
            << "the price rises as the countdown passes " << minutes;
}

TEST_F(ShippedCatalogue, TheFirstWeaponIsFreeAndTheFirstPatternTheCheapest)
{
    const auto weapons = ById<BodykitDataCommon>("decals");
    const auto patterns = ById<BodykitDataCommon>("patterns");
    for (const auto* items : {&weapons, &patterns}) {
        // Every item needs one price for each vehicle group. This is fatal because the checks
        // below index the price lists without looking at their size.
        for (const auto& [id, item] : *items)
            ASSERT_EQ(CountOf(item.pricesToGroups), GroupCount()) << item.description;
        // Item 1 of each list must be visible and within reach at the first level.
        EXPECT_LE(items->At(1).availabilityLevel, 1);
        EXPECT_FALSE(items->At(1).isHidden);
    }

    EXPECT_EQ(weapons.At(1).lifetime, 99999);
    for (const Price& price : weapons.At(1).pricesToGroups)
        EXPECT_EQ(price.value, 0);
    EXPECT_FALSE(weapons.Contains(11)) << "kept for a holiday";

    ASSERT_EQ(patterns.begin()->first, 1);
    const Price first = patterns.At(1).pricesToGroups[0];
    EXPECT_EQ(first.currency, PriceCurrency::Silver);
    EXPECT_LE(first.value, startingSilver);
    for (const auto& [id, pattern] : patterns) {
        const Price& price = pattern.pricesToGroups[0];
        // Only silver prices are compared with the first pattern's, as amounts in different
        // currencies say nothing about which is cheaper. The comparison uses the first group's
        // price alone.
        EXPECT_TRUE(price.currency == PriceCurrency::Gold || price.value >= first.value) << pattern.description;
        EXPECT_EQ(pattern.parameters.At(UnitParameter::Magazine), 0) << pattern.description;
    }
}

TEST_F(ShippedCatalogue, EveryConsumableHasWhatItsKindNeeds)
{
    using enum EffectDataParameterType;
    // The id of the one consumable that must be hidden. It is also exempt from the medkit rules
    // below.
    constexpr int PUNCH = 4;
    // What a template requires: whether it must carry a complete explosion, and exactly which
    // effect types it must have, no more and no fewer.
    struct Needs {
        bool explodes;
        std::set<EffectDataParameterType> effects;
    };
    // Each kind is struck off when its consumable turns up. A kind still listed at the end has no
    // consumable, and a second consumable of the same kind no longer finds its entry.
    OrderedMap<std::string, Needs> kinds = {{"Grenade", {true, {}}},
                                            {"Landmine", {true, {}}},
                                            {"Turret", {false, {Armor, RoF, Attack}}},
                                            {"TurretDrone", {false, {Armor, RoF, Attack, Speed}}},
                                            {"ExplosiveDrone", {true, {Armor, Speed}}},
                                            {"DroneExplosiveAnomaly", {true, {Armor, Speed}}}};

    EXPECT_GT(ById<ConsumableInfoCommon>("consumables").At(PUNCH).reloadTime, 0);
    std::set<int> medkits;
    for (const Value& entry : catalogue["consumables"].Items()) {
        const ConsumableInfo info(entry);
        SCOPED_TRACE(info.name);
        // The two readers have to agree: an item is enabled in one exactly when the other has a
        // template name for it.
        EXPECT_EQ(ConsumableInfoCommon(entry).itemData.isEnabled, !info.templateName.empty());
        EXPECT_EQ(info.target, ConsumableTargetType::None);
        EXPECT_LE(info.AvailabilityLevel(), 1);
        EXPECT_EQ(info.IsHidden(), info.id == PUNCH);

        // An absent effect list is treated as an empty one.
        const std::vector<VehicleEffect> effects = info.effects.value_or(std::vector<VehicleEffect>());
        std::set<EffectDataParameterType> changed;
        for (const VehicleEffect& effect : effects) {
            changed.insert(effect.type);
            EXPECT_GT(effect.ModValue(), 0);
        }

        if (!info.templateName.empty()) {
            const Needs needs = kinds.At(info.templateName);
            kinds.Remove(info.templateName);
            EXPECT_EQ(changed, needs.effects);
            // A kind that works through effects needs a duration above 0 for them to last.
            EXPECT_TRUE(needs.effects.empty() || info.duration > 0);
            EXPECT_GT(info.activationTime, 0);
            EXPECT_TRUE(info.templateName != "Grenade" || info.activationTime < 4);
            // The whole group of conditions is compared as one value. A kind that explodes must
            // meet all of them, while one that does not has only to miss one, so a turret may
            // still have a radius.
            EXPECT_EQ(info.radius > 0 && info.activationRadius > 0 && info.powerValue > 0 &&
                          info.powerParameter != None && info.powerContext != DamageCalcContext::None,
                      needs.explodes);
            if (needs.explodes)
                EXPECT_LE(info.powerValue, 1) << "a share of the victim's maximum armour";
        } else if (info.id != PUNCH) {
            // Whatever has no template and is not PUNCH is held to be a medkit: a single armour
            // effect that multiplies, with no duration.
            medkits.insert(info.id);
            ASSERT_EQ(effects.size(), 1u);
            EXPECT_EQ(effects[0].type, Armor);
            EXPECT_EQ(effects[0].modType, ModifierType::Product);
            EXPECT_LE(effects[0].ModValue(), 1) << "a share of the maximum";
            EXPECT_EQ(info.duration, 0) << "the heal would be taken back";
        }
    }
    EXPECT_TRUE(kinds.empty());
    // The set is closed, so another consumable without a template fails here even if it meets the
    // medkit rules.
    EXPECT_EQ(medkits, (std::set{2, 3}));
}

TEST_F(ShippedCatalogue, LeavesOutWhatTheGameCannotSellOrShowYet)
{
    // A profile that does not list owned camouflages is accepted below just like one with an empty
    // list.
    const Value& ownedByNewPlayer = document["server"]["newProfile"]["Tanks"]["1"]["ownedCamouflages"];
    const struct {
        const char* what;
        bool holds;
    } cases[] = {
        {"no reusable device", catalogue["nonConsumables"].Count() == 0},
        {"no consumable kit", catalogue["kits"].Count() == 0},
        {"no decoration", catalogue["decorations"].Count() == 0},
        {"the first pattern is left for the camouflage tutorial",
         ownedByNewPlayer.IsNull() || ownedByNewPlayer.Count() == 0},
    };
    for (const auto& [what, holds] : cases)
        EXPECT_TRUE(holds) << what;

    // Nothing can be bought with VIP until that shop exists. A special soldier is sold only in a base kit, which the
    // unit shop's kit button opens, so there must be one that holds him; nothing else is special.
    const auto inABaseKit = [&](const Value& unit) {
        // The fallbacks differ on purpose: a kit without "tankId" gives 0 and a unit without "id"
        // gives -1, so two incomplete entries never match.
        return std::ranges::any_of(document["options"]["Kits"]["Base"].Items(),
                                   [&](const Value& kit) { return kit["tankId"].IntOr(0) == unit["id"].IntOr(-1); });
    };
    for (const char* list : {"tanks", "patterns", "decals", "consumables"})
        for (const Value& entry : catalogue[list].Items()) {
            const int id = entry["id"].IntOr(0);
            // Raw entries may spell the flag either way, so both keys are checked; an absent key
            // counts as false.
            for (const char* key : {"vip", "isVip"})
                EXPECT_FALSE(entry[key].BoolOr(false)) << list << " " << id << " " << key;
            // The view makes this a comparison of text; two `const char*` would be compared by
            // address. Coming after the VIP check, the skip spares a kit's soldier only the check
            // for special.
            if (std::string_view(list) == "tanks" && inABaseKit(entry))
                continue;
            for (const char* key : {"special", "isSpecial"})
                EXPECT_FALSE(entry[key].BoolOr(false)) << list << " " << id << " " << key;
        }
}

} // namespace

TEST_F(ShippedCatalogue, CrewsAreOnAndEachHasItsFiveLevels)
{
    const Value& options = document["options"];
    EXPECT_TRUE(options["Crews"]["isEnabled"].BoolOr(false));
    EXPECT_TRUE(options["Crews"]["isNewFunctionalityEnabled"].BoolOr(false));
    const Value& crews = catalogue["crews"];
    // Every table that is indexed by crew level must have five entries, here and in each crew
    // below.
    EXPECT_EQ(crews["speedupUpgradesPrices"]["inventionTime"].Count(), 5);
    EXPECT_EQ(crews["speedupUpgradesPrices"]["prices"].Count(), 5);

    std::set<int64_t> icons;
    for (const Value& crew : crews["info"].Items()) {
        const int64_t id = crew["id"].LongOr(0);
        // A set, so crews may share an icon; the check after the loop counts distinct icons, not
        // crews.
        icons.insert(crew["icon"].LongOr(0));
        EXPECT_EQ(crew["gains"].Count(), 5) << id;
        EXPECT_EQ(crew["upgradesPrices"].Count(), 5) << id;
        // Fixed at three prices, whereas the weapons and patterns are measured against
        // `GroupCount`.
        EXPECT_EQ(crew["pricesToGroups"].Count(), 3) << id;
        // Index 0 is level 1. A missing gain reads as 0 and fails.
        EXPECT_EQ(crew["gains"][0]["armorGain"].DoubleOr(0), 1) << id << ": level 1 gives the base gain";
    }
    EXPECT_EQ(icons.size(), 7u);

    // The battle tutorial's crew.
    const Value& first = crews["info"][0];
    EXPECT_EQ(first["id"], 1);
    EXPECT_EQ(first["type"], "Light");
    EXPECT_TRUE(first["forAllUnits"].BoolOr(false));
    EXPECT_EQ(first["price"]["currency"], "Silver");
}
