#pragma once

#include "game/matchmaking/squads/states/PhotonSquadControllerState.h"

/// The members wait in the squad's room while the captain chooses a map, and he comes back to them with it.
class BattlePreparingState : public PhotonSquadControllerState {
public:
    using PhotonSquadControllerState::PhotonSquadControllerState;

    void Enter() override;

private:
    void OnConnectedToMaster() override { JoinLobby(); }
    void OnLobbyJoined() override;
    void OnRoomJoined() override;
    void OnPlayerEntered(const PlayerHandle& newcomer) override;
    void OnPlayerLeft(const PlayerHandle& leaver) override;
};
