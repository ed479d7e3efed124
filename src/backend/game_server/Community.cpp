/*
 * Notes when each player last asked the server, and builds the records of players and clans that
 * answers show. A player's record comes from his row of `shown_players`, or from his profile where
 * there is none. `PlayerObjects` keeps the records and clans it has made, so that a list of
 * players works out each clan once. It also tracks how long a record holds, which depends on where
 * its figures, and those of its clan, were read.
 */
#include "backend/game_server/Community.h"

#include "backend/game_server/KeptProfiles.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Refusal.h"
#include "backend/game_server/Routes.h"
#include "engine/web/wire/SocialAnswers.h"

#include <limits>

namespace backend::Community {

using namespace engine;

namespace {

const Area COMMUNITY("community", [](Routes& routes) {
    // `player` alone is the key of `clan_members`, so a player is in one clan at most. The
    // blacklist's key is the pair, so he may block many, each once.
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS last_requests (player INTEGER PRIMARY KEY REFERENCES players, time INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS clan_members (player INTEGER PRIMARY KEY REFERENCES players, clan INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS chat_blacklist (
            player INTEGER NOT NULL REFERENCES players, blocked INTEGER NOT NULL REFERENCES players,
            PRIMARY KEY (player, blocked));
    )");
    // The table's own key finds a player's clan; the members of a clan, which scores and counts
    // ask for, need this index.
    routes.Migration(TableVersion::ClanMembersByClan,
                     "CREATE INDEX IF NOT EXISTS clan_members_by_clan ON clan_members (clan)");
    // Several requests a second come from one player, and the time need be written only once: while his profile is
    // kept, the statement need not even run again within the second.
    routes.BeforeEach([](Call& call) {
        if (!call.session)
            return;
        if (call.keptProfiles && call.keptProfiles->LastRequest(call.PlayerId()) == call.now)
            return;
        call.db.Run("INSERT INTO last_requests VALUES (?, ?) ON CONFLICT (player) DO UPDATE SET time = excluded.time "
                    "WHERE time <> excluded.time",
                    call.PlayerId(), call.now);
        if (call.keptProfiles)
            call.keptProfiles->LastRequestWritten(call.PlayerId(), call.now);
    });
});

/// Clans rank by the experience of their members, as the boards hold it. A member who has not asked the server
/// anything since he was made has no row there yet, and his profile is read: `fromProfiles` is then set.
int64_t ClanScore(Call& call, int64_t clanId, bool& fromProfiles)
{
    // The left join keeps a member who has no row on the boards, with a null experience; an inner
    // join would leave him out of the sum. `fromProfiles` is set but never cleared, so one flag
    // can gather over several clans. A clan without members scores 0.
    int64_t score = 0;
    for (const SqlRow& row : call.db.Rows("SELECT clan_members.player, ranked_players.experience FROM clan_members "
                                          "LEFT JOIN ranked_players ON ranked_players.player = clan_members.player "
                                          "WHERE clan_members.clan = ?",
                                          clanId)) {
        if (row.IsNull(1))
            fromProfiles = true;
        score += row.IsNull(1) ? Profile(call, row.Int(0)).Experience() : row.Int(1);
    }
    return score;
}

int ClanPlace(Call& call, int64_t clanId, int64_t score, bool& fromProfiles)
{
    // The place is one more than the number of clans ahead, and a tie goes to the lower id: with
    // clans 1 and 2 at 500 and clan 3 at 300, clan 2 is second and clan 3 third. Every clan is
    // scored for this, so a member of any of them who is read from his profile sets
    // `fromProfiles`.
    int place = 1;
    for (const Value& clan : call.document["server"]["clans"].Items()) {
        const int64_t other = clan["id"].LongOr(0);
        const int64_t otherScore = ClanScore(call, other, fromProfiles);
        if (other != clanId && (otherScore > score || (otherScore == score && other < clanId)))
            ++place;
    }
    return place;
}

Value MakeClanObject(Call& call, int64_t clanId, bool& fromProfiles)
{
    // A clan that the document does not list gives a null value, even if `clan_members` has rows
    // for it.
    const Value& seeded = SeededClan(call, clanId);
    if (seeded.IsNull())
        return Value();
    const int64_t score = ClanScore(call, clanId, fromProfiles);
    return ValueDictionary{{social::clan::ID, clanId},
                           {social::clan::NAME, seeded["name"].TextOr("")},
                           {social::clan::SLOGAN, seeded["slogan"].TextOr("")},
                           {social::clan::IMAGE, seeded["image"].TextOr("")},
                           {social::clan::PLACE, ClanPlace(call, clanId, score, fromProfiles)},
                           {social::clan::SCORE, score},
                           {social::clan::MEMBERS_COUNT, MembersCount(call, clanId)}};
}

} // namespace

int64_t LastActiveTime(Call& call, int64_t playerId)
{
    const auto seen = call.db.Row("SELECT time FROM last_requests WHERE player = ?", playerId);
    return seen ? seen->Int(0) : 0;
}

Value PlayerObject(Call& call, int64_t playerId)
{
    // What this `PlayerObjects` remembers is gone after the call. For several players, keep one
    // and ask it for each, or their clans are scored anew every time.
    return PlayerObjects(call).Of(playerId);
}

Value PlayerObjects::Of(int64_t playerId)
{
    // The kept record stays here and the caller gets a clone, so that what he adds to his does not
    // show in the next one.
    if (const auto known = players.find(playerId); known != players.end())
        return known->second.Clone();
    const std::optional<SqlRow> ranked = call.db.Row("SELECT * FROM shown_players WHERE player = ?", playerId);
    return ranked ? Of(playerId, *ranked) : Remember(playerId, FromProfile(playerId));
}

Value PlayerObjects::Of(int64_t playerId, const SqlRow& row)
{
    if (const auto known = players.find(playerId); known != players.end())
        return known->second.Clone();
    // Without a nick the rest of the row is not used either: the whole record comes from the
    // profile.
    if (row.IsNull("nick"))
        return Remember(playerId, FromProfile(playerId));
    // VIP ends at `vip_until` itself: at that very second the flag is already false. The time is
    // passed on too, for `Remember` to tell how long the flag holds.
    return Remember(playerId,
                    {row.Text("nick"), row.Int("experience"), row.Int("vip_until") > call.now,
                     row.IsNull("last_active") ? 0 : row.Int("last_active"),
                     row.IsNull("clan") ? std::nullopt : std::optional(row.Int("clan")), row.Int("vip_until")});
}

std::optional<int64_t> PlayerObjects::HoldsUntil(int64_t playerId) const
{
    // Nothing is returned both for a player not yet asked for and for one whose record rests on a
    // profile; neither has a time up to which it can be kept.
    const auto known = holdsUntil.find(playerId);
    return known == holdsUntil.end() ? std::nullopt : known->second;
}

bool PlayerObjects::FollowsClans(int64_t playerId) const
{
    const auto known = players.find(playerId);
    return known != players.end() && known->second.Has(social::player::CLAN);
}

/// For a player who has not asked the server anything since he was made, and so has no row of the boards.
PlayerObjects::Shown PlayerObjects::FromProfile(int64_t playerId)
{
    const Profile profile(call, playerId);
    // `vipUntil` is left empty, by which `Remember` knows that the record came from a profile.
    return {profile.Get("NickName").TextOr(""), profile.Experience(), profile.IsVip(), LastActiveTime(call, playerId),
            ClanOf(call, playerId)};
}

Value PlayerObjects::Remember(int64_t playerId, const Shown& shown)
{
    Value& record = players[playerId] = ValueDictionary{{social::player::ID, playerId},
                                                        {social::player::NICK_NAME, shown.nick},
                                                        {social::player::SCORE, shown.score},
                                                        {social::player::LAST_ACTIVE_TIME, shown.lastActive},
                                                        {social::player::IS_VIP, shown.isVip}};
    if (shown.clan)
        record.Set(social::player::CLAN, Clan(*shown.clan));
    // This must come after `Clan` above, which is what enters the clan in `clansFromProfiles`. A
    // record from the boards still follows profiles if its clan's score or place does.
    const bool followsProfiles = !shown.vipUntil || (shown.clan && clansFromProfiles.contains(*shown.clan));
    // At a `now` of 1000, a `vipUntil` of 1600 makes the record hold until 1600, when the flag
    // turns. One of 900 has run out already, so time alone changes nothing and the record holds to
    // the largest number.
    holdsUntil[playerId] = followsProfiles ? std::nullopt
                           : shown.isVip   ? std::optional(*shown.vipUntil)
                                           : std::optional(std::numeric_limits<int64_t>::max());
    return record.Clone();
}

Value PlayerObjects::Clan(int64_t clanId)
{
    auto [clan, isNew] = clans.try_emplace(clanId);
    if (isNew) {
        // Each clan starts with a flag of its own, so that the mark does not pass from one clan to
        // those made after it. A null value for an unlisted clan is kept as well, and is not
        // looked for again.
        bool fromProfiles = false;
        clan->second = MakeClanObject(call, clanId, fromProfiles);
        if (fromProfiles)
            clansFromProfiles.insert(clanId);
    }
    return clan->second;
}

std::optional<int64_t> ClanOf(Call& call, int64_t playerId)
{
    const auto row = call.db.Row("SELECT clan FROM clan_members WHERE player = ?", playerId);
    return row ? std::optional(row->Int(0)) : std::nullopt;
}

const Value& SeededClan(const Call& call, int64_t clanId)
{
    for (const Value& clan : call.document["server"]["clans"].Items()) {
        if (clan["id"].LongOr(0) == clanId)
            return clan;
    }
    // The function returns a reference, so the null value has to outlive the call.
    static const Value none;
    return none;
}

Value ClanObject(Call& call, int64_t clanId)
{
    bool fromProfiles = false;
    return MakeClanObject(call, clanId, fromProfiles);
}

int MembersCount(Call& call, int64_t clanId)
{
    return static_cast<int>(call.db.Count("SELECT COUNT(*) FROM clan_members WHERE clan = ?", clanId));
}

bool IsModerator(const Call& call, int64_t playerId)
{
    for (const Value& id : call.document["server"]["moderators"].Items()) {
        // An entry that is no number reads as -1, which matches no id from 0 up.
        if (id.LongOr(-1) == playerId)
            return true;
    }
    return false;
}

int Privilege(const Call& call, int64_t playerId)
{
    return IsModerator(call, playerId) ? 1 : call.document["playerPrivilege"].IntOr(0);
}

bool Blacklisted(Call& call, int64_t player, int64_t author)
{
    // The block works one way: it counts that `player` has blocked `author`, not the reverse.
    return call.db.Row("SELECT 1 FROM chat_blacklist WHERE player = ? AND blocked = ?", player, author).has_value();
}

} // namespace backend::Community
