/*
 * Holds the connection steps that the squad's states share. A state listens to the realtime client
 * from its construction until Dispose. Connect, Disconnect and JoinLobby look at the client's
 * state first, so a callback may ask for a step that is already under way.
 */
#include "game/matchmaking/squads/states/PhotonSquadControllerState.h"

#include "game/battle/GameManager.h"

namespace {

bool IsStateAnyOf(std::initializer_list<RealtimeState> states)
{
    return std::ranges::find(states, Realtime::State()) != states.end();
}

} // namespace

PhotonSquadControllerState::PhotonSquadControllerState(PhotonSquadController& controller) : squadController(controller)
{
    Realtime::AddListener(*this);
}

// An override has to call this, or the client goes on calling a state that is finished.
void PhotonSquadControllerState::Dispose()
{
    Realtime::RemoveListener(*this);
}

void PhotonSquadControllerState::Connect() const
{
    using enum RealtimeState;
    // NotInSquadState wants the client offline, so no connection is started there, nor while one
    // is being made or a room is being entered or left.
    if (Realtime::IsConnectedAndReady() ||
        squadController.GetCurrentState() == PhotonSquadController::State::NotInSquadState ||
        IsStateAnyOf({ConnectingToGameServer, ConnectingToNameServer, ConnectingToMasterServer, Leaving, Joining}))
        return;
    if (const Ref<GameManager> manager = GameManager::Instance())
        manager->ConnectToPhoton();
}

void PhotonSquadControllerState::Disconnect()
{
    using enum RealtimeState;
    if (!Realtime::IsOffline() && !IsStateAnyOf({NeverConnected, Disconnected, Disconnecting}))
        Realtime::Disconnect();
}

void PhotonSquadControllerState::JoinLobby()
{
    if (Realtime::State() != RealtimeState::JoiningLobby)
        Realtime::JoinLobby();
}

void PhotonSquadControllerState::JoinSquadRoom() const
{
    RoomSetup setup;
    setup.isVisible = false;
    setup.publishUserIds = true;
    // Whoever comes first creates the room and the rest join it, so captain and members may arrive
    // in either order.
    Realtime::JoinOrCreateRoom(squadController.SquadRoomName(), setup);
}

void PhotonSquadControllerState::OnPlayerPropertiesUpdate(const PlayerHandle& player, const Properties&)
{
    const auto squad = squadController.Squad();
    const SquadMember member = squad ? PhotonPlayerModel::Of(*player) : nullptr;
    // The player's own model is skipped, as it is the source of his properties and not a copy to
    // refresh.
    if (member && *member != *squadController.MyPlayer())
        squad->UpdatePlayer(member);
}
