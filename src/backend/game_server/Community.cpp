#include "backend/game_server/Community.h"

#include "backend/game_server/Profile.h"
#include "backend/game_server/Refusal.h"
#include "backend/game_server/Routes.h"
#include "engine/web/wire/SocialAnswers.h"

namespace backend::Community {

using namespace engine;

namespace {

const Area COMMUNITY("community", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS last_requests (player INTEGER PRIMARY KEY REFERENCES players, time INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS clan_members (player INTEGER PRIMARY KEY REFERENCES players, clan INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS chat_blacklist (
            player INTEGER NOT NULL REFERENCES players, blocked INTEGER NOT NULL REFERENCES players,
            PRIMARY KEY (player, blocked));
    )");
    routes.BeforeEach([](Call& call) {
        if (call.session)
            call.db.Run("INSERT OR REPLACE INTO last_requests VALUES (?, ?)", call.PlayerId(), call.now);
    });
});

/// Clans rank by the experience of their members.
int64_t ClanScore(Call& call, int64_t clanId)
{
    int64_t score = 0;
    for (const SqlRow& row : call.db.Rows("SELECT player FROM clan_members WHERE clan = ?", clanId))
        score += Profile(call, row.Int(0)).Experience();
    return score;
}

int ClanPlace(Call& call, int64_t clanId, int64_t score)
{
    int place = 1;
    for (const Value& clan : call.document["server"]["clans"].Items()) {
        const int64_t other = clan["id"].LongOr(0);
        const int64_t otherScore = ClanScore(call, other);
        if (other != clanId && (otherScore > score || (otherScore == score && other < clanId)))
            ++place;
    }
    return place;
}

} // namespace

int64_t LastActiveTime(Call& call, int64_t playerId)
{
    const auto seen = call.db.Row("SELECT time FROM last_requests WHERE player = ?", playerId);
    return seen ? seen->Int(0) : 0;
}

Value PlayerObject(Call& call, int64_t playerId)
{
    const Profile profile(call, playerId);
    Value record = ValueDictionary{{social::player::ID, playerId},
                                   {social::player::NICK_NAME, profile.Get("NickName").TextOr("")},
                                   {social::player::SCORE, profile.Experience()},
                                   {social::player::LAST_ACTIVE_TIME, LastActiveTime(call, playerId)},
                                   {social::player::IS_VIP, profile.IsVip()}};
    if (const std::optional<int64_t> clan = ClanOf(call, playerId))
        record.Set(social::player::CLAN, ClanObject(call, *clan));
    return record;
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
    static const Value none;
    return none;
}

Value ClanObject(Call& call, int64_t clanId)
{
    const Value& seeded = SeededClan(call, clanId);
    if (seeded.IsNull())
        return Value();
    const int64_t score = ClanScore(call, clanId);
    return ValueDictionary{{social::clan::ID, clanId},
                           {social::clan::NAME, seeded["name"].TextOr("")},
                           {social::clan::SLOGAN, seeded["slogan"].TextOr("")},
                           {social::clan::IMAGE, seeded["image"].TextOr("")},
                           {social::clan::PLACE, ClanPlace(call, clanId, score)},
                           {social::clan::SCORE, score},
                           {social::clan::MEMBERS_COUNT, MembersCount(call, clanId)}};
}

int MembersCount(Call& call, int64_t clanId)
{
    return static_cast<int>(Require(call.db.Row("SELECT COUNT(*) FROM clan_members WHERE clan = ?", clanId)).Int(0));
}

bool IsModerator(const Call& call, int64_t playerId)
{
    for (const Value& id : call.document["server"]["moderators"].Items()) {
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
    return call.db.Row("SELECT 1 FROM chat_blacklist WHERE player = ? AND blocked = ?", player, author).has_value();
}

} // namespace backend::Community
