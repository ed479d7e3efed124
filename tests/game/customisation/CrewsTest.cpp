/*
 * Reads crew settings from JSON into a CrewsGroup and checks the prices, gains and ordering that
 * come out, then builds player records against such a group. The reading is asynchronous, so both
 * fixtures run frames until its task is done before anything is looked at. The second fixture
 * supplies a crew with five complete levels, which the level and delivery price checks rely on.
 * The last two tests need no fixture: they cover change detection and the byte format.
 */
#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/crews/CrewsGroup.h"
#include "support/Frames.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>

namespace {

class Crews : public testing::Test {
protected:
    // An ASSERT that fails here leaves this helper only; the calling test goes on.
    void Read()
    {
        const Task<bool> reading = group.TryTakePrefs_Async(JsonPrefs(options));
        ASSERT_TRUE(RunUntil([&] { return reading.IsDone(); }));
        EXPECT_TRUE(reading.Result());
    }

    CapturedLog log;
    CrewsGroup group;
    // Crew 1 carries deliberate faults: one gain against two upgrade prices, and a second price
    // group without a price. Crews 1 and 3 share a position to test the tie.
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
    // Crews 2 and 3 have neither gains nor upgrade prices, so their counts agree and only crew 1
    // is reported.
    EXPECT_EQ(log.Count("gains count not equal upgrades prices count!"), 1);
    EXPECT_TRUE(log.Has("Error while parsing 'pricesToGroups' data in CrewInfo (Id = 1)"));
    // Reading removes the crews branch from the options it was given.
    EXPECT_FALSE(options["TanksData"].Has("crews"));
    EXPECT_EQ(group.InventionTimes(), (std::vector<float>{5, 60}));
    // Position 1 comes first; crews 1 and 3 tie on position 2 and keep their order from the list.
    EXPECT_EQ(group.SortedByPosition(), (std::vector{group.Item(2), group.Item(1), group.Item(3)}));

    const CrewInfo& crew = *group.GetInfos().at(0);
    // Base and level gain are multiplied: 1.1 * 1.2 = 1.32. A level gain of 0 leaves the base as
    // it is, as with speed, and without a base the result is 0 even though the level offers 2.
    EXPECT_FLOAT_EQ(crew.FinalGain(UnitParameter::Armor, 1), 1.32f);
    EXPECT_FLOAT_EQ(crew.FinalGain(UnitParameter::Speed, 1), 1.1f);
    EXPECT_EQ(crew.FinalGain(UnitParameter::Damage, 1), 0);
    // 101 * 1.5 = 151.5, cut to 151.
    EXPECT_EQ(crew.GetPriceForNextUpgrade(1), Price(151, PriceCurrency::Silver));
    // The faulty second group does not cost the first one its price: 999 less 10 percent is 899.1,
    // expected as 900 and not 899. Currency 0 is read as silver.
    EXPECT_EQ(crew.GetActualDiscountPrice(2), Price(900, PriceCurrency::Silver));
    // With no group price to use, the crew's own price applies.
    EXPECT_EQ(crew.GetActualPrice(3), Price(50, PriceCurrency::Gold));
}

TEST_F(Crews, AreLeftAloneWhileSwitchedOff)
{
    options.Remove("Crews");
    Read();
    EXPECT_FALSE(group.IsSet());

    // An empty section counts as set but not as enabled, so no infos are read and the catalogue
    // keeps its crews.
    options.Set("Crews", Value::NewDictionary());
    Read();
    EXPECT_TRUE(group.IsSet());
    EXPECT_FALSE(group.IsHasInfos());
    EXPECT_TRUE(options["TanksData"].Has("crews"));
}

} // namespace

#include "game/customisation/crews/CrewUpgrades.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/startup/GameData.h"

namespace {

class CrewRecords : public testing::Test {
protected:
    void SetUp() override
    {
        Value gains = Value::NewList();
        Value prices = Value::NewList();
        for (int level = 1; level <= 5; ++level) {
            gains.Add(ValueDictionary{{"level", level},
                                      {"armorGain", 1},
                                      {"damageGain", 1},
                                      {"speedGain", 1},
                                      {"rofGain", 1},
                                      {"consumableEffectParametersGain", 0},
                                      {"consumableItemParametersGain", 0}});
            prices.Add(
                ValueDictionary{{"level", level}, {"price", ValueDictionary{{"currency", "Silver"}, {"value", 10}}}});
        }
        Value options = R"({"Crews": {"isEnabled": true, "isNewFunctionalityEnabled": true},
            "TanksData": {"crews": {"speedupUpgradesPrices": {"inventionTime": [60, 240, 1440], "prices": [10, 30, 100]},
                "info": [{"id": 2, "position": 1}]}}})"_json;
        // This shares its data with options, so the lists set through it are part of what is read
        // below.
        Value info = options["TanksData"]["crews"]["info"][0];
        info.Set("gains", gains);
        info.Set("upgradesPrices", prices);
        const Task<bool> reading = crews->TryTakePrefs_Async(JsonPrefs(options));
        ASSERT_TRUE(RunUntil([&] { return reading.IsDone(); }));
    }

    // Splices extra in before the closing brace, so it must be empty or start with a comma. A key
    // repeated there, such as "level", replaces the earlier value.
    std::shared_ptr<CrewUpgrades> Record(const std::string& extra)
    {
        const Value record =
            Json::Parse(R"({"crewId": 2, "level": 2, "awaitedLevel": 3, "levelUpTime": 0, "ownedDecorations": [])" +
                        extra + "}")
                .value();
        return CrewUpgrades::FromDictionary(record, crews);
    }

    static std::string At(double secondsFromNow)
    {
        return std::to_string(GameData::CurrentTimeStamp() + secondsFromNow);
    }

    CapturedLog log;
    std::shared_ptr<CrewsGroup> crews = std::make_shared<CrewsGroup>();
};

} // namespace

TEST_F(CrewRecords, AreKeyedByTheirUnitAndTellTheirLevel)
{
    // A record without a tankId gets unit -1.
    EXPECT_EQ(Record("")->Key, (CrewKey{-1, 2}));
    EXPECT_EQ(Record(R"(, "tankId": 7)")->Key, (CrewKey{7, 2}));
    EXPECT_EQ((CrewKey{5, 2}).ToString(), "CrewKey { UnitId: 5, CrewId: 2 }");

    // A levelUpTime of 0 means that no delivery runs, so a tiny positive time stands for one that
    // arrived long ago.
    const struct {
        const char* why;
        std::string extra;
        int level;
    } cases[] = {
        {"a delivery that has arrived", R"(, "levelUpTime": 1e-6)", 3},
        {"one still on its way", R"(, "levelUpTime": )" + At(60), 2},
        {"no delivery, whatever is awaited", "", 2},
    };
    for (const auto& [why, extra, level] : cases) {
        const auto record = Record(extra);
        ASSERT_TRUE(record) << why;
        EXPECT_EQ(record->GetActualLevel(), level) << why;
    }

    const auto top = Record(R"(, "level": 6)");
    // The next level is capped at 5, the last one that SetUp provides.
    EXPECT_EQ(top->GetNextActualLevel(), 5);
    EXPECT_TRUE(top->IsCrewUpgradedMaximally());
    EXPECT_TRUE(Record(R"(, "deathTime": 1e-6)")->IsServiceTimeOver());
    EXPECT_FALSE(Record(R"(, "deathTime": null)")->IsTemporary());
}

TEST_F(CrewRecords, WithoutARequiredKeyAreDropped)
{
    for (const char* faulty :
         {R"({"crewId": 2, "level": 1, "awaitedLevel": 1, "levelUpTime": 0})",
          R"({"crewId": 2, "level": 1, "awaitedLevel": 1, "levelUpTime": 0, "ownedDecorations": "x"})"}) {
        EXPECT_FALSE(CrewUpgrades::FromDictionary(Json::Parse(faulty).value(), crews)) << faulty;
    }
    // A missing ownedDecorations and one of the wrong type are treated alike: an error is logged
    // and no record is returned.
    EXPECT_EQ(log.Count("Error while parsing CrewUpgrades"), 2);
}

TEST_F(CrewRecords, HurryingCostsTheGoldOfItsBand)
{
    const auto record = Record("");
    const struct {
        float minutes;
        int gold;
    } cases[] = {{30, 5}, {0.05f, 1}, {100, 13}, {240, 30}, {300, 21}, {2000, 139}};
    for (const auto& [minutes, gold] : cases)
        EXPECT_EQ(record->GetQuickDeliveryPrice(minutes), gold) << minutes << " minutes";
    // Without a delivery the price is 0, not the minimum of 1 that even 0.05 minutes cost.
    EXPECT_EQ(record->GetQuickDeliveryPrice(), Price(0, PriceCurrency::Gold)) << "no delivery runs";
}

TEST(CrewDetectors, TellWhetherTheLatestReadingChangedAnything)
{
    CrewsManager::State state;
    EXPECT_FALSE(state.IsChanged());
    // Add collects the records of one reading and Apply closes it and compares it with the reading
    // before. Actualize accepts the present state as seen, while Set reports a change without an
    // Apply.
    state.Add(1, 2, 3, 4);
    state.Apply();
    EXPECT_TRUE(state.IsChanged());
    state.Add(1, 2, 3, 4);
    state.Apply();
    EXPECT_FALSE(state.IsChanged()) << "the same records again";
    state.Add(1, 2, 4, 4);
    state.Apply();
    EXPECT_TRUE(state.IsChanged());
    state.Actualize();
    EXPECT_FALSE(state.IsChanged());
    state.Set(7);
    EXPECT_TRUE(state.IsChanged());
}

TEST(CrewData, TravelsAsBigEndianIntegers)
{
    std::vector<std::uint8_t> bytes;
    CrewData::Write(CrewData(3, 2), true, bytes);
    // The long form is a leading 1 followed by the two values, four bytes each with the highest
    // byte first.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 2}));
    CrewData::Write(CrewData(3, 2), false, bytes);
    // Write appends to the buffer: 12 bytes from before plus 8 for the short form.
    EXPECT_EQ(bytes.size(), 20u);

    std::size_t offset = 0;
    EXPECT_EQ(CrewData::Read(bytes, offset), CrewData(3, 2));
    EXPECT_EQ(CrewData::Read(bytes, offset), std::nullopt);
    // A short form yields no value, yet the offset still moves past its 8 bytes, so whatever
    // follows would be read from the right place.
    EXPECT_EQ(offset, bytes.size());
    EXPECT_THROW(CrewData::Read(bytes, offset), std::out_of_range);
}
