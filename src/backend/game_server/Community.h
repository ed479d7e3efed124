#pragma once

#include "backend/game_server/Call.h"
#include "engine/value/Value.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace backend {

/// How chats, lists and clans show a player to the others, and what the clans of the server are.
namespace Community {

/// A player under the keys of `engine::social::player`; for a member of a clan, with its object. It comes from what the
/// boards keep of him, which follows his profile after each of his requests. Every list of players shows him so: the
/// chat's lines, the clans' requests, the friends' list and the boards.
engine::Value PlayerObject(Call& call, int64_t playerId);

/// The player objects of a list in which the same players and clans come again and again, as the lines of a chat
/// room do: each is built once for the request.
class PlayerObjects {
public:
    explicit PlayerObjects(Call& call) : call(call) {}
    /// A copy of its own, which the caller may add to.
    engine::Value Of(int64_t playerId);
    /// The same from the columns of the view `shown_players` that a query has joined to its own by a LEFT JOIN on the
    /// player, by their names: `nick`, `experience`, `vip_until`, `last_active` (the time of his last request) and
    /// `clan` (the clan whose roll holds him). Every list reads what it shows of a player from that view.
    engine::Value Of(int64_t playerId, const SqlRow& row);
    /// Until when the object that `Of` has made of him holds as it is, from `call.now` on, while none of his rows that
    /// `shown_players` reads is written, nor, where `FollowsClans`, a row of `ranked_players` or `clan_members` of
    /// anyone: the end of his VIP while he is one. None where it follows a profile, his own or a clan member's who has
    /// no row of the boards yet.
    std::optional<int64_t> HoldsUntil(int64_t playerId) const;
    /// Whether his object shows a clan, whose standing follows every clan's members.
    bool FollowsClans(int64_t playerId) const;

private:
    struct Shown {
        std::string nick;
        int64_t score;
        bool isVip;
        int64_t lastActive;
        std::optional<int64_t> clan;
        std::optional<int64_t> vipUntil = std::nullopt; ///< None when he was not read from `shown_players`.
    };

    Shown FromProfile(int64_t playerId);
    engine::Value Remember(int64_t playerId, const Shown& shown);
    engine::Value Clan(int64_t clanId);

    Call& call;
    std::unordered_map<int64_t, engine::Value> players;
    std::unordered_map<int64_t, engine::Value> clans;
    std::unordered_set<int64_t> clansFromProfiles; ///< Those whose standing read a member's profile.
    std::unordered_map<int64_t, std::optional<int64_t>> holdsUntil;
};

/// When the player last asked the server anything, in Unix seconds; 0 for never. Every list that shows whether a
/// player is online takes it from here, so that two of them never disagree.
int64_t LastActiveTime(Call& call, int64_t playerId);
/// The clan that the player belongs to, if any.
std::optional<int64_t> ClanOf(Call& call, int64_t playerId);
/// A clan under the keys of `engine::social::clan`, or null for a clan the server does not seed.
engine::Value ClanObject(Call& call, int64_t clanId);
int MembersCount(Call& call, int64_t clanId);
/// The seeded clan of that id, or null.
const engine::Value& SeededClan(const Call& call, int64_t clanId);
/// Whether the server's list of moderators names him.
bool IsModerator(const Call& call, int64_t playerId);
/// 1 for a moderator, else the options document's "playerPrivilege".
int Privilege(const Call& call, int64_t playerId);
/// Whether `player` has put `author` on his blacklist.
bool Blacklisted(Call& call, int64_t player, int64_t author);

} // namespace Community
} // namespace backend
