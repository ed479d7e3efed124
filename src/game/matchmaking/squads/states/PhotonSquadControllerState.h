#pragma once

#include "engine/realtime/Realtime.h"
#include "game/matchmaking/squads/room/PhotonSquadController.h"

/// Hears the realtime client and steers its connection, for as long as the squad's controller is in this state.
class PhotonSquadControllerState : public Tracked, public RealtimeListener {
public:
    explicit PhotonSquadControllerState(PhotonSquadController& controller);

    /// The first steps. They may already lead to another state.
    virtual void Enter() = 0;
    virtual void Dispose();

    void Connect() const;

protected:
    static void Disconnect();
    static void JoinLobby();
    void JoinSquadRoom() const;

    void OnPlayerPropertiesUpdate(const PlayerHandle& player, const Properties& changed) override;

    PhotonSquadController& squadController;
};

class NotInSquadState : public PhotonSquadControllerState {
public:
    using PhotonSquadControllerState::PhotonSquadControllerState;

    void Enter() override { Disconnect(); }
};
