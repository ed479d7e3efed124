#include "game/battle/GameManager.h"
#include "game/units/UnitsInRoom.h"

namespace {

using BattleEntry = UnitsInRoom;

TEST_F(BattleEntry, TheHangarLeavesNoneOfTheLastBattlesValuesOnThePlayer)
{
    const auto own = CreateOwn();
    own->ApplyEffect(
        {0, EffectDataParameterType::MaxArmor, ModifierType::Product, 1.5f, 60, 0, BonusType::Attack, IEIcon::None});
    RunFrames(2);
    const auto seen = [this](const char* key) {
        return other->Room().FindPlayer(Realtime::LocalPlayer()->Actor())->Get(key);
    };
    ASSERT_EQ(seen("mar"), WireValue(150)) << "what the next battle must not inherit";

    GameManager::SetPropertiesNUll();
    RunFrames(2);
    for (const char* key : {"hl", "at", "ra", "sp", "rf", "ir", "sc", "dt", "kl", "mar"})
        EXPECT_TRUE(seen(key).IsNull()) << key;
}

} // namespace
