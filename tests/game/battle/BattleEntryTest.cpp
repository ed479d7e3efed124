/*
 * Checks what passes between the hangar and a battle: the player's shared properties, the unit he
 * leaves with and kills still waiting to be counted. The tests stand on a fixture with units in a
 * room and a second client, through whose eyes the shared properties are read.
 */
#include "engine/inject/Contexts.h"
#include "game/battle/GameManager.h"
#include "game/battle/PlayerStat.h"
#include "game/battle_ui/top_panel/ScoreCounter.h"
#include "game/matchmaking/rooms/RoomInfoManager.h"
#include "game/shop/units/UserVehicle.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/units/UnitsInRoom.h"
#include "game/units/parameters/UnitParameterCalculatorSoldier.h"

namespace {

using BattleEntry = UnitsInRoom;

TEST_F(BattleEntry, TheHangarLeavesNoneOfTheLastBattlesValuesOnThePlayer)
{
    const auto own = CreateOwn();
    own->ApplyEffect(
        {0, EffectDataParameterType::MaxArmor, ModifierType::Product, 1.5f, 60, 0, BonusType::Attack, IEIcon::None});
    RunFrames(2);
    // Read from the other client's copy of the room, so a value cleared only locally would still
    // be found. The frames run before each reading let the change travel.
    const auto seen = [this](const char* key) {
        return other->Room().FindPlayer(Realtime::LocalPlayer()->Actor())->Get(key);
    };
    ASSERT_EQ(seen("mar"), WireValue(150)) << "what the next battle must not inherit";

    GameManager::SetPropertiesNUll();
    RunFrames(2);
    for (const char* key : {"hl", "at", "ra", "sp", "rf", "ir", "sc", "dt", "kl", "mar"})
        EXPECT_TRUE(seen(key).IsNull()) << key;
}

TEST_F(BattleEntry, TheHangarLeavesForBattleOnlyWithAUnitThatIsSetUp)
{
    // Made, but never set up with its record.
    const UserVehicle bare(std::make_shared<VehicleInfo>(), nullptr, nullptr);
    EXPECT_THROW(GameManager::SetMainVehicle(bare, false), std::logic_error) << "a scene without its manager";

    // With a manager in the scene the call gets past the first refusal, and now fails because of
    // the unit itself.
    Contexts::Project().Bind<RoomInfoManager>();
    Contexts::Project().Bind<UnitParameterCalculatorSoldier, UnitParameterCalculator>();
    SceneObject::Create("Manager")->Add<GameManager>();
    RunFrames();
    EXPECT_THROW(GameManager::SetMainVehicle(bare, false), std::invalid_argument);
}

TEST_F(BattleEntry, AKillThatTheEndOvertakesIsNotCreditedInTheNextBattle)
{
    const auto own = CreateOwn();
    const auto kills = [&] {
        // A kill is credited some time after KillInto, so the count is read only when that delay
        // is over.
        RunSeconds(1.6f);
        return own->Statistics()->kills;
    };
    const Ref<SceneObject> ended = SceneObject::Create("Top");
    ended->Add<ScoreCounter>();
    RunFrames();
    ScoreCounter::KillInto(own, 1);
    // The counter goes while its kill is still pending, as when a battle ends.
    ended->Destroy();
    RunFrames();

    SceneObject::Create("Top")->Add<ScoreCounter>();
    EXPECT_EQ(kills(), 0);
    ScoreCounter::KillInto(own, 1);
    // Shows that the new counter does credit kills, and that the lost one does not turn up late:
    // that would make 2.
    EXPECT_EQ(kills(), 1);
}

} // namespace
