// A platoon is a squad as the server knows it: an owner, the members who have accepted, and open invitations.
// Nobody asks for changes, so each goes once with the next answer to whoever it concerns.

#include "backend/game_server/Profile.h"
#include "backend/game_server/Refusal.h"
#include "backend/game_server/Routes.h"

#include <fmt/format.h>

namespace backend {
namespace {

using namespace engine;

// A copy of the row as it was when read; it does not follow later changes in the database.
struct Platoon {
    int64_t id = 0;
    int64_t owner = 0;
};

// The owner has a member's row like everyone else, so one query finds the platoon for both. A
// player is unique in platoon_members, so there is at most one.
std::optional<Platoon> PlatoonOf(Database& db, int64_t player)
{
    const auto row =
        db.Row("SELECT id, owner FROM platoons JOIN platoon_members ON platoon = id WHERE player = ?", player);
    return row ? std::optional(Platoon{row->Int(0), row->Int(1)}) : std::nullopt;
}

/// None for a player without a platoon. Refuses a mere member.
std::optional<Platoon> OwnPlatoon(Call& call)
{
    const auto platoon = PlatoonOf(call.db, call.PlayerId());
    if (platoon && platoon->owner != call.PlayerId())
        throw Refusal(
            ErrorCode::INTERNAL_INVALID_PARAMETERS,
            fmt::format("player {} only belongs to the platoon of player {}", call.PlayerId(), platoon->owner));
    // An empty result is left to the callers, who refuse it with a message of their own.
    return platoon;
}

// Only marks that the player has something to hear; DeliverNews works out the content when it
// answers him. Several changes before that answer melt into one row.
void Tell(Database& db, int64_t player)
{
    db.Run("INSERT OR IGNORE INTO platoon_news VALUES (?)", player);
}

// Reads the members as they stand now, so it has to run before rows are deleted and after they are
// added.
void TellMembers(Database& db, int64_t platoon)
{
    db.Run("INSERT OR IGNORE INTO platoon_news SELECT player FROM platoon_members WHERE platoon = ?", platoon);
}

/// A platoon ends with its owner's going.
void TakeOut(Database& db, int64_t player)
{
    const auto platoon = PlatoonOf(db, player);
    if (!platoon)
        return;
    // The news goes first: once the rows below are deleted, nobody could tell who was in the
    // platoon, the one who leaves included.
    TellMembers(db, platoon->id);
    if (platoon->owner == player) {
        db.Run("DELETE FROM platoon_members WHERE platoon = ?", platoon->id);
        // Without this an open invitation could still be accepted into a platoon that no longer
        // exists.
        db.Run("DELETE FROM platoon_invites WHERE platoon = ?", platoon->id);
        db.Run("DELETE FROM platoons WHERE id = ?", platoon->id);
    } else {
        // The player alone is enough to find the row, since he can be in one platoon only.
        db.Run("DELETE FROM platoon_members WHERE player = ?", player);
    }
}

void Create(Call& call)
{
    // Both the owner and the member's player are unique in their tables, so an old membership
    // would make the inserts below fail. If he owned a platoon, it ends for all its members.
    TakeOut(call.db, call.PlayerId());
    const int64_t platoon = call.db.Insert("INSERT INTO platoons (owner) VALUES (?)", call.PlayerId());
    call.db.Run("INSERT INTO platoon_members (player, platoon) VALUES (?, ?)", call.PlayerId(), platoon);
}

void Dissolve(Call& call)
{
    // A mere member is refused inside OwnPlatoon, so TakeOut below always meets the owner and ends
    // the whole platoon.
    if (!OwnPlatoon(call))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, fmt::format("player {} has no platoon", call.PlayerId()));
    TakeOut(call.db, call.PlayerId());
}

void Leave(Call& call)
{
    const auto platoon = PlatoonOf(call.db, call.PlayerId());
    // A platoon id that is no longer his is passed over without an error, so a late request for an
    // old platoon does not take him out of his new one. An owner who leaves ends the platoon.
    if (platoon && platoon->id == call.Int("platoonId"))
        TakeOut(call.db, call.PlayerId());
}

void Kick(Call& call)
{
    const int64_t player = call.Int("playerId");
    const auto own = OwnPlatoon(call);
    // Three cases follow: a player in no platoon passes and nothing is done, one in another
    // platoon is refused, and so is the owner himself, whose removal would end the platoon.
    const auto his = PlatoonOf(call.db, player);
    // A member who has gone already is gone: the owner's kick holds.
    if (!own || (his && his->id != own->id) || player == own->owner)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS,
                      fmt::format("player {} is no member of a platoon of player {}", player, call.PlayerId()));
    if (his)
        TakeOut(call.db, player);
}

void Invite(Call& call)
{
    const int64_t player = call.Int("playerId");
    const auto own = OwnPlatoon(call);
    if (!own)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, fmt::format("player {} has no platoon", call.PlayerId()));
    if (player == own->owner || !call.db.Row("SELECT 1 FROM players WHERE id = ?", player))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, fmt::format("no other player {} to invite", player));
    // A second invitation to the same platoon replaces the first with a new time and is
    // undelivered again, so the player gets to see it once more.
    call.db.Run("INSERT OR REPLACE INTO platoon_invites VALUES (?, ?, ?, 0)", player, own->id, call.now);
    Tell(call.db, player);
}

// Tells whether there was such an invitation. Accept takes that as its permission to join, while
// Reject ignores it.
bool DropInvite(Call& call, int64_t platoon)
{
    return call.db.Run("DELETE FROM platoon_invites WHERE player = ? AND platoon = ?", call.PlayerId(), platoon) > 0;
}

void Accept(Call& call)
{
    const int64_t platoon = call.Int("platoonId");
    if (!DropInvite(call, platoon))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, fmt::format("no invitation to platoon {}", platoon));

    // His old row has to go before the new one comes, as a player may have only one.
    TakeOut(call.db, call.PlayerId());
    // The owner is counted too: with a limit of 3, a platoon of two members takes one more and a
    // platoon of three is full.
    const int64_t size = call.db.Count("SELECT COUNT(*) FROM platoon_members WHERE platoon = ?", platoon);
    if (const int64_t most = call.document["options"]["Platoons"]["maxPlayers"].LongOr(0); size >= most)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, fmt::format("platoon {} is full at {}", platoon, most));
    call.db.Run("INSERT INTO platoon_members (player, platoon) VALUES (?, ?)", call.PlayerId(), platoon);
    // Comes after the insert, so the newcomer is among those told.
    TellMembers(call.db, platoon);
}

void Reject(Call& call)
{
    const Value platoons = call.Json("platoonIds");
    // An id without an invitation deletes nothing, so repeated or outdated ids do no harm. The
    // platoon's members get no news of a rejection.
    for (const Value& platoon : platoons.Items())
        DropInvite(call, platoon.LongOr(0));
}

// The profile is a temporary that ends with this line, so the name is cloned out of it.
Value NickNameOf(Call& call, int64_t player)
{
    return Profile(call, player).Get("NickName").Clone();
}

// A list of one platoon or none. The owner stands apart under "player", and the others follow
// under "players" in the order they joined.
Value PlatoonsOf(Call& call)
{
    const auto platoon = PlatoonOf(call.db, call.PlayerId());
    if (!platoon)
        return Value::NewList();

    const auto member = [&](int64_t id) { return ValueDictionary{{"id", id}, {"nickName", NickNameOf(call, id)}}; };
    Value players = Value::NewList();
    for (const SqlRow& row :
         call.db.Rows("SELECT player FROM platoon_members WHERE platoon = ? AND player != ? ORDER BY joined",
                      platoon->id, platoon->owner))
        players.Add(member(row.Int(0)));
    return ValueList{ValueDictionary{
        {"id", platoon->id}, {"player", member(platoon->owner)}, {"data", ValueDictionary{{"players", players}}}}};
}

// Hands out each invitation once: those read here are marked as delivered below. The rows stay,
// because Accept and Reject still need them.
Value TakeNewInvites(Call& call)
{
    Value invites = Value::NewList();
    for (const SqlRow& row :
         call.db.Rows("SELECT id, owner, created FROM platoon_invites JOIN platoons ON platoon = id "
                      "WHERE player = ? AND NOT delivered ORDER BY created",
                      call.PlayerId())) {
        invites.Add(ValueDictionary{{"isInviteAccepted", false},
                                    {"platoonId", row.Int(0)},
                                    {"playerId", row.Int(1)},
                                    {"playerNickname", NickNameOf(call, row.Int(1))},
                                    {"createTime", row.Int(2)}});
    }
    call.db.Run("UPDATE platoon_invites SET delivered = 1 WHERE player = ?", call.PlayerId());
    return invites;
}

void DeliverNews(Call& call)
{
    // Whoever calls a platoon route is told the state in any case, even if his request changed
    // nothing, as with a leave for another platoon.
    if (call.path.starts_with("/platoons/"))
        Tell(call.db, call.PlayerId());

    // The client reads platoons only from changes, so they wait for an answer that has no whole profile.
    if (!call.db.Row("SELECT 1 FROM platoon_news WHERE player = ?", call.PlayerId()) || call.Player().SendsWhole())
        return;
    // The mark is cleared only now that the answer will carry the news; on the early return above
    // it stays for a later answer.
    call.db.Run("DELETE FROM platoon_news WHERE player = ?", call.PlayerId());
    call.Player().Edit("Platoons") = PlatoonsOf(call);
    call.Player().Edit("PlayerPlatoonData") = ValueDictionary{{"platoonsInfo", TakeNewInvites(call)}};
}

const Area PLATOONS("platoons", [](Routes& routes) {
    // "joined" is SQLite's own row number, filled in by itself and rising, so ordering by it gives
    // the order of joining. The two UNIQUE columns hold the rule of one platoon for each player.
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS platoons (id INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER UNIQUE);
        CREATE TABLE IF NOT EXISTS platoon_members (joined INTEGER PRIMARY KEY, player INTEGER UNIQUE, platoon INTEGER);
        CREATE TABLE IF NOT EXISTS platoon_invites (
            player INTEGER, platoon INTEGER, created INTEGER, delivered INTEGER, PRIMARY KEY (player, platoon));
        CREATE TABLE IF NOT EXISTS platoon_news (player INTEGER PRIMARY KEY))");
    routes.Post("/platoons/add/platoon", Create);
    routes.Post("/platoons/remove", Dissolve);
    routes.Post("/platoons/player/leave", Leave);
    routes.Post("/platoons/player/kick", Kick);
    routes.Post("/platoons/player/add", Invite);
    routes.Post("/platoons/player/accept/invite", Accept);
    routes.Post("/platoons/player/reject/invite", Reject);
    // Runs after calls of other areas too, which is how a player who never asks about platoons
    // still hears of an invitation.
    routes.AfterEach(DeliverNews);
});

} // namespace
} // namespace backend
