/*
 * Base for invitation handling: by default, sending, accepting and receiving only raise the
 * matching event, and derived classes supply declining. It also keeps a list of ignored players
 * with an end time for each, which is cleaned up only when a player is looked up.
 */
#pragma once

#include "game/matchmaking/squads/framework/SquadPlayerModel.h"

#include <algorithm>
#include <memory>
#include <vector>

/// Announces invitations, and remembers whose the player does not want to see.
template <class Invite>
class InviteController : public Tracked {
public:
    using Invited = std::shared_ptr<SquadPlayerModel>;

    virtual void DeclineInvite(const Invite& invite) = 0;
    virtual void SendInvite(const Invited& player) { OnInviteSended(player); }
    virtual void AcceptInvite(const Invite& invite) { OnInviteAccepted(invite); }
    virtual void OnRecieveInvite(const Invite& invite) { OnInvitedToSquad(invite); }

    // Ignoring at 1000 for 30 seconds stores 1030.
    virtual void IgnorePlayerInvites(const SquadPlayerModel& player, float seconds)
    {
        ignoredInvites.push_back({player.ID, UnixSeconds() + seconds});
    }

    // Changes the list as well as answering: an entry that has run out is erased. With an end of
    // 1030, the player is ignored at 1029 and no longer at 1030.
    virtual bool IsInviteFromPlayerIgnored(const SquadPlayerModel& player)
    {
        const auto first = std::ranges::find(ignoredInvites, player.ID, &IgnoredInvite::player);
        if (first == ignoredInvites.end())
            return false;
        if (first->unignoreTime > UnixSeconds())
            return true;
        ignoredInvites.erase(first);
        return false;
    }

    Event<const Invite&> OnInviteAccepted;
    Event<const Invite&> OnInvitedToSquad;
    Event<const Invited&> OnInviteSended;

private:
    struct IgnoredInvite {
        int player = 0;
        double unignoreTime = 0; ///< Unix seconds, which a float would round to minutes.
    };

    static double UnixSeconds() { return static_cast<double>(Time::UtcSeconds()); }

    std::vector<IgnoredInvite> ignoredInvites;
};
