/*
 * Feeds small JSON texts to the bank's products, offers and kits and checks what is read, what
 * falls back and what is refused. Products go through the shared catalogue, from which
 * BankData::Init builds its price tables, so they have to be added before that call. Kits are
 * checked at two levels: the records, which the factory makes by family and id, and the models,
 * which are refreshed in place and keep values between updates.
 */
#include "game/bank/kits/BaseKitModel.h"
#include "game/bank/kits/NewbieKitModel.h"
#include "game/bank/kits/records/BaseKitModelCommon.h"
#include "game/bank/kits/records/KitFactory.h"
#include "game/bank/kits/records/KitKinds.h"
#include "game/bank/products/BankData.h"
#include "game/bank/products/CorvaneProduct.h"
#include "game/startup/GameData.h"
#include "support/Frames.h"
#include "support/JsonText.h"
#include "support/Speaking.h"

#include <gtest/gtest.h>

namespace {

TEST(BankData, MakesALotOfEveryProductThatGivesMoney)
{
    const CapturedLog log;
    // The types and currencies differ in case on purpose, as reading ignores it. The entry without
    // a currency is named in the log, and the vip one gives no money, so neither is among the
    // sorted gold lots.
    const Value products = R"([
        {"id": "large", "type": "gold", "price": {"value": 500, "currency": "gold"}, "spriteName": "",
         "aliases": [{"market": "google", "alias": "a"}, {"market": "google", "alias": "b"},
                     {"market": "RuStore", "alias": "c"}]},
        {"id": "first", "type": "GOLD", "price": {"value": 100, "currency": "Gold"}},
        {"id": "second", "type": "Gold", "price": {"value": 100, "currency": "Gold"}},
        {"id": "priceless", "type": "Gold", "price": {"value": 100}},
        {"id": "week", "type": "vip", "price": {"value": 1, "currency": "Gold"}}])"_json;
    for (const Value& entry : products.Items())
        GameData::productCatalog.Add(entry["id"].AsText(), std::make_shared<CorvaneProduct>(JsonPrefs(entry)));
    BankData::Init();

    EXPECT_TRUE(log.Has("Duplicate alias found: b => GooglePlay"));
    // Only the first Google alias is kept: the second is logged as a duplicate, and the RuStore
    // one is not listed either.
    EXPECT_EQ(GameData::productCatalog.At("large")->Aliases().Values(), std::vector<std::string>{"a"});
    EXPECT_TRUE(log.Has("'priceless'"));
    const auto& lots = BankData::prices;
    // Sorted by price, so "large" at 500 comes last although it was added first; "first" stays
    // ahead of "second" at the equal price of 100.
    EXPECT_EQ(BankData::pricesSortedByCurrency.At(PriceCurrency::Gold),
              (std::vector{lots.At("first"), lots.At("second"), lots.At("large")}));
    EXPECT_TRUE(BankData::pricesSortedByCurrency.At(PriceCurrency::Silver).empty());
    EXPECT_EQ(lots.At("large")->SpriteName(), "gold_0");
    EXPECT_EQ(lots.At("first")->SpriteName(), "");
}

TEST(CorvaneProduct, ReadsTheCostWithADecimalComma)
{
    // The costs are raw JSON, hence the quotes inside the strings. A single comma without a point
    // is the decimal mark, so "1,99" is 1.99. With a point present, or with several commas, the
    // commas separate thousands. Text that is no number, and null, read as 0.
    const struct {
        const char* cost;
        double read;
    } cases[] = {
        {R"("1,99")", 1.99},         {R"(" 0,5 ")", 0.5}, {R"("1.99")", 1.99}, {R"("1,299.50")", 1299.5},
        {R"("1,299,000")", 1299000}, {"149", 149},        {R"("free")", 0},    {"null", 0},
    };
    for (const auto& [cost, read] : cases) {
        const CorvaneProduct product(
            JsonPrefs::FromJson(std::string(R"({"id": "lot", "costForPlayer": )") + cost + "}"));
        EXPECT_DOUBLE_EQ(product.CostForPlayer(), read) << cost;
    }
}

TEST(GameOffer, IsSkippedWithoutAValidPrice)
{
    // A currency that is not known gives an empty result and no exception.
    EXPECT_FALSE(GameOffer::fromDictionary("a", R"({"price": {"value": 5, "currency": "Gems"}})"_json));
    EXPECT_EQ(GameOffer::fromDictionary("a", R"({"price": {"value": 5, "currency": "gold"}})"_json).value().award,
              Price(5, PriceCurrency::Gold));
}

TEST(KitRecords, NeedTheRightFamilyAndTheirRequiredKeys)
{
    using BankKits::Factory::Get;
    Value kit = R"({"needToShow": true, "displayedAmount": 5, "dailyReward": 1, "duration": 7, "availableFrom": 1,
        "availableTo": 9, "content": {"Vehicle": "12", "pattern": 1, "Decal": "x", "Decorations": [3, "y"]}})"_json;
    // The end is the given availableTo, 9, and not availableFrom plus duration, which would be 8.
    EXPECT_EQ(dynamic_cast<CurrencyKitCommon&>(*Get(KitsType::Pro, "corvane.silver_kit", kit)).AvailableTo(), 9);
    // The id alone is not enough: the same kit asked for in the other family gives null.
    EXPECT_FALSE(Get(KitsType::Newbie, "corvane.silver_kit", kit));
    kit.Remove("dailyReward");
    EXPECT_FALSE(Get(KitsType::Pro, "corvane.silver_kit", kit));

    // The vehicle kit does without the dailyReward removed above, so required keys depend on the
    // kind of kit.
    const auto unitKit = Get(KitsType::Newbie, "corvane.vehicle_kit", kit);
    // "12" is read as a number, while the lower-case "pattern", the "x" and the "y" are dropped
    // without failing the kit.
    EXPECT_EQ(dynamic_cast<NewbieVehicleKitCommon&>(*unitKit).Content(),
              (KitContents::Ids{{Content::Vehicle, 12}, {Content::Decorations, std::vector{3}}}));
    EXPECT_TRUE(dynamic_cast<VehicleKitCommon*>(unitKit.get()));
    EXPECT_EQ(unitKit->AvailableTo(), 9);
    EXPECT_TRUE(dynamic_cast<CrewKitCommon*>(Get(KitsType::Pro, "corvane.crew_next_kit", kit).get()));
    kit.Remove("availableTo");
    EXPECT_FALSE(Get(KitsType::Newbie, "corvane.vehicle_kit", kit));
    // Put back so that the call gets past the required keys and fails on the content alone.
    kit.Set("availableTo", 9);
    kit.At("content").Set("Decorations", 3);
    // Decorations have to be a list: a bare number throws, unlike a bad entry inside the list,
    // which is skipped.
    EXPECT_THROW(Get(KitsType::Newbie, "corvane.vehicle_kit", kit), ValueError);
}

TEST(KitRecords, ABaseKitOpensItsWindowOnlyForPlainDigits)
{
    BaseKitModelCommon kit;
    // The window ends at the given time plus the duration, 100.5 + 3600, with the fraction
    // dropped: 3700.
    kit.RefreshData(R"({"duration": "3600"})"_json, 100.5);
    // Neither the leading space nor the minus sign is accepted, so the end stays at 3700 and does
    // not become 205 or 195.
    kit.RefreshData(R"({"duration": " 5"})"_json, 200);
    kit.RefreshData(R"({"duration": -5})"_json, 200);
    EXPECT_EQ(kit.AvailableTo(), 3700);
    EXPECT_ANY_THROW(kit.RefreshData(R"({"infinite": 1})"_json, 0));
    EXPECT_ANY_THROW(
        kit.RefreshData(R"({"localizationRecords": [{"languageIndex": 2}, {"languageIndex": 2}]})"_json, 0));
}

TEST(KitModels, ABaseKitFallsBackOnEnglishAndThenOnItsName)
{
    ASSERT_TRUE(StartSpeaking(LocalizationLanguage::Russian));
    BaseKitModel kit("corvane.start");
    // Title, phrase and picture are looked up separately. Record 1 gives the phrase, but its title
    // "default" counts as none, so the title comes from record 2. Neither of them has a url, so
    // that comes from record 3; the unknown index 99 is passed over.
    kit.RefreshData(R"({"name": "Start", "localizationRecords": [{"languageIndex": 99, "url": "unknown"},
        {"languageIndex": 1, "title": "default", "body": "Набор"}, {"languageIndex": 2, "title": "Starter"},
        {"languageIndex": 3, "url": "picture"}]})"_json);
    EXPECT_EQ(kit.GetCurrentLocalizedTitle(), "Starter");
    EXPECT_EQ(kit.GetCurrentLocalizedPhrase(), "Набор");
    EXPECT_EQ(kit.GetCurrentUrlForBackgroundSprite(), "picture");

    // Null clears the records, while the name left out here is kept from the first refresh and
    // becomes the title.
    kit.RefreshData(R"({"localizationRecords": null})"_json);
    EXPECT_EQ(kit.GetCurrentLocalizedTitle(), "Start");
}

TEST(KitModels, ANewbieKitKeepsWhatAnUpdateLeavesOut)
{
    NewbieKitModel kit("corvane.gold_kit");
    kit.Update(R"({"needToShow": true, "dailyReward": 4, "content": {"Crew": 2}})"_json);
    // Content keys are matched by case, so "crew" is not taken and the earlier Crew of 2 remains.
    kit.Update(R"({"content": {"crew": 3}})"_json);
    // needToShow alone does not make a kit active.
    EXPECT_FALSE(kit.IsActive());
    EXPECT_EQ(kit.dailyReward, 4);
    EXPECT_EQ(kit.content.At(Content::Crew), 2);
    // The part of the id before the dot is not used in the path.
    EXPECT_EQ(kit.PrefabPath(), "Lumbrook/GuiPrefabs/Hangar/Bank/BankKits/Newbie/gold_kit");
}

} // namespace
