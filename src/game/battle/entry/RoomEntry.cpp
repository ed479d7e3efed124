// GameManager: the connection, the choice of a room, and what its master keeps up to date.

#include "engine/base/Format.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameManager.h"
#include "game/battle/RealtimeAppId.h"
#include "game/battle/connection/BattleConnectManager.h"
#include "game/core/events/Dispatcher.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/matchmaking/rooms/RoomInfoManager.h"
#include "game/matchmaking/rooms/RoomKeys.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/consumables/ConsumableInventory.h"
#include "game/startup/GameData.h"
#include "game/startup/SignalManager.h"
#include "game/startup/Signals.h"

namespace {

// True while a connection that was begun earlier is still being made. `ConnectToPhotonAsync` then
// waits for it and does not start another.
bool IsConnecting()
{
    using enum RealtimeState;
    const RealtimeState state = Realtime::State();
    return state == ConnectingToMasterServer || state == ConnectingToNameServer || state == Authenticating;
}

std::vector<std::string> ExpectedUsers()
{
    std::vector<std::string> users;
    for (const SquadMember& member : SquadFacade::Players()) {
        // Only the captain reserves places, for everyone in the squad but himself. For others the
        // list stays empty. Photon compares these with user ids, which are text.
        if (SquadFacade::IsCaptain() && *member != *SquadFacade::MyPlayer())
            users.push_back(std::to_string(member->ID));
    }
    return users;
}

} // namespace

Task<> GameManager::ConnectToPhotonAsync()
try {
    RealtimeSettings& settings = Realtime::Settings();
    // The identity must be in the settings before `Connect` is called, since the connection is
    // made with it.
    settings.nickname = profile->PlayerName();
    settings.appId = RealtimeAppId(GameData::CurInterface());
    settings.userId = std::to_string(profile->profileId);

    if (Realtime::IsOffline()) {
        // Offline there is no lobby and no room list, so a room is created directly.
        MatchMaker::CreateRoom(static_cast<int>(MapId::scnb_Halvering_1), 1);
    } else if (Realtime::IsConnectedAndReady()) {
        // The client may be in a room before the battle asks for one. The step that follows a join
        // is then called by hand.
        if (Realtime::InRoom())
            OnPhotonJoinedRoom();
        else
            GoOnFromLobby();
    } else if (IsConnecting() || Realtime::Connect()) {
        co_await WaitForConnectionWithTimeout();
    } else {
        Logger::Error(Format("Photon connection failed! {0}", EnumName(Realtime::State())));
    }
} catch (const std::exception& failure) {
    Logger::Error(fmt::format("ConnectToPhotonAsync failed: {}", failure.what()));
}

Task<> GameManager::WaitForConnectionWithTimeout()
{
    constexpr float TIMEOUT = 15;
    constexpr float POLL_SECONDS = 0.1f;

    // Between two looks the client may already be on its way into a room.
    const auto hasConnected = [] {
        return Realtime::IsConnectedAndReady() || Realtime::State() == RealtimeState::Joining;
    };

    // Looks ten times a second and gives up after 15 seconds, or at once when the client falls
    // back to disconnected.
    for (const float start = Time::Now(); !hasConnected() && Time::Now() - start < TIMEOUT;) {
        co_await Seconds(POLL_SECONDS);
        if (Realtime::State() == RealtimeState::Disconnected) {
            Logger::Info("Photon connection failed or disconnected");
            break;
        }
    }
    // The outcome is only logged. Entry into a room is driven by the callbacks below and not by
    // the end of this wait.
    if (!hasConnected())
        Logger::Info("Photon connection timeout");
}

void GameManager::GoOnFromLobby()
{
    // A connection that the hangar began may have reached the lobby while the battle was loading, and the room list
    // it brought went by with nobody to choose a room. The lobby sends no other list until a room changes.
    if (Realtime::InLobby())
        Dispatcher::Send(EventId::PhotonRoomListReceived);
    else
        OnConnectedToMaster();
}

void GameManager::OnConnectedToMaster()
{
    // This is reached both as a callback and from `GoOnFromLobby`, so a client that is in the
    // lobby or on its way there must not join it again. Offline there is none to join.
    if (!Realtime::IsOffline() && !Realtime::InLobby() && Realtime::IsConnectedAndReady() &&
        Realtime::State() != RealtimeState::JoiningLobby)
        Realtime::JoinLobby();
}

void GameManager::OnRoomListUpdate(const std::vector<RoomListing>&)
{
    // The event carries no list, as `ChooseRoom` reads the rooms from `rooms`.
    if (BattleConnectManager::Instance())
        Dispatcher::Send(EventId::PhotonRoomListReceived);
}

void GameManager::OnRoomListReceived()
{
    if (BattleController::PlayerInBattle())
        return BattleController::EndBattle(BattleController::EndBattleCause::AlreadyInBattle);
    // Lists keep coming while a join is under way, and a second one must not start another join.
    if (Realtime::State() == RealtimeState::Joining)
        return;

    Realtime::SynchroniseTime();
    // In a squad only the captain picks a room; the other members do nothing here.
    if (!SquadFacade::InSquad() || SquadFacade::IsCaptain())
        JoinRoom(ChooseRoom());
}

std::string GameManager::ChooseRoom() const
{
    // A choice made in the hangar for this map goes first. One without a name returns an empty
    // string, which makes `JoinRoom` create a room. A named room that is no longer listed is
    // dropped, and the matchmaker decides; if it finds none, the result is empty as well.
    const auto& chosenInHangar = rooms->SelectedRooms();
    if (const auto chosen = chosenInHangar.find(mapId); chosen != chosenInHangar.end()) {
        const std::optional<std::string>& name = chosen->second.name;
        if (!name || rooms->AllRooms().Contains(*name))
            return name.value_or("");
    }
    return matchMaker->SelectRoom(static_cast<int>(mapId), std::nullopt, chosenUnit.group).name.value_or("");
}

void GameManager::JoinRoom(const std::string& roomName)
{
    const RoomListing* listed = rooms->AllRooms().Find(roomName);
    // A listed room keeps its own group, with the unit's as a fallback. For a room yet to be
    // created the matchmaker derives the group from the unit's.
    const int group = listed ? listed->properties.Get(RoomKeys::GROUP).Or(chosenUnit.group)
                             : matchMaker->GetMatchmakingGroup(chosenUnit.group);

    // The options are needed even to join a named room, because it may vanish in the meantime and
    // `JoinOrCreateRoom` then creates it with them.
    RoomSetup setup = MatchMaker::GetDefaultRoomOptions(static_cast<int>(mapId), group);
    setup.expectedUsers = ExpectedUsers();
    if (roomName.empty())
        Realtime::CreateRoom({}, setup);
    else
        Realtime::JoinOrCreateRoom(roomName, setup);
    SignalManager::Bus()->TryFire(BattleJoinedSignal{profile->IsBattleTutorial()});
}

void GameManager::OnPhotonJoinedRoom()
{
    // The clock is synchronised first, since the join time taken next is later subtracted from it
    // for the battle server's timer.
    Realtime::SynchroniseTime();
    myJoinRoomTime = Realtime::NetworkTime();
    // Must be filled before the spawn begins, as `StartBattleReport` sends it to the battle
    // server.
    BattleController::battleInventory = ConsumableInventory::GetBattleInventoryDic();
    // Not awaited: the spawn runs on by itself and logs its own failures. `NO_TEAM` leaves the
    // team to be found on the way.
    OwnFirstSpawnAsync(NO_TEAM);
}

void GameManager::OnImMaster(const EventInfo_B& hasCreatedRoom)
{
    if (hasCreatedRoom.bool1) {
        isRoomCreator = true;
        // The creator does not start the watch here. Writing the creation time changes the room's
        // properties, and `OnRoomPropertiesUpdate` starts it. A master who takes over finds the
        // time already written and starts at once.
        Realtime::Room().Set({{RoomKeys::CREATION_TIME, Realtime::NetworkTime()}});
    } else {
        WatchRoomAge();
    }
}

void GameManager::OnRoomPropertiesUpdate(const Properties& changed)
{
    if (changed.Contains(RoomKeys::CREATION_TIME))
        WatchRoomAge();
}

// Closes the room to newcomers when it has outlived its time. The loop ends when this client stops
// being the master, and the next master runs its own.
Routine GameManager::WatchRoomAge()
{
    constexpr double SECONDS_PER_MINUTE = 60;
    RealtimeRoom& room = Realtime::Room();
    if (!room.IsOpen())
        co_return;

    // Without a creation time the age is counted from 0, so it is the whole network time.
    const double created = room.Get(RoomKeys::CREATION_TIME).Or(0.0);
    while (Realtime::IsMaster()) {
        const double age = Realtime::NetworkTime() - created;
        // With a lifetime of 10 minutes the limit is 600 seconds. A negative age means that the
        // clock reads earlier than the creation time, and it closes the room too.
        if (age < 0 || age > GameData::BattleRoomLifetime() * SECONDS_PER_MINUTE) {
            room.SetVisible(false);
            room.SetOpen(false);
            co_return;
        }
        co_await Seconds(1);
    }
}

void GameManager::OnUnitsChanged() const
{
    if (Realtime::IsMaster() && Realtime::IsConnectedAndReady())
        RecalcCountryMembers();
}

void GameManager::RecalcCountryMembers() const
{
    if (BattleController::IsBattleFinished())
        return;

    // A room that has no team records keeps none: an empty list in their place would leave every newcomer without a
    // team.
    const RoomCountryInfo::Teams teams = RoomCountryInfo::TeamsOf(Realtime::Room().Properties());
    if (teams.empty())
        return;
    const auto counts = matchMaker->CountTeamMembers(true);
    // The shorter of the two lists sets the end, so neither is read past its last team. The
    // records are changed in place and then written back together under one key.
    for (std::size_t team = 0; team < std::min(teams.size(), counts.size()); ++team)
        teams[team]->players = counts[team];
    if (Realtime::State() != RealtimeState::Disconnected)
        Realtime::Room().Set({{RoomKeys::TEAMS, teams}});
}
