/*
 * Tests weapons from the trigger to the hit: bursts, the turning and aiming of a turret, pooled
 * shells, and damage that is gathered before it is sent. Gunner feeds chosen controls to the unit
 * and Gun writes down the bursts they cause, so that input and result can be compared step by
 * step. Damage enters ShellHitDispatcher through a static call and leaves as ShellHit events after
 * some game time with a dispatcher on the scene; HitLog listens to those events.
 */
#include "UnitsInRoom.h"

#include "engine/content/Fields.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/media/pools/PoolManager.h"
#include "game/units/weapons/ShellHitDispatcher.h"
#include "game/units/weapons/ShootingController.h"
#include "game/units/weapons/shells/Shell.h"
#include "game/units/weapons/turret/AimingStates.h"
#include "game/units/weapons/turret/WeaponController.h"

namespace {

using Weapons = UnitsInRoom;

// Keeps the damages in the order in which they arrive. On a landmine's hit it gathers another hit
// from inside the handler, which tests that the dispatcher can take one while it is sending the
// others.
struct HitLog : Tracked {
    HitLog() { Dispatcher::Subscribe(EventId::ShellHit, BIND(Note)); }
    void Note(const EventInfo_IIIIV& hit)
    {
        damages.push_back(hit.int2);
        if (ShellType(hit.int4) == ShellType::Landmine)
            ShellHitDispatcher::AccumulateDamage(hit.int1, 901, 5, {}, ShellType::Grenade);
    }

    std::vector<int> damages;
};

Ref<SceneObject> AddHitDispatcher()
{
    const Ref<SceneObject> object = SceneObject::Create("Hits");
    object->Add<ShellHitDispatcher>();
    return object;
}

// The bot has 100 armour: 20 leaves 80, so 120 is cut to 80 and the next 10 to 0. No unit 555 was
// created, and the hit of 7 on the stranger is not raised here, so neither is in the list.
// GivenDamage is 80 + 7, since the grenade's 20 has its own counter; the landmine's counter stays
// 0 because that hit was the bot's, not the player's.
TEST_F(Weapons, HitsLeaveTogetherCappedAtTheArmourAndOnlyThePlayersAreCounted)
{
    const int me = CreateOwn()->PlayerId();
    const Ref<DummyUnit> bot = CreateBot(900);
    const int stranger = CreateCopy()->PlayerId();
    BattleStatisticsManager::ResetBattleStats();
    HitLog takenHere;
    AddHitDispatcher();

    ShellHitDispatcher::AccumulateDamage(900, me, 20, {}, ShellType::Grenade);
    ShellHitDispatcher::AccumulateDamage(900, me, 120, {}, ShellType::Usual);
    ShellHitDispatcher::AccumulateDamage(900, me, 10, {}, ShellType::Melee);
    ShellHitDispatcher::AccumulateDamage(555, me, 10, {}, ShellType::Usual);
    ShellHitDispatcher::AccumulateDamage(stranger, me, 7, {}, ShellType::Usual);
    ShellHitDispatcher::AccumulateDamage(me, 900, 30, {}, ShellType::Landmine);
    RunSeconds(0.25f);
    EXPECT_EQ(bot->Armor(), 100);

    RunSeconds(0.5f);
    EXPECT_EQ(takenHere.damages, (std::vector{20, 80, 0, 30, 5})) << "the last was added during the sending";
    auto& counters = BattleStatisticsManager::BattleStats();
    EXPECT_EQ(counters["Hits"], 3);
    EXPECT_EQ(counters["GivenDamage"], 87);
    EXPECT_EQ(counters["GivenDamageGrenade"], 20);
    EXPECT_EQ(counters["GivenDamageLandmine"], 0);
}

TEST_F(Weapons, PendingHitsEndWithTheirBattleButNotWithASpareDispatcher)
{
    const Ref<DummyUnit> own = CreateOwn();
    const CapturedLog log;
    const Ref<SceneObject> first = AddHitDispatcher();
    ShellHitDispatcher::AccumulateDamage(own->PlayerId(), 900, 10, {}, ShellType::Usual);
    EXPECT_TRUE(AddHitDispatcher());
    RunSeconds(0.4f);
    EXPECT_TRUE(log.Has("There is more than one ShellHitDispatcher on scene."));
    EXPECT_EQ(own->Armor(), 90);

    // This hit is still waiting when its dispatcher is destroyed, and the new one must not find
    // it: the armour stays at 90 instead of falling to 80.
    ShellHitDispatcher::AccumulateDamage(own->PlayerId(), 900, 10, {}, ShellType::Usual);
    first->DestroyNow();
    AddHitDispatcher();
    RunSeconds(0.4f);
    EXPECT_EQ(own->Armor(), 90);
}

/// A unit with a turret, whose controls are fields.
struct Gunner : PlainUnit {
    bool FirePrimaryBtn() const override { return fire; }
    bool PunchBtn() const override { return punch; }
    float TurretAxisControl() const override { return axis; }
    Ref<SceneObject> Turret() const override { return &Object(); }
    void UpdateUnit() override {}

    bool fire = false;
    bool punch = false;
    float axis = 0;
};

struct Gun : WeaponController {
    using WeaponController::WeaponController;
    void FireStart() override { bursts += '('; }
    void FireStop() override { bursts += ')'; }

    std::string bursts;
};

REGISTER_COMPONENT(Gunner);

Ref<Gunner> CreateGunner(const std::shared_ptr<TankData>& record)
{
    return NetworkedObject::Create("Units/Gunner", {}, NO_ROTATION, {record})->Get<Gunner>();
}

TEST_F(Weapons, TriggerStartsAndEndsABurstOnceForEachEdge)
{
    const Ref<Gunner> unit = CreateGunner(Record());
    Gun gun(*unit, nullptr);
    unit->turretController = &gun;
    const EventCount starts(EventId::SelfStartBurstFire);
    const EventCount punches(EventId::OnPunchActivated);

    using enum ShootingStates;
    // The steps build on each other, as a burst left open by one is kept or closed by the next.
    // Each lasts three frames, so a held trigger must give one "(" and not three, while a punch
    // counts in every frame, but in the manual state only.
    const struct {
        const char* why;
        ShootingStates state;
        bool fire, aimed, punch;
        const char* bursts;
        int punches;
    } steps[] = {
        {"a target alone is no manual trigger", manual, false, true, false, "", 0},
        {"held", manual, true, false, false, "(", 0},
        {"let go, and a punch in every frame", manual, false, false, true, ")", 3},
        {"a target", automatic, false, true, true, "(", 0},
        {"the button holds it when the target leaves", automatic, true, false, false, "", 0},
        {"it outlasts its state", noShoot, false, false, true, "", 0},
        {"which remembers it", automatic, false, false, false, ")", 0},
        {"never", noShoot, true, true, false, "", 0},
    };
    for (const auto& step : steps) {
        const int punchesBefore = punches.count;
        unit->GetShootingController()->ShootingStateMachine().SetState(step.state);
        unit->fire = step.fire;
        unit->punch = step.punch;
        unit->SetTargetAimed(step.aimed);
        RunFrames(3);
        EXPECT_EQ(std::exchange(gun.bursts, ""), step.bursts) << step.why;
        EXPECT_EQ(punches.count - punchesBefore, step.punches) << step.why;
    }
    EXPECT_EQ(starts.count, 2);

    // The stop comes when the unit's own id is in first place, even though the last step left no
    // burst open; in second place it changes nothing.
    Dispatcher::Send(EventId::TankKilled, EventInfo_II(900, unit->PlayerId()));
    EXPECT_EQ(gun.bursts, "");
    Dispatcher::Send(EventId::TankKilled, EventInfo_II(unit->PlayerId(), 900));
    EXPECT_EQ(gun.bursts, ")");
}

TEST_F(Weapons, TurretTurnsByItsAxisAndCentresTheShortWay)
{
    const Ref<Gunner> unit = CreateGunner(Record());
    unit->turretRotationSpeedQualifier = 2;
    Gun gun(*unit, nullptr);
    const EventCount stops(EventId::StopTurretRotation);
    const auto turn = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            gun.TurretRotation();
        }
        // Makes the angle signed, so that 330 reads as -30.
        return DeltaAngle(0, unit->Object().LocalEulerAngles().y);
    };

    unit->axis = -3;
    EXPECT_NEAR(turn(30), -30, 0.01f);
    unit->axis = 0;
    gun.SetTurretCentering(true);
    // Centring turns one degree per frame: ten frames go from -30 to -20, and the last 20 degrees
    // fit into the next 30 frames, which must end at 0 without swinging past it.
    EXPECT_NEAR(turn(10), -20, 0.01f);
    EXPECT_NEAR(turn(30), 0, 0.001f);
    EXPECT_EQ(stops.count, 2) << "before the first step, and at the centre";
}

TEST_F(Weapons, TurretLocksOnUntilItsTargetIsOutOfSight)
{
    Gun gun(*CreateGunner(Record()), nullptr);
    const Ref<DummyUnit> target = CreateBot(900);
    target->Object().SetPosition({-3, 0, 4});
    BattleController::visibleEnemies[900] = {};

    gun.SetAutoAimingTarget(target);
    gun.Aiming().currentAimingState->AutoAim();
    // The target is 5 away and 3 to the left, a sideways share of -0.6; the expected axis is three
    // times that.
    EXPECT_NEAR(gun.Aiming().autoAimingAxisValue, -1.8f, 0.001f);

    // The target neither moves nor dies; its missing entry here is enough to end the lock at the
    // next AutoAim.
    BattleController::visibleEnemies = {};
    gun.Aiming().currentAimingState->AutoAim();
    EXPECT_FALSE(gun.IsFullAutoAimingState());
}

TEST_F(Weapons, ShellIsFoundUnderWhoeverFiredItLast)
{
    const Ref<DummyUnit> own = CreateOwn();
    const Ref<DummyUnit> bot = CreateBot(900);
    SceneObject::Create("Pools")->Add<PoolManager>();
    const EventCount shots(EventId::MyTankShots);
    const auto fire = [](const Ref<DummyUnit>& unit) {
        unit->shellTemplatePath = "Shells/Guided";
        const Ref<Shell> shell = Gun(*unit, nullptr).GetShell(unit->Object(), NO_ROTATION, 5);
        shell->Activate(*unit, 10, 0, 0, ShellType::Missile_SACLOS);
        return shell;
    };
    const auto firstOf = [](int ownerId) -> Ref<Shell> {
        return Shell::SelectFirstShellOrDefault<SACLOSMissile>(ownerId);
    };

    const Ref<Shell> first = fire(own);
    const Ref<Shell> second = fire(own);
    EXPECT_EQ(firstOf(own->PlayerId()), first);
    EXPECT_FALSE(Shell::SelectFirstShellOrDefault<IRCM>(own->PlayerId()));

    first->ReturnObject();
    // The pool hands the returned shell out again, so it must now be found under the bot and no
    // longer under the player, whose first missile becomes the second one he fired.
    EXPECT_EQ(fire(bot), first);
    EXPECT_EQ(firstOf(own->PlayerId()), second);
    EXPECT_EQ(firstOf(900), first);
    EXPECT_TRUE(first->IsLocal());
    EXPECT_EQ(first->ToString(), "Shell { shellName = Guided, shellType = Missile_SACLOS, ownerId = 900 }");
    EXPECT_EQ(shots.count, 2) << "a bot's shell is not the player's shot";
}

} // namespace
