/*
 * Checks the deployable turret in a running room: when it fires, whom it aims at, who may hurt it,
 * who sees its timer and where it lands. The fixture registers the turret's data and a dispatcher
 * for hits, then the tests place units around the origin, put a turret there and let game time
 * pass. Results are read from the ShellHit events that TowerHits collects, or from the turret's
 * armor. Most waits are measured against the 2 s of activation and the 10 s of life set in the
 * fixture.
 */
#include "UnitsInRoom.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/value/Json.h"
#include "engine/widgets/Label.h"
#include "game/startup/GameData.h"
#include "game/startup/hub/OptionsValues.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/devices/Turret.h"
#include "game/units/devices/TurretTower.h"
#include "game/units/weapons/ShellHitDispatcher.h"
#include "game/units/weapons/ShellType.h"
#include "support/Solids.h"

/// A unit that can be aimed at: it has a body.
class BodiedUnit : public DummyUnit {
public:
    Ref<Collider> BodyCollider() const override { return Object().Find("Body")->Get<Collider>(); }
};

REGISTER_COMPONENT(BodiedUnit);

namespace {

// The key of the turret's entry in consumableInfos. It equals the "id" in the JSON below and is
// sent as the second creation value after the owner's id.
constexpr int TURRET = 6;
constexpr const char* TEMPLATE = "Lumbrook/Turret";

/// Shots of turrets that leave this client, by victim.
struct TowerHits : Tracked {
    TowerHits() { Dispatcher::Subscribe(EventId::ShellHit, BIND(Note)); }
    // In a ShellHit, int1 is the victim, int2 the damage and int4 the shell type. Other shells are
    // skipped, so bullets do not blur the turret's count.
    void Note(const EventInfo_IIIIV& hit)
    {
        if (ShellType(hit.int4) != ShellType::Turret)
            return;
        damages.push_back(hit.int2);
        victims.push_back(hit.int1);
    }

    std::vector<int> damages;
    std::vector<int> victims;
};

class Turrets : public UnitsInRoom {
protected:
    // The numbers here drive the expectations below: RoF 120 a minute is two shots a second,
    // activation takes 2 s, life is 10 s, armor is 50 and a shot does about 10.
    Turrets()
    {
        OptionsValues::consumableInfos.Set(TURRET, std::make_shared<ConsumableInfo>(*Json::Parse(R"({
            "id": 6, "position": 5, "name": "Turret", "availabilityLevel": 1, "isHidden": false, "isVip": false,
            "price": {"currency": "Silver", "value": 2400}, "countToBuy": 3, "maxInBattle": 2, "firstDelay": 10,
            "reloadTime": 45, "duration": 10, "icon": "consumable_turret", "target": "None", "prefabName": "Turret",
            "item": {"enabled": true, "activationTime": 2},
            "effects": [{"parameter": "Armor", "modifier": "Fixed", "value": 50},
                        {"parameter": "RoF", "modifier": "Fixed", "value": 120},
                        {"parameter": "Attack", "modifier": "Fixed", "value": 10}]})")));
        SceneObject::Create("Hits")->Add<ShellHitDispatcher>();
        me = CreateOwn();
    }
    // consumableInfos is static and would outlive the test, so the entry is taken out again.
    ~Turrets() override { OptionsValues::consumableInfos.Remove(TURRET); }

    Ref<DummyUnit> Enemy(Vector3 at) { return Standing(900, 1, at); }

    // The id goes into the record before creation, because a unit made for the room is known by
    // the id in its record.
    Ref<DummyUnit> Standing(int playerId, int teamId, Vector3 at)
    {
        const auto record = Record(teamId);
        record->playerId = playerId;
        const auto unit = NetworkedObject::CreateForRoom("Units/Target", at, NO_ROTATION, {record})->Get<DummyUnit>();
        unit->Object().SetPosition(at);
        return unit;
    }

    // This client creates the turret whoever the owner is: ownerId is just data, so it can name a
    // bot or an enemy.
    Ref<Turret> Put(int ownerId)
    {
        return NetworkedObject::Create(TEMPLATE, {}, NO_ROTATION, {ownerId, TURRET})->Get<Turret>();
    }

    Ref<DummyUnit> me;
};

TEST_F(Turrets, FiresTwiceASecondOnceItHasAppearedAndIsGoneAfterItsDuration)
{
    Enemy({0, 0, 12});
    TowerHits hits;
    const CapturedLog log;
    const Ref<Turret> turret = Put(me->PlayerId());
    EXPECT_TRUE(log.Has("Cant put turret!")) << "no ground under it here";
    EXPECT_EQ(BattleController::allTurrets.GetOr(turret->ID()), turret);
    EXPECT_EQ(turret->Armor(), 50);

    // 1.9 s is just short of the 2 s activation, and the next 0.3 s carries the turret past it.
    // Hits from that short overlap are cleared, so the following 4 s at two shots a second should
    // give 8.
    RunSeconds(1.9f);
    EXPECT_TRUE(hits.damages.empty()) << "it is still appearing";
    RunSeconds(0.3f);
    hits.damages.clear();
    RunSeconds(4);
    EXPECT_NEAR(static_cast<double>(hits.damages.size()), 8, 1) << "hits leave in batches, so one may fall either side";
    for (const int damage : hits.damages)
        EXPECT_TRUE(damage >= 9 && damage <= 11) << damage << " is 10 give or take its spread";

    // 1.9 + 0.3 + 4 + 4 = 10.2 s, just past the duration of 10.
    RunSeconds(4);
    EXPECT_FALSE(turret) << "ten seconds after it was put down";
    EXPECT_TRUE(BattleController::allTurrets.empty());
}

TEST_F(Turrets, OnlyTheOwnersCopyReportsTheTowersHits)
{
    Enemy({0, 0, 12});
    TowerHits hits;
    // Owner 1234 is no unit in this room, and the object belongs to the other player. The 4 s wait
    // outlasts activation, so silence cannot come from a turret still appearing.
    const int viewId = other.Create(TEMPLATE, false, {1234, TURRET});
    RunFrames(2);
    ASSERT_TRUE(BattleController::allTurrets.GetOr(viewId));
    RunSeconds(4);
    EXPECT_TRUE(hits.damages.empty()) << "the other player's copy aims and fires, and reports nothing";
}

TEST_F(Turrets, TheOwnersCopyKeepsTheMastersTargetUntilItSeesItWithinReach)
{
    const auto enemy = Enemy({0, 0, 300});
    const Ref<Turret> turret = Put(me->PlayerId());
    // The turret has to finish appearing before the role moves. The waits in this test add up to
    // about 8.2 s, under its 10 s of life, so a silent turret at the end is still standing.
    RunSeconds(2.2f);
    ASSERT_TRUE(Realtime::HandMasterTo(other->LocalPlayer()->Actor()));
    RunFrames(2);
    HitsHeard master(other);

    // The master saw the enemy come up before this client did.
    other.Call(turret->NetworkView()->ViewId(), SendTo::All, TurretTower::RPC_SET_TARGET, {900});
    RunSeconds(1);
    EXPECT_TRUE(master.hits.empty()) << "out of its reach here";
    enemy->Object().SetPosition({0, 0, 12});
    RunSeconds(2);
    EXPECT_FALSE(master.hits.empty());

    // Death is no matter of where one stands: the master drops the target too, and this copy waits for his next choice.
    enemy->SetArmor(0);
    RunSeconds(1);
    enemy->SetArmor(enemy->MaxArmor());
    master.hits.clear();
    RunSeconds(2);
    EXPECT_TRUE(master.hits.empty()) << "back on its feet, but not chosen again";
}

TEST_F(Turrets, AnEnemyShootsItDownAndNoFriendlyBulletHurtsIt)
{
    const auto enemy = Enemy({0, 0, 30});
    const Ref<Turret> turret = Put(me->PlayerId());
    const int id = turret->ID();
    // The cases share one turret and run in order: 50 stays 50 twice, then 50 - 20 = 30, then 30 -
    // 29 = 1. The kill after the loop relies on that last point of armor.
    const struct {
        const char* why;
        int attacker;
        ShellType shell;
        int damage;
        int armorAfter;
    } cases[] = {
        {"the owner's own bullet", me->PlayerId(), ShellType::Usual, 20, 50},
        {"a bullet of nobody in the battle", 555, ShellType::Usual, 20, 50},
        {"an enemy's bullet", 900, ShellType::Usual, 20, 30},
        {"the owner's own grenade", me->PlayerId(), ShellType::Grenade, 29, 1},
    };
    for (const auto& [why, attacker, shell, damage, armorAfter] : cases) {
        Dispatcher::Send(EventId::ShellHit, EventInfo_IIIIV(id, damage, attacker, EnumNumber(shell), {}));
        RunFrames(2);
        EXPECT_EQ(turret->Armor(), armorAfter) << why;
    }

    EventCount killed(EventId::TurretKilled);
    Dispatcher::Send(EventId::ShellHit, EventInfo_IIIIV(id, 1, 900, EnumNumber(ShellType::Usual), {}));
    RunFrames(2);
    EXPECT_FALSE(turret) << "a hit that leaves 0 destroys it";
    EXPECT_EQ(killed.count, 1);
}

TEST_F(Turrets, ARemovedBotsTurretStillSparesHisTeamAndFightsItsEnemies)
{
    UseTeamMode();
    const auto bot = Standing(700, 0, {0, 0, -30});
    Standing(701, 0, {0, 0, 6});
    Enemy({0, 0, 12});
    TowerHits hits;
    const Ref<Turret> turret = Put(bot->PlayerId());
    // The owner goes before the turret has fired, so friend and foe must be told apart by what the
    // turret kept of him.
    bot->Object().DestroyNow();
    RunSeconds(4);

    // Without this check an empty list would pass the next one, as 0 equals 0.
    ASSERT_FALSE(hits.victims.empty());
    EXPECT_EQ(std::ranges::count(hits.victims, 900), std::ssize(hits.victims))
        << "the team mate nearer to it is spared";
    Dispatcher::Send(EventId::ShellHit, EventInfo_IIIIV(turret->ID(), 20, 701, EnumNumber(ShellType::Usual), {}));
    RunFrames(2);
    EXPECT_EQ(turret->Armor(), 50) << "a team mate's bullet";
    Dispatcher::Send(EventId::ShellHit, EventInfo_IIIIV(turret->ID(), 20, 900, EnumNumber(ShellType::Usual), {}));
    RunFrames(2);
    EXPECT_EQ(turret->Armor(), 30) << "an enemy's bullet";
}

TEST_F(Turrets, ABotWhoComesInWithARemovedOwnersIdIsJudgedByHisOwnSide)
{
    // The deathmatch row must stay first, since UseTeamMode is not undone between rows. There the
    // newcomer shares team 0 with the owner and is still shot at.
    const struct {
        const char* why;
        bool teams;
        int newcomersTeam;
        bool spared;
    } cases[] = {
        {"deathmatch: a stranger, whatever his id", false, 0, false},
        {"teams: of the other side", true, 1, false},
        {"teams: of the owner's side", true, 0, true},
    };
    int botId = 700;
    // In each round the owner dies, his id is freed, and a newcomer takes the same id. A fresh id
    // per round keeps the rounds apart.
    for (const auto& [why, teams, newcomersTeam, spared] : cases) {
        if (teams)
            UseTeamMode();
        BattleController::Instance()->SetBattleMode(GameData::Mode());
        const auto bot = Standing(++botId, 0, {0, 0, -30});
        const Ref<Turret> turret = Put(botId);
        bot->Object().DestroyNow();
        BattleController::allVehicles.Remove(botId); // as the registry does when he has left the room
        RunFrames(1);
        const auto newcomer = Standing(botId, newcomersTeam, {0, 0, 12});
        ASSERT_EQ(BattleController::FindVehicle(botId), newcomer) << why;
        TowerHits hits;
        RunSeconds(4);

        EXPECT_FALSE(turret->IsOwner(*newcomer)) << why;
        EXPECT_EQ(turret->IsFriendOfOwner(*newcomer), spared) << why << ", as a mine judges him";
        EXPECT_EQ(hits.victims.empty(), spared) << why;
        turret->Object().DestroyNow();
        newcomer->Object().DestroyNow();
        RunFrames(1);
    }
}

TEST_F(Turrets, ShowsItsSecondsOnlyToFriends)
{
    const Ref<Turret> own = Put(me->PlayerId());
    const Ref<Label> ownTime = own->Object().Find("Indicator/Time")->Get<Label>();
    EXPECT_TRUE(ownTime->Object().IsActiveInScene());
    RunSeconds(1.2f);
    // About 10 - 1.2 = 8.8 s are left, and the label shows the whole part, 8, not 9.
    EXPECT_EQ(ownTime->Text(), "8");

    Enemy({0, 0, 30});
    const int viewId = other.Create(TEMPLATE, false, {900, TURRET});
    RunFrames(2);
    const Ref<NetworkedObject> theirs = NetworkedObject::Find(viewId);
    ASSERT_TRUE(theirs);
    EXPECT_FALSE(theirs->Object().Find("Indicator/Time")->IsActiveInScene());
}

TEST_F(Turrets, IsPutOnTheGroundUnderItsOwnerOnlyIfThereIsGroundWithinReach)
{
    Floor()->Object().SetLayer(Layers::Find("Terrain"));
    // The middle of the body is 0.9 m above the unit's position, hence 3.9 and 5.9 m over a floor
    // at height 0. In the second case the turret keeps its own x and z of 5 and drops from height
    // 1 to 0.
    const struct {
        const char* why;
        float ownerHeight;
        Vector3 put;
    } cases[] = {
        {"ground 3.9 m below the middle of his body", 3, {0, 0, 12}},
        {"ground 5.9 m below: it stays where it was made, on the ground below that", 5, {5, 0, 5}},
    };
    for (const auto& [why, ownerHeight, put] : cases) {
        const auto owner = Enemy({0, ownerHeight, 12});
        const auto turret =
            NetworkedObject::Create(TEMPLATE, {5, 1, 5}, NO_ROTATION, {owner->PlayerId(), TURRET})->Get<Turret>();
        EXPECT_LT(glm::distance(turret->Object().Position(), put), 0.01f) << why;
        // Both rows use owner id 900, so turret and owner are removed, and a frame passes, before
        // the next pair is made.
        turret->Object().DestroyNow();
        owner->Object().DestroyNow();
        RunFrames(1);
    }
}

} // namespace
