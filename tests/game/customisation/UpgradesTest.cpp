/*
 * Covers what a player owns and wears on a vehicle, and what upgrades cost. Saved records are read
 * leniently and written back normalised, while the module catalogue insists on exact names. Rented
 * patterns and decals carry a death time, and the tests follow them from purchase to removal.
 * Bodykits are built from scene components filled by InScene, because Pattern and Decal take their
 * values from such a source.
 */
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/bodykits/PatternInEditor.h"
#include "game/customisation/upgrades/QuickDelivery.h"
#include "game/customisation/upgrades/TankModuleInfos.h"
#include "game/startup/GameData.h"
#include "support/Frames.h"
#include "support/JsonText.h"
#include "support/Speaking.h"

#include <gtest/gtest.h>

namespace {

// The object's name, "Item", is what log messages about the source will show.
template <class Source>
Ref<Source> InScene(const Value& entry)
{
    const Ref<Source> source = SceneObject::Create("Item")->Add<Source>();
    source->LoadFromDictionary(entry);
    return source;
}

TEST(VehicleUpgrades, WritesBackOnlyWhatItUnderstoodAndOwns)
{
    const CapturedLog log;
    const auto record = VehicleUpgrades::FromDictionary(R"({"tankId": 2, "awaitedModule": "cannon", "camouflageId": 5,
        "decalId": 3, "moduleLevels": {"cannon": "3", "Foo": 1}, "crew": {"crewId": "7"},
        "ownedDecals": [{"id": 4, "lifetime": 24, "deathTime": 99}]})"_json);

    EXPECT_EQ(log.Count("Can't parse module level: Foo - 1"), 1);
    EXPECT_EQ(record->CrewID(), 7);
    // A level key matches in any letter case and its number may be text, but "Foo" is dropped.
    // Camouflage 5 and decal 3 are not among the owned items, so they fall back to 0 and 1. The
    // crew is read but not written.
    EXPECT_EQ(record->ToDictionary(), R"({"tankId": 2, "awaitedModule": "None", "moduleReadyTime": 0.0,
        "camouflageId": 0, "decalId": 1, "battlesCount": 0, "ownedCamouflages": [],
        "ownedDecals": [{"id": 4, "lifetime": 24.0, "deathTime": 99.0}], "moduleLevels": {"Cannon": 3}})"_json);

    const Value bot = BotVehicleUpgrades(1, 0, {}, ModuleType::None, 0, 5, 3).ToDictionary();
    // A bot's look is kept although it owns neither item.
    EXPECT_EQ(bot["camouflageId"], 5);
    EXPECT_EQ(bot["decalId"], 3);
    EXPECT_EQ(Json::Write(bot["moduleLevels"]), R"({"Reloader":0,"Armor":0,"Cannon":0,"Engine":0,"Tracks":0})");
}

TEST(VehicleUpgrades, TheFirstWeaponBoughtIsRentedFromNowAndNotYetWorn)
{
    VehicleUpgrades record(1, 0);
    record.SetDecalId(3);
    record.PurchaseDecal(Decal(*InScene<DecalInEditor>(R"({"id": 3, "lifetime": 2})"_json)));
    EXPECT_EQ(record.DecalId(), VehicleUpgrades::DEFAULT_DECAL);
    // The lifetime counts in hours: 2 * 3600 = 7200 seconds. The comparison allows almost no
    // difference, so the clock must not move between the purchase and this line.
    EXPECT_DOUBLE_EQ(record.OwnedDecals().at(0).deathTime, GameData::CurrentTimeStamp() + 7200);
}

TEST(PurchasedPattern, ExpiredItemsGoOnlyWhenTheWornOneHasExpired)
{
    const auto live = [](int id) { return PurchasedPattern(id, 1); };
    const auto dead = [](int id) { return PurchasedPattern(id, -1); };
    struct {
        std::vector<PurchasedPattern> items;
        // Next is the item to wear afterwards and left is how many remain. In the last case both
        // expired items go and the first live one, 2, is chosen; in the third the worn item is
        // live, so the expired one stays.
        int worn, next, left;
    } cases[] = {{{dead(1)}, 1, 0, 0},
                 {{live(2)}, 1, 2, 1},
                 {{dead(1), live(2)}, 2, 2, 2},
                 {{dead(3), dead(1), live(2), live(4)}, 1, 2, 2}};
    for (auto& [items, worn, next, left] : cases) {
        // Has to be worked out before the call, which removes entries from items.
        const bool shrinks = left < CountOf(items);
        int chosen = -1;
        EXPECT_EQ(PurchasedPatternExtension::TryToTakeAwayById(items, worn, chosen), shrinks);
        EXPECT_EQ(chosen, next);
        EXPECT_EQ(CountOf(items), left);
    }

    std::vector items{dead(1), live(2), live(3)};
    int chosen = -1;
    // Unlike the call above, this one removes expired items even while the worn one is still live.
    EXPECT_TRUE(PurchasedPatternExtension::TryToTakeAwayExpiredPatterns(items, 3, chosen));
    EXPECT_EQ(chosen, 3);
}

TEST(QuickDelivery, RoundsUpWithinTheBandsAndToTheNearestBeyondThem)
{
    const struct {
        std::vector<float> times, prices;
        float minutes;
        // Below the last band the price is rounded up and is at least 1: 100 / 240 * 30 = 12.5
        // gives 13. From the last band on it goes to the nearest: 90 / 120 * 30 = 22.5 gives 22,
        // and 0 minutes are free.
        int gold;
    } cases[] = {{{60, 240, 1440}, {10, 30, 100}, 100, 13},
                 {{60, 240, 1440}, {10, 30, 100}, 2000, 139},
                 {{60, 240, 1440}, {10, 30, 100}, -3, 1},
                 {{60, 120}, {10, 30}, 60, 10},
                 {{60, 120}, {10, 30}, 90, 22},
                 {{60}, {10}, 0, 0}};
    for (const auto& [times, prices, minutes, gold] : cases)
        EXPECT_EQ(QuickDelivery::GoldPrice(minutes, times, prices), gold) << minutes;
    EXPECT_THROW(QuickDelivery::GoldPrice(1, {}, {}), std::out_of_range);
}

TEST(TankModuleInfos, AModulesPriceIsCutAndItsNamesAreExact)
{
    Value entry = R"({"type": "Armor", "primaryParameter": "Armor", "secondaryParameter": "None",
        "priceRatio": 0.336, "prices": [100]})"_json;
    const auto module = TankModuleInfos::Module::FromDictionary(entry);
    // Levels count from 1, and 100 * 0.336 = 33.6 loses its fraction.
    EXPECT_EQ(module->GetPrice(1), 33);
    EXPECT_THROW(module->GetPrice(2), std::out_of_range);
    entry.Set("type", "armor");
    EXPECT_THROW(TankModuleInfos::Module::FromDictionary(entry), std::invalid_argument);
}

TEST(Bodykit, ListsItsGains)
{
    ASSERT_TRUE(StartSpeaking(LocalizationLanguage::English));
    const Decal weapon(*InScene<DecalInEditor>(
        R"({"id": 7, "armorGain": 2.5, "damageGain": 3.5, "ircmRofGain": 1, "reloadTimeGain": -0.2})"_json));
    // Halves go to the even number, so 3.5 becomes 4 and 2.5 becomes 2. The plus sign is put in
    // front of negative values too.
    EXPECT_EQ(weapon.GetBonusesText(), "+4 to damage\n+2 to armour\n+-0.2 to reload time");
    EXPECT_EQ(weapon.IdString(), "07");
}

TEST(Bodykit, RemembersThatItHasBeenSeenAndSurvivesAMissingMask)
{
    const Value entry = R"({"id": 2})"_json;
    const CapturedLog log;
    Pattern pattern(*InScene<PatternInEditor>(entry));
    EXPECT_TRUE(log.Has("Texture mask of pattern Item is NULL!"));
    EXPECT_FALSE(pattern.TextureMask());

    EXPECT_TRUE(pattern.IsUnblockedRecently());
    pattern.SetIsUnblockedRecently(false);
    // The flag outlives the object: a new Pattern with the same id finds it cleared. Decals keep
    // their own flags, so decal 2 still counts as new.
    EXPECT_FALSE(Pattern(*InScene<PatternInEditor>(entry)).IsUnblockedRecently());
    EXPECT_TRUE(Decal(*InScene<DecalInEditor>(entry)).IsUnblockedRecently());
}

} // namespace
