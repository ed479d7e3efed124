#pragma once

#include "engine/value/Value.h"
#include "game/matchmaking/squads/room/PhotonSquadController.h"

class HttpInviteController;

/// A squad that the game server also knows, as a platoon. Where the two differ, the server is right.
class HttpPhotonSquadController : public PhotonSquadController {
public:
    HttpPhotonSquadController(SquadMember myPlayer, const HttpInviteController& inviteController);

    void CreateSquad() override { CreateSquadWithAction({}); }
    void CreateSquadWithAction(Delegate<> then);
    void JoinSquad(std::shared_ptr<Model> model) override;
    void LeaveSquad() override { LeaveSquadWithAction({}); }
    void LeaveSquadWithAction(Delegate<> then);
    void KickPlayer(int playerID) override;

    /// Takes the list "Platoons" of the profile's changes.
    void HandleSquadInfoUpdate(const Value& platoons);

    int CurrentSquadID = 0; ///< It names the squad's room, and stays when the player leaves.

protected:
    std::string GetRoomName(const PhotonPlayerModel& captain) const override;

private:
    static SquadMember ParseSquadPlayer(const Value& member);
    bool IsOnServer(int playerID) const;
    void RemoveAbsentPlayers();
    void SendLeaveSquad(int squadID, Delegate<> then = {});
    void SendRemoveSquad(Delegate<> then = {});
    void EndRequest(const Delegate<>& then);

    const HttpInviteController& inviteController;
    std::vector<SquadMember> serverPlayersList; ///< The owner first.
    bool requestInProgress = false;
    bool needRemoveSquad = true; ///< A platoon without a squad is left over, as from an earlier run.
};
