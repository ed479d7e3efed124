// GameManager: from the joined room to the player's unit.

#include "engine/realtime/NetworkedObject.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameManager.h"
#include "game/battle/connection/BattleConnectManager.h"
#include "game/battle/entry/SquadHandshake.h"
#include "game/battle/map/SpawnPoints.h"
#include "game/core/events/Dispatcher.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/media/pools/PoolManager.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/social/SocialSettings.h"
#include "game/social/clans/Clan.h"
#include "game/social/networks/ISocialService.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/units/core/TankData.h"
#include "game/units/core/VehicleController.h"

namespace {

// In seconds; how long the master may take to answer a request for a team.
constexpr float MAX_ENTER_ROOM_WAITING = 6;

/// The player's record, and a place for each other member of his squad: his actor number, or null while he is missing.
WireArray TeamRequestFor(const std::shared_ptr<TankData>& vehicleData)
{
    WireArray request{vehicleData};
    for (const PlayerHandle& player : Realtime::OtherPlayers()) {
        const std::optional<int> id = PhotonPlayerModel::IdOf(*player);
        if (id && SquadFacade::ContainsPlayer(*id))
            request.emplace_back(player->Actor());
    }
    // Missing members become nulls at the end: in a squad of three with only actor 7 present, the
    // request is the record, 7, null. The minimum of 1 keeps the record for a player without a
    // squad.
    request.resize(std::max<std::size_t>(SquadFacade::Players().size(), 1));
    return request;
}

} // namespace

// Runs the whole entry in order: record, team, battle server, unit. When a step returns false the
// player has already been disconnected with a cause, so nothing is left to do here.
Task<> GameManager::OwnFirstSpawnAsync(int teamIdParam)
try {
    const std::shared_ptr<TankData> vehicleData = co_await PrepareVehicleDataAsync();
    // The master sends its answer to this id, so it must be set before the team is requested.
    vehicleData->playerId = Realtime::LocalPlayer()->Actor();
    // Other clients read this key in `PropertyReplication` and pass it to `SyncExistance` of this
    // player's unit.
    Realtime::LocalPlayer()->Set({{"ex", true}});
    if (Realtime::IsMaster())
        co_await NextFrame();

    if (!co_await ProcessTeamAssignmentAsync(teamIdParam, vehicleData))
        co_return;
    if (co_await ProcessBattleServerRequestsAsync())
        SpawnVehicle(vehicleData);
} catch (const std::exception& failure) {
    Logger::Error(fmt::format("OwnFirstSpawnAsync failed: {}", failure.what()));
}

Task<std::shared_ptr<TankData>> GameManager::PrepareVehicleDataAsync() const
{
    // The exception surfaces at the `co_await` in `OwnFirstSpawnAsync`, where it is logged and the
    // entry ends.
    if (!chosenUnit.upgrades)
        throw std::logic_error("No unit was chosen in the hangar");

    const auto record = std::make_shared<TankData>(
        profile->PlayerName(), profile->Level(), profile->CountryCode(), profile->IsNewbie(),
        SocialSettings::Platform(), SocialSettings::GetSocialService()->Uid(), *chosenUnit.parameters, 1.f,
        *chosenUnit.upgrades, 0, profile->isHideMyFlag, profile->profileId, profile->IsPlayerVIP(),
        profile->Clan() ? profile->Clan()->name : "", 0, 0);
    // A crew reaches the battle through the parameters alone.
    record->SetCrewData(nullptr);

    // Offline the room is joined while the scene starts, and the unit must not come before the battle's first frame.
    co_await NextFrame();
    co_return record;
}

Task<bool> GameManager::ProcessTeamAssignmentAsync(int teamIdParam, std::shared_ptr<TankData> vehicleData)
{
    // Settles `matchedTeam` by the first case that fits: a deathmatch puts everyone on team 0, a
    // team given by the caller is taken as it is, and otherwise the master is asked.
    if (GameData::IsMode(GameMode::Deathmatch)) {
        matchedTeam = 0;
        if (!Realtime::IsMaster())
            co_await NextFrame();
        co_return true;
    }
    if (teamIdParam != NO_TEAM) {
        matchedTeam = teamIdParam;
        co_return true;
    }

    if (SquadFacade::InSquad()) {
        if (!co_await WaitSquadPlayersAsync())
            co_return false;
        // Only the captain asks the master. Another member goes on with `matchedTeam` as it
        // stands, and `SpawnVehicle` will use that value.
        if (!SquadFacade::IsCaptain())
            co_return true;
    }
    co_return co_await RequestTeamFromMaster(vehicleData);
}

Task<bool> GameManager::WaitSquadPlayersAsync()
{
    // Called twice on the way into battle, once before the team is requested and once after the
    // battle server has accepted.
    const bool isReady = co_await handshake->WaitSquadPlayers();
    if (!isReady)
        GiveUp(NO_RESPONSE_CAUSE);
    co_return isReady;
}

Task<bool> GameManager::RequestTeamFromMaster(std::shared_ptr<TankData> vehicleData)
{
    // Must come before the request is sent, or it could overwrite an answer that arrives at once,
    // as when this client is the master itself.
    matchedTeam = TEAM_REQUESTED;
    Dispatcher::Send(EventId::FirstRequestToMaster, EventInfo_U(TeamRequestFor(vehicleData)),
                     EventTargetType::ToMaster);

    const float deadline = Time::Now() + MAX_ENTER_ROOM_WAITING;
    // Ends with the answer that `OnTeamIdReceived` stores, or at the deadline.
    co_await Until([this, deadline] { return matchedTeam != TEAM_REQUESTED || Time::Now() >= deadline; });
    // Both failures are negative. After a timeout `TEAM_REQUESTED` is still there, which means no
    // response; `NO_TEAM` is an actual answer from the master that the room has no place.
    if (matchedTeam < 0)
        GiveUp(matchedTeam == NO_TEAM ? "NoPlaceInRoomForPlayer" : NO_RESPONSE_CAUSE);
    co_return matchedTeam >= 0;
}

void GameManager::OnFirstRequestToMaster(const BattleEvent& event) const
{
    // A client that is not the master stays silent.
    if (!Realtime::IsMaster())
        return;

    const WireArray& request = event.As<EventInfo_U>().objects;
    // A request that is empty or does not start with a record gives null here and gets no answer,
    // so its sender runs into the timeout.
    const auto requester = request.empty() ? nullptr : request.front().Or(std::shared_ptr<TankData>());
    if (!requester)
        return;

    std::vector<int> squadMembers;
    // Place 0 is the requester. A null place becomes `NO_ACTOR` and is kept, so the matchmaker
    // still learns the full size of the squad.
    for (std::size_t i = 1; i < request.size(); ++i)
        squadMembers.push_back(request[i].Or(RealtimePlayer::NO_ACTOR));
    Dispatcher::Send(EventId::TakeYourTeamId, EventInfo_I(matchMaker->GetTeamForNewPlayer(*requester, squadMembers)),
                     EventTargetType::ToSpecific, requester->playerId);
}

void GameManager::OnTeamIdReceived(const EventInfo_I& team)
{
    matchedTeam = team.int1;
}

void GameManager::GiveUp(const std::string& cause) const
{
    DisconnectFor(cause);
    BattleConnectManager::Instance()->ForcedDisconnect(cause, false);
}

Task<bool> GameManager::ProcessBattleServerRequestsAsync()
{
    // The tutorial is not reported to the battle server and starts no timer there.
    if (profile->IsBattleTutorial())
        co_return true;
    if (!co_await StartBattleReport(GameData::isBotsEnabled))
        co_return false;

    if (SquadFacade::InSquad()) {
        // The report took its own time for each member, so the squad gathers once more before
        // anyone spawns.
        if (!co_await WaitSquadPlayersAsync())
            co_return false;
        Logger::Info("Игроки готовы, вход в бой");
    }
    // Passes how long the player has been in the room, cut to whole seconds: 12.8 becomes 12.
    Http::Manager::BattleServer()->StartTimer(static_cast<int>(Realtime::NetworkTime() - myJoinRoomTime));
    co_return true;
}

Task<bool> GameManager::StartBattleReport(bool roomWasFulled)
{
    constexpr float POLL_SECONDS = 0.1f;
    // The callback holds a copy of this, and the loop below sees its answer only because copies
    // share one state.
    const TaskSource<bool> answer;
    const auto started = [this, answer](bool accepted) {
        battleOptionsReceived = accepted;
        // A refusal disconnects right here, so the callers only have to stop.
        if (!accepted)
            BattleConnectManager::Instance()->ForcedDisconnect("Start Battle Failed", false);
        else if (isRoomCreator)
            Realtime::Room().SetVisible(true);
        answer.Finish(accepted);
    };
    Http::Manager::BattleServer()->StartBattle(Realtime::Room(), chosenUnit.upgrades, chosenUnit.parameters,
                                               BattleController::battleInventory, isRoomCreator, roomWasFulled,
                                               {this, started});
    // There is no time limit in this loop; it goes on until the callback has answered.
    while (!answer.IsDone())
        co_await Seconds(POLL_SECONDS);
    co_return battleOptionsReceived;
}

void GameManager::SpawnVehicle(const std::shared_ptr<TankData>& vehicleData) const
{
    vehicleData->teamId = matchedTeam;
    // The waits before this may have outlasted the connection, so the room is checked again right
    // before the unit is created.
    if (!Realtime::InRoom())
        return GameData::Instance()->CriticalError(Localizer::GetText("NTPConnectionError"));

    const Ref<SceneObject> point = SpawnPoints::Instance()->GetRandomPoint(vehicleData->playerId, matchedTeam, false);
    CreateVehicleInstance(vehicleData, point->Position(), point->Rotation());
}

void GameManager::CreateVehicleInstance(const std::shared_ptr<TankData>& vehicleData, Vector3 position,
                                        Quaternion rotation)
{
    SetPlayerProperties(*vehicleData, nullptr);

    const std::string path =
        fmt::format("{}/BattleVehicles/PlayerVehicles/{}", CurrentResourcesFolder(), chosenUnit.prefabName);
    const Ref<SceneObject> object = NetworkedObject::Create(path, position, rotation, {vehicleData});
    object->SetName(fmt::format("Vehicle_{}", Realtime::LocalPlayer()->Actor()));

    const Ref<VehicleController> vehicle = object->Get<VehicleController>();
    const Vector3 sight = vehicle->CamSightPoint();
    // The aim is put at the object's own height, so the unit only turns about the vertical axis
    // and does not tilt.
    object->LookAt({sight.x, object->Position().y, sight.z});

    PreWarmBattlePools(*vehicle);
    // Set before the event goes out, so that whoever reacts to it finds the main vehicle in place.
    BattleController::SetMainVehicle(vehicle);
    Dispatcher::Send(EventId::MainTankAppeared);
}

// Fills the pools with a few copies of each effect before the unit is announced, so the first
// shots need not create them.
void GameManager::PreWarmBattlePools(const VehicleController& vehicle)
{
    PoolManager::PreWarm(vehicle.hitEffectPath, 3);
    PoolManager::PreWarm(vehicle.terrainHitEffectPath, 3);
    PoolManager::PreWarm(vehicle.shotEffectPath, 3);
    PoolManager::PreWarm(vehicle.explosionEffectPath, 2);
}
