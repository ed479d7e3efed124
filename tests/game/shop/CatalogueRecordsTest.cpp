/*
 * Feeds handwritten JSON to the readers of prices, discounts, units, kits, decorations and
 * consumables, and pins down what each does with a missing, odd or unknown value. They differ in
 * strictness: some throw, some log an error and keep what they have read, and some take a default.
 * Code that swaps one reader for another therefore changes behaviour. `Medkit` supplies a complete
 * consumable that the tests alter key by key.
 */
#include "game/core/json/JsonPrefs.h"
#include "game/shop/catalogue/ConsumableKitInfoCommon.h"
#include "game/shop/catalogue/DecorationsDataCommon.h"
#include "game/shop/catalogue/UnitInfoCommon.h"
#include "game/shop/consumables/ConsumableInfoCommon.h"
#include "game/shop/prices/DiscountInfo.h"
#include "game/shop/prices/PriceMultiplier.h"
#include "game/startup/GameData.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "support/Frames.h"
#include "support/JsonText.h"
#include "support/Speaking.h"

#include <gtest/gtest.h>

namespace {

// The end is counted from the corrected current time, so the discount ages as the test runs its
// clock.
DiscountInfo Discount(int percent, double secondsLeft)
{
    return DiscountInfo(JsonPrefs(
        ValueDictionary{{"discount", percent}, {"endTime", GameData::CorrectedCurrentTimeStamp() + secondsLeft}}));
}

Value Medkit()
{
    return R"({"id": 4, "name": "Medkit", "localizationKey": "", "position": 1, "availabilityLevel": 1, "target": "None",
        "isHidden": false, "isVip": true, "isSpecial": false, "isSuperWeapon": false, "isTutorial": false,
        "price": {"value": 7, "currency": 1}, "countToBuy": 5, "maxInBattle": 3, "lifetime": 0, "icon": "cross",
        "firstDelay": 0, "reloadTime": 9, "duration": 2,
        "effects": [{"parameter": "RoF", "modifier": "Product", "value": 0.8, "duration": 50}]})"_json;
}

// `Price` throws when the currency is missing, whereas `SimplePrice` takes silver. A value written
// as text and a currency in capitals are both accepted.
TEST(Prices, EachReaderTreatsAMissingCurrencyInItsOwnWay)
{
    const Value bare = R"({"value": 5})"_json;
    EXPECT_THROW(Price::FromDictionary(bare), std::invalid_argument);
    EXPECT_EQ(SimplePrice::FromDictionary(bare).ToPrice(), Price(5, PriceCurrency::Silver));
    EXPECT_EQ(SimplePrice::FromDictionary({}), SimplePrice());
    EXPECT_EQ(Price::FromDictionary(R"({"value": "1500", "currency": "GOLD"})"_json).ToString(),
              "(currency: Gold, value = 1500)");

    const CapturedLog log;
    // A partly filled multiplier keeps the key it has, 9, beside the defaults 1 and 0, and logs
    // one error rather than throwing.
    EXPECT_EQ(PriceMultiplier::FromDictionary(R"({"maxExperience": 9})"_json), (PriceMultiplier{1, 0, 9}));
    EXPECT_EQ(log.Count("Hangar PriceMultiplier parsing errors!!!"), 1);
}

TEST(DiscountInfo, RoundsUpInSinglePrecisionAndEndsOnTime)
{
    // 999 less 15% is 849.15, which rounds up to 850. 4092439 less 5% is 3887817.05, but floats of
    // that size lie 0.25 apart, so it becomes 3887817 before rounding up; in double precision the
    // result would be 3887818. More than 100% stops at 0.
    const struct {
        int amount, percent, discounted;
    } cases[] = {{999, 15, 850}, {10, 10, 9}, {4092439, 5, 3887817}, {50, 100, 0}, {50, 130, 0}};
    for (const auto& [amount, percent, discounted] : cases)
        EXPECT_EQ(Discount(percent, 60).GetDiscountPrice({amount, PriceCurrency::Gold}),
                  Price(discounted, PriceCurrency::Gold));

    // With less than a second left a discount already counts as over, while exactly one second,
    // below, is still active.
    EXPECT_FALSE(Discount(10, 0.9).IsActive());
    EXPECT_FALSE(Discount(0, 60).IsActive());
    const DiscountInfo ending = Discount(10, 1);
    EXPECT_TRUE(ending.IsActive());
    RunSeconds(1.5f);
    EXPECT_TRUE(ending.IsStateChanged());
}

TEST(CatalogueRecords, TakeDefaultsButRefuseWhatTheyCannotDoWithout)
{
    // "hidden" wins over "isHidden" when both are given. The upgrade list belongs to the armour
    // module, and a module with no list, such as the cannon, gets a maximum level of 0.
    const UnitInfoCommon unit(JsonPrefs(R"({"hidden": 0, "isHidden": true, "isVip": true, "tankType": "HEAVY",
        "innapId": "", "baseMagazine": 30, "armorUpgrades": [{"primaryGain": 4}, {"secondaryGain": 2}]})"_json));
    EXPECT_FALSE(unit.isHidden);
    EXPECT_TRUE(unit.isVip);
    EXPECT_EQ(unit.innapId, "");
    EXPECT_EQ(unit.tankType, UnitType::Heavy);
    EXPECT_EQ(unit.baseParams.At(UnitParameter::Magazine), 30);
    EXPECT_EQ(unit.moduleUpgrades.At(ModuleType::Armor).at(1).secondaryGain, 2);
    EXPECT_EQ(unit.moduleUpgradesMaxLevel.At(ModuleType::Cannon), 0);

    // An absent list and an empty one stay distinct: only the second sets the optional.
    EXPECT_FALSE(ConsumableKitInfoCommon(JsonPrefs("{}"_json)).items);
    EXPECT_TRUE(ConsumableKitInfoCommon(JsonPrefs(R"({"items": []})"_json)).items);
    // An unknown currency is refused, although the unit above was accepted with no price at all.
    EXPECT_ANY_THROW(UnitInfoCommon(JsonPrefs(R"({"price": {"currency": "Gems"}})"_json)));
    EXPECT_ANY_THROW(DecorationsDataCommon(JsonPrefs(R"({"target": "tank", "type": "flag"})"_json)));
}

// Both readers log the missing key. `ConsumableInfoCommon` carries on and still reads the reload
// time of 9; `ConsumableInfo` stops there, so its reload time stays 0 while the price it had
// already read is kept.
TEST(Consumables, OneReaderGoesOnPastAMissingKeyAndTheOtherStops)
{
    Value entry = Medkit();
    entry.Remove("countToBuy");
    const CapturedLog log;
    const ConsumableInfoCommon common(entry);
    const ConsumableInfo info(entry);

    EXPECT_EQ(log.Count("Dictionary parsing error. No value with key 'countToBuy'"), 2);
    EXPECT_TRUE(log.Has("Hangar consumable parsing errors!!! consumable id = 4"));
    EXPECT_TRUE(log.Has("Hangar supply parsing errors!!!"));
    EXPECT_EQ(common.reloadTime, 9);
    EXPECT_EQ(info.reloadTime, 0);
    EXPECT_EQ(info.Price(), SimplePrice(7, PriceCurrency::Gold));
}

TEST(Consumables, ReadTheirItemAndEffects)
{
    Value entry = Medkit();
    // Without an item the flight speed is 0; an item that is not a dictionary, such as the number
    // 3, gives -1.
    EXPECT_EQ(ConsumableInfoCommon(entry).itemData.flightSpeed, 0);
    entry.Set("item", 3);
    EXPECT_EQ(ConsumableInfoCommon(entry).itemData.flightSpeed, -1);
    entry.Set("item", R"({"radius": 4, "context": "Target"})"_json);
    // The item's values are ignored until "enabled" is set, even though its radius is present.
    EXPECT_EQ(ConsumableInfo(entry).radius, 0) << "not enabled";
    entry.At("item").Set("enabled", true);

    const ConsumableInfo info(entry);
    EXPECT_EQ(info.radius, 4);
    EXPECT_EQ(info.powerContext, DamageCalcContext::Target);
    EXPECT_EQ(info.firstDelay, 0.01f);

    // The bonus text is localised, so a language has to be loaded before it is read.
    ASSERT_TRUE(StartSpeaking(LocalizationLanguage::English));
    const VehicleEffect& effect = info.effects.value().at(0);
    // The consumable's own duration of 2 replaces the 50 written in the effect. Its id 4 gives the
    // UI id 1004, and a factor of 0.8 is shown as its difference from 1, -20%.
    EXPECT_EQ(effect.Duration(), 2);
    EXPECT_EQ(effect.UI_Id(), 1004);
    EXPECT_EQ(effect.BonusString(), "Rate of fire: -20%");
}

} // namespace
