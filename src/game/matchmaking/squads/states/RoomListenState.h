#pragma once

#include "game/matchmaking/squads/states/PhotonSquadControllerState.h"

/// The maps are on show, so the client sits in the lobby, whose list of rooms tells how many play on each.
class RoomListenState : public PhotonSquadControllerState {
public:
    using PhotonSquadControllerState::PhotonSquadControllerState;

    void Enter() override;

private:
    void OnConnectedToMaster() override { JoinLobby(); }
    void OnRoomJoined() override;
};
