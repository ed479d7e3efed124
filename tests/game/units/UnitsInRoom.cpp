/*
 * Builds the small battle that the unit tests run in: services, game data, a stripped battle
 * controller and a room with two players. The constructor joins this client first and the other
 * peer second, which makes them actors 1 and 2 and this client the master. The Create methods then
 * make the player's own unit, bots that belong to the room, or a copy of a unit that the other
 * player owns.
 */
#include "UnitsInRoom.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/inject/Contexts.h"
#include "engine/scene/Scenes.h"
#include "game/battle/controller/BattleEffects.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/ui/localisation/Localizer.h"

REGISTER_COMPONENT(DummyUnit);

void DummyUnit::UpdateUnit()
{
    PlainUnit::UpdateUnit();
    UpdateInvulnerability();
}

// The values are victim, damage, attacker and shell type. A unit already dead ignores further
// hits, so one death is announced once.
void DummyUnit::OnVehicleTakesDamage(const EventInfo_U& damage)
{
    if (damage[0].As<int>() != PlayerId() || IsDead())
        return;
    SetArmor(Armor() - damage[1].As<int>());
    if (IsDead())
        AnnounceKill(damage[2].As<int>(), static_cast<ShellType>(damage[3].As<int>()));
}

/// The real registry, effects and players' properties, without the clock and the displays.
struct RegistryOnlyBattle : BattleController {
    // The registry outlives a single controller, so it is cleared before this battle's units enter
    // it.
    void OnWake() override
    {
        instance = this;
        ClearRegistry();
        FindLayers();
    }
    // The empty overrides below switch off what the base controller would do at these moments.
    void OnStart() override {}
    void OnUpdate() override {}
    void OnDestroy() override {}
    void OnRoomPropertiesUpdate(const Properties&) override {}

    void Adopt(const Ref<VehicleController>& own)
    {
        myVehicle = own;
        myPlayerId = own->PlayerId();
    }

    BattleEffects effectRouting;
};

REGISTER_COMPONENT(RegistryOnlyBattle);

UnitsInRoom::UnitsInRoom()
{
    Container& services = Contexts::Project();
    services.Bind<GameDataContainer>();
    services.Bind<MatchMaker>();
    SceneObject::Create("Localizer")->Add<Localizer>();
    Resources::Spawn("Common/GameData");
    Resources::Spawn("Common/Dispatcher");
    // A known profile id lets a test make a record with the same one. Record() does not set it.
    ProfileInfo::Instance()->profileId = 77;
    SceneObject::Create("Battle")->Add<RegistryOnlyBattle>();

    Realtime::Connect();
    RunFrames();
    Realtime::JoinOrCreateRoom("arena");
    RunFrames();
    other.InRoom();
}

// This body runs before the members are destroyed, so the objects go while the connection, the
// relay and the other peer still exist.
UnitsInRoom::~UnitsInRoom()
{
    for (const Ref<SceneObject>& root : Scenes::Roots())
        root->DestroyNow();
}

// Armor 100 makes losses easy to read. Rate 120 a minute means 0.5 s between shots, and an empty
// magazine of 2 takes 3 s to fill. The player id is left for the caller.
std::shared_ptr<TankData> UnitsInRoom::Record(int teamId)
{
    const auto record = std::make_shared<TankData>();
    record->teamId = teamId;
    record->armor = record->maxArmor = 100;
    record->attack = 101;
    record->speed = 30;
    record->rof = 120;
    record->magazine = 2;
    record->reloadTime = 3;
    record->shield = 20;
    record->takenDamageRatio = 1;
    return record;
}

void UnitsInRoom::UseTeamMode()
{
    ProfileInfo::Instance()->accomplishedTutorials[Tutorials::battleTutorial] = true;
    GameData::gameModes = {GameMode::Team};
    GameData::SetMode(GameMode::Team);
}

Ref<DummyUnit> UnitsInRoom::CreateOwn()
{
    const auto unit = NetworkedObject::Create(DUMMY, {}, NO_ROTATION, {Record()})->Get<DummyUnit>();
    // Adopt reads the unit's id, so the unit has to be created first.
    BattleController::Instance().As<RegistryOnlyBattle>()->Adopt(unit);
    return unit;
}

Ref<DummyUnit> UnitsInRoom::CreateBot(int botId, int teamId)
{
    const auto record = Record(teamId);
    record->playerId = botId;
    return NetworkedObject::CreateForRoom(DUMMY, {}, NO_ROTATION, {record})->Get<DummyUnit>();
}

std::vector<Ref<DummyUnit>> UnitsInRoom::CreateBotsWhoseRoleCameBack(int count)
{
    std::vector<Ref<DummyUnit>> bots;
    bots.reserve(count);
    for (int i = 0; i < count; ++i)
        bots.push_back(CreateBot(900 + i));
    // Frames pass after each change of master, so both clients have heard of it before the next
    // step.
    RunFrames(2);
    EXPECT_TRUE(Realtime::HandMasterTo(other->LocalPlayer()->Actor()));
    RunFrames(2);
    EXPECT_TRUE(other->HandMasterTo(Realtime::LocalPlayer()->Actor()));
    RunFrames(2);
    return bots;
}

Ref<DummyUnit> UnitsInRoom::CreateCopy(const std::shared_ptr<TankData>& record)
{
    // The other player creates the unit and two frames bring it here; what is returned is this
    // client's copy.
    const int viewId = other.Create(DUMMY, false, {record});
    RunFrames(2);
    return NetworkedObject::Find(viewId)->Object().Get<DummyUnit>();
}
