/*
 * Checks how gains from modules, decals, patterns and a crew combine into a unit's parameters. The
 * fixture fills a base damage of 100 and a base magazine of 30 into a calculator; the tests lay
 * gains over that base and read what Calculate() returns. Gains stay in the calculator between
 * calls, so the order of the Fill calls within a test matters. The last test needs only the table
 * helpers.
 */
#include "engine/value/Json.h"
#include "game/core/json/JsonPrefs.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/BodykitInEditor.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/upgrades/TankModuleInfos.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/units/parameters/UnitParameterCalculatorSoldier.h"

#include <gmock/gmock.h>

namespace {

using enum UnitParameter;

/// Its catalogues have one item, with any id but 0.
struct OneItemCalculator : UnitParameterCalculatorSoldier {
    std::shared_ptr<const Bodykit> GetPatternById(int id) const override { return id ? item : nullptr; }
    std::shared_ptr<const Bodykit> GetDecalById(int id) const override { return id ? item : nullptr; }

    // Both lookups hand out this one object, so the gains that the fixture sets on it count for a
    // pattern and a decal alike.
    std::shared_ptr<Bodykit> item = std::make_shared<Decal>(*SceneObject::Create("1_Item")->Add<DecalInEditor>());
};

struct UnitParameterCalculatorTest : testing::Test {
    UnitParameterCalculatorTest()
    {
        unit.LoadFromDictionary(*Json::Parse(R"({"id": 1, "price": {"currency": "gold", "value": 1}, "baseDamage": 100,
            "baseMagazine": 30, "cannonUpgrades": [{"primaryGain": 5}, {"primaryGain": 12}]})"));
        // Static state that outlives a test, so the fixture sets it anew each time.
        TankModules::cannon =
            std::make_shared<TankModuleInfos::Module>(TankModuleInfos::Module{ModuleType::Cannon, Damage});
        calculator.item->damageGain = 0.1f;
        calculator.item->magazineGain = 5;
        calculator.NewCalculation().FillBaseParameters(unit);
    }

    VehicleInfo unit;
    OneItemCalculator calculator;
};

} // namespace

TEST_F(UnitParameterCalculatorTest, GainsAreSharesOfTheBaseButAWeaponsMagazineIsRounds)
{
    // The last cannon upgrade gives 12 and the decal 0.1 of the base: 100 + 12 + 10 = 122. The
    // decal's 5 rounds are added as they are: 30 + 5 = 35.
    const UnitParameters armed =
        calculator.FillModuleGains(unit, *VehicleUpgrades::GetFullModuleUpgrades(unit)).FillDecalGains(1).Calculate();
    EXPECT_FLOAT_EQ(armed.At(Damage), 122);
    EXPECT_FLOAT_EQ(armed.At(Magazine), 35);
    EXPECT_FLOAT_EQ(calculator.FillPatternGains(1).Calculate().At(Damage), 132);
    // Id 0 finds no decal, which takes the earlier decal's 10 away; the modules and the pattern
    // stay: 100 + 12 + 10.
    EXPECT_FLOAT_EQ(calculator.FillDecalGains(0).Calculate().At(Damage), 122);
    EXPECT_FLOAT_EQ(calculator.NewCalculation().Calculate().At(Damage), 100) << "the base outlasts a reset";
}

TEST_F(UnitParameterCalculatorTest, APreviewedLevelReplacesTheInstalledOne)
{
    const VehicleUpgrades record(1, 0, VehicleUpgrades::Levels{{ModuleType::Cannon, 1}});
    EXPECT_FLOAT_EQ(calculator.FillModuleGains(unit, record).Calculate().At(Damage), 105);
    // Level 2 counts 12 in place of level 1's 5, hence 112 and not 117. The unit lists two
    // upgrades, so level 3 throws.
    EXPECT_FLOAT_EQ(calculator.FillModuleGain(unit, record, ModuleType::Cannon, 2).Calculate().At(Damage), 112);
    EXPECT_THROW(calculator.FillModuleGain(unit, record, ModuleType::Cannon, 3), std::out_of_range);
}

TEST_F(UnitParameterCalculatorTest, ACrewMultipliesTheBaseAloneAndOnlyAtALevel)
{
    const CrewInfo crew(JsonPrefs(*Json::Parse(R"({"id": 1, "position": 1, "baseDamageGain": 1.5,
        "gains": [{"level": 1, "armorGain": 0, "damageGain": 0, "speedGain": 0, "rofGain": 0,
                   "consumableEffectParametersGain": 0, "consumableItemParametersGain": 0}],
        "upgradesPrices": [{"level": 1, "price": {"currency": "silver", "value": 1}}]})")));
    const VehicleUpgrades record(1, 0, VehicleUpgrades::Levels{{ModuleType::Cannon, 1}});
    calculator.FillModuleGains(unit, record).FillDecalGains(1);

    const struct {
        const char* why;
        const CrewInfo* crew;
        std::optional<int> level;
        float damage;
    } cases[] = {
        {"the weapon's share is of the plain base", &crew, 1, 150 + 5 + 10},
        {"no level", &crew, {}, 115},
        {"level 0", &crew, 0, 115},
        {"no crew", nullptr, 1, 115},
    };
    for (const auto& [why, hired, level, damage] : cases) {
        // The cases share one calculator, so the last three also show that a call without a crew
        // or a level drops the crew filled before.
        const UnitParameters result = calculator.FillCrewGains(hired, level).Calculate();
        EXPECT_FLOAT_EQ(result.At(Damage), damage) << why;
        EXPECT_FLOAT_EQ(result.At(Magazine), 35) << why << ": a crew that leaves a parameter alone multiplies it by 1";
    }
}

TEST_F(UnitParameterCalculatorTest, ResultsAreWrittenInKeyOrderAndComparedWithinAMillionth)
{
    using UnitParameterCalculatorEx::ExEquals;
    EXPECT_EQ(UnitParameterCalculatorEx::ExToString({{Damage, 12.5f}, {Armor, 100}}, ' '),
              "Armor: 100.0000; Damage: 12.5000;");

    const UnitParameters table{{Armor, 100}, {Damage, 12.5f}};
    // The tolerance is relative: 0.00005 on 100 is half a millionth, the 0.001 below ten
    // millionths.
    EXPECT_TRUE(ExEquals(table, {{Damage, 12.5f}, {Armor, 100.00005f}}));
    EXPECT_FALSE(ExEquals(table, {{Armor, 100.001f}, {Damage, 12.5f}}));
    // Tables of different sizes are unequal, but at equal sizes a key that one of them lacks
    // throws.
    EXPECT_FALSE(ExEquals(table, {{Armor, 100}}));
    EXPECT_THROW(ExEquals(table, {{Armor, 100}, {Speed, 12.5f}}), std::out_of_range);
}
