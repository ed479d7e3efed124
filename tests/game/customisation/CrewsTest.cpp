#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/crews/CrewsGroup.h"
#include "support/Frames.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>

namespace {

class Crews : public testing::Test {
protected:
    void Read()
    {
        const Task<bool> reading = group.TryTakePrefs_Async(JsonPrefs(options));
        ASSERT_TRUE(RunUntil([&] { return reading.IsDone(); }));
        EXPECT_TRUE(reading.Result());
    }

    CapturedLog log;
    CrewsGroup group;
    Value options = R"({"Crews": {"isEnabled": true},
        "DiscountOfferItems": {"CrewOffers": [{"id": 1, "discount": 10, "endTime": 1e11}, {"id": 9, "discount": 5}]},
        "TanksData": {"crews": {"speedupUpgradesPrices": {"inventionTime": [5, 60], "prices": [1, 12]}, "info": [
            {"id": 1, "position": 2, "baseArmorGain": 1.1, "baseSpeedGain": 1.1, "upgradePriceRatio": 1.5,
             "price": {"currency": "Gold", "value": 50},
             "pricesToGroups": [{"group": 1, "price": {"currency": 0, "value": 999}}, {"group": 2}],
             "gains": [{"level": 1, "armorGain": 1.2, "damageGain": 2, "speedGain": 0, "rofGain": 0,
                        "consumableEffectParametersGain": 0, "consumableItemParametersGain": 0}],
             "upgradesPrices": [{"level": 1, "price": {"currency": "silver", "value": 101}},
                                {"level": 2, "price": {"currency": "gold", "value": 3}}]},
            {"id": 3, "position": 2}, {"id": 2, "position": 1}]}}})"_json;
};

TEST_F(Crews, AreReadPastTheirFaultsAndTakenOutOfTheCatalogue)
{
    Read();
    EXPECT_EQ(log.Count("gains count not equal upgrades prices count!"), 1);
    EXPECT_TRUE(log.Has("Error while parsing 'pricesToGroups' data in CrewInfo (Id = 1)"));
    EXPECT_FALSE(options["TanksData"].Has("crews"));
    EXPECT_EQ(group.InventionTimes(), (std::vector<float>{5, 60}));
    EXPECT_EQ(group.SortedByPosition(), (std::vector{group.Item(2), group.Item(1), group.Item(3)}));

    const CrewInfo& crew = *group.GetInfos().at(0);
    EXPECT_FLOAT_EQ(crew.FinalGain(UnitParameter::Armor, 1), 1.32f);
    EXPECT_FLOAT_EQ(crew.FinalGain(UnitParameter::Speed, 1), 1.1f);
    EXPECT_EQ(crew.FinalGain(UnitParameter::Damage, 1), 0);
    EXPECT_EQ(crew.GetPriceForNextUpgrade(1), Price(151, PriceCurrency::Silver));
    EXPECT_EQ(crew.GetActualDiscountPrice(2), Price(900, PriceCurrency::Silver));
    EXPECT_EQ(crew.GetActualPrice(3), Price(50, PriceCurrency::Gold));
}

TEST_F(Crews, AreLeftAloneWhileSwitchedOff)
{
    options.Remove("Crews");
    Read();
    EXPECT_FALSE(group.IsSet());

    options.Set("Crews", Value::NewDictionary());
    Read();
    EXPECT_TRUE(group.IsSet());
    EXPECT_FALSE(group.IsHasInfos());
    EXPECT_TRUE(options["TanksData"].Has("crews"));
}

} // namespace
