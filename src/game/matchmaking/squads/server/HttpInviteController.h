#pragma once

#include "game/matchmaking/squads/framework/InviteController.h"
#include "game/matchmaking/squads/room/PhotonPlayerModel.h"

struct SquadInvite {
    SquadMember fromPlayer; ///< The captain.
    int squadID = 0;
};

/// Sends, accepts and declines invitations through the game server.
class HttpInviteController : public InviteController<SquadInvite> {
public:
    using Invite = SquadInvite;

    /// `Accepting` lasts until the player has closed the message of a failure.
    NAMED_ENUM(Status, None, Accepting, Declining);

    Status CurrentStatus() const { return currentStatus; }

    void SendInvite(const Invited& player) override;
    void AcceptInvite(const Invite& invite) override { AcceptInvite(invite, {}); }
    void AcceptInvite(const Invite& invite, Delegate<bool> callback);
    void DeclineInvite(const Invite& invite) override { DeclineInvites({invite}); }
    void DeclineInvites(const std::vector<Invite>& invites);

private:
    void EndAccepting(const Delegate<bool>& callback, bool succeeded);
    void EndDeclining() { currentStatus = Status::None; }

    Status currentStatus = Status::None;
};
