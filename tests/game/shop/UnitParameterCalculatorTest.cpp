#include "engine/value/Json.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/BodykitInEditor.h"
#include "game/customisation/bodykits/Decal.h"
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

    std::shared_ptr<Bodykit> item = std::make_shared<Decal>(*SceneObject::Create("1_Item")->Add<DecalInEditor>());
};

struct UnitParameterCalculatorTest : testing::Test {
    UnitParameterCalculatorTest()
    {
        unit.LoadFromDictionary(*Json::Parse(R"({"id": 1, "price": {"currency": "gold", "value": 1}, "baseDamage": 100,
            "baseMagazine": 30, "cannonUpgrades": [{"primaryGain": 5}, {"primaryGain": 12}]})"));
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
    const UnitParameters armed =
        calculator.FillModuleGains(unit, *VehicleUpgrades::GetFullModuleUpgrades(unit)).FillDecalGains(1).Calculate();
    EXPECT_FLOAT_EQ(armed.At(Damage), 122);
    EXPECT_FLOAT_EQ(armed.At(Magazine), 35);
    EXPECT_FLOAT_EQ(calculator.FillPatternGains(1).Calculate().At(Damage), 132);
    EXPECT_FLOAT_EQ(calculator.FillDecalGains(0).Calculate().At(Damage), 122);
    EXPECT_FLOAT_EQ(calculator.NewCalculation().Calculate().At(Damage), 100) << "the base outlasts a reset";
}

TEST_F(UnitParameterCalculatorTest, APreviewedLevelReplacesTheInstalledOne)
{
    const VehicleUpgrades record(1, 0, VehicleUpgrades::Levels{{ModuleType::Cannon, 1}});
    EXPECT_FLOAT_EQ(calculator.FillModuleGains(unit, record).Calculate().At(Damage), 105);
    EXPECT_FLOAT_EQ(calculator.FillModuleGain(unit, record, ModuleType::Cannon, 2).Calculate().At(Damage), 112);
    EXPECT_THROW(calculator.FillModuleGain(unit, record, ModuleType::Cannon, 3), std::out_of_range);
}
