/*
 * Brings the client to the lobby, leaving any room it is in. A member who is not the captain
 * leaves his squad first and the state is set anew.
 */
#include "game/matchmaking/squads/states/RoomListenState.h"

void RoomListenState::Enter()
{
    if (squadController.InSquad() && !squadController.IsCaptain()) {
        // A member who picks a map of his own goes alone.
        squadController.LeaveSquad();
        squadController.SetState(PhotonSquadController::State::RoomsListenState);
    } else if (!Realtime::IsConnectedAndReady()) {
        Connect();
    } else if (Realtime::InRoom()) {
        OnRoomJoined();
    } else if (!Realtime::InLobby()) {
        JoinLobby();
    }
}

void RoomListenState::OnRoomJoined()
{
    // The command goes out first, while the others still share the room.
    squadController.SendCommandToOthers(PhotonSquadController::Command::PREPARE_TO_BATTLE);
    Realtime::LeaveRoom();
}
