/*
 * Declares the state of a squad waiting in its room. Its callbacks lead from the connection to the
 * lobby and on to the room, and its two routines limit how long a lost connection or a missing
 * captain is waited for.
 */
#pragma once

#include "game/matchmaking/squads/states/PhotonSquadControllerState.h"

/// The squad waits in its room. Whoever drops out of it has half a minute to come back.
class InSquadState : public PhotonSquadControllerState {
public:
    // Both routines use this count with the interval below: 10 times 3 seconds.
    static constexpr int RECONNECT_COUNT = 10;
    static constexpr float RECONNECT_SECONDS_INTERVAL = 3;
    static constexpr const char* RECONNECT_KEY = "isReconnect";

    using PhotonSquadControllerState::PhotonSquadControllerState;

    void Enter() override;
    void Dispose() override;

private:
    void OnConnectedToMaster() override { JoinLobby(); }
    void OnLobbyJoined() override { JoinSquadRoom(); }
    void OnRegionList(const std::shared_ptr<RegionList>&) override { Disconnect(); }
    void OnJoinFailed(RoomRefusal) override;
    void OnRoomJoined() override;
    void OnPlayerEntered(const PlayerHandle& newcomer) override;
    void OnPlayerLeft(const PlayerHandle& leaver) override;
    void OnDisconnected(DisconnectReason) override;

    void ResetOtherSquadPlayersReadiness() const;
    void RemoveAbsentPlayers() const;
    Routine TryReconnect();
    Routine WaitCaptainReconnect();

    bool reconnectingProgress = false;
    // Refusals in a row, set back to zero by a joined room.
    int joinRoomFailedCounter = 0;
    Routine reconnecting;
    Routine waitingForCaptain;
};
