#pragma once

#include "game/matchmaking/squads/states/PhotonSquadControllerState.h"

/// From the battle button until the hangar is back. A member finds the room that his captain has chosen.
class InBattleState : public PhotonSquadControllerState {
public:
    using PhotonSquadControllerState::PhotonSquadControllerState;

    void Enter() override;
    void Dispose() override;

private:
    void OnLobbyJoined() override;
    void OnPlayerPropertiesUpdate(const PlayerHandle&, const Properties&) override {}

    Routine JoinToCaptainRoom();
    void OnCaptainFound(const std::vector<bool>& online, const std::vector<std::string>& rooms);

    bool findStarted = false;
    bool hasGivenUp = false;
    Routine search;
};
