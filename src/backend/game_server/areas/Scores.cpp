// The boards' routes (the boards themselves are `Boards`), and the weekly tournament, which pays its places once a
// week.

#include "backend/game_server/Boards.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Refusal.h"
#include "backend/game_server/Routes.h"
#include "backend/game_server/WeeklyScores.h"
#include "engine/value/Json.h"
#include "engine/web/wire/SocialAnswers.h"

#include <stdexcept>

namespace backend {

using namespace engine;

namespace {

constexpr int64_t FIRST_MONDAY = 4 * DAY; ///< 5 January 1970.

/// The game ranks by what it holds: the "nickName" and "score" of the form are only the client's view of them.
void SetScore(Call& call)
{
    if (!call.boards)
        throw std::logic_error("a board's score is asked of a server that keeps no boards");
    Profile& player = call.Player();
    KeepRankedRow(call, player);
    call.answer.Set(social::board::STATS, call.boards->Stats(call));

    // The hangar's screens and the wheel take their balance from these.
    for (const char* currency : {"Gold", "Silver"})
        player.Edit(currency);
}

void TournamentInfo(Call& call)
{
    call.answer.Set(social::board::END_TIME, WeekStart(call.now) + WEEK);
}

/// The place of a player on a past week's board among those who earned in it, ties by id; none if he earned nothing.
std::optional<int64_t> WeekPlace(Call& call, int64_t week, int64_t playerId)
{
    const auto own =
        call.db.Row("SELECT points FROM weekly_scores WHERE week = ? AND player = ? AND points > 0", week, playerId);
    if (!own)
        return std::nullopt;
    return call.db.Count("SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND points > 0 AND "
                         "(points > ?2 OR (points = ?2 AND player < ?3))",
                         week, own->Int("points"), playerId) +
           1;
}

std::optional<int64_t> ClanWeekPlace(Call& call, int64_t week, int64_t clan)
{
    int64_t place = 0;
    for (const SqlRow& row : call.db.Rows("SELECT clan, SUM(points) AS total FROM weekly_scores JOIN ranked_players "
                                          "ON ranked_players.player = weekly_scores.player WHERE week = ? AND "
                                          "clan IS NOT NULL GROUP BY clan HAVING total > 0 ORDER BY total DESC, clan",
                                          week)) {
        ++place;
        if (row.Int("clan") == clan)
            return place;
    }
    return std::nullopt;
}

/// The first award of the list whose place is at least the player's.
const Value* AwardFor(const Value& awards, int64_t place)
{
    for (const Value& award : awards.Items()) {
        if (award["place"].LongOr(0) >= place)
            return &award;
    }
    return nullptr;
}

void PayAward(Profile& player, Value& won, const char* area, const Value& award)
{
    try {
        player.Earn(Money::Read(award["price"]));
    } catch (const std::invalid_argument&) {
        return; // A broken award in the options pays nothing, and the others still count.
    }
    if (!won.Has(area))
        won.Set(area, Value::NewList());
    won.At(area).Add(ValueDictionary{{social::award::PLACE, award["place"]},
                                     {social::award::NAME, award["name"].TextOr("")},
                                     {social::award::PRICE, award["price"]}});
}

/// Once a week per player, on his own first request after a week has ended: what the weeks he earned in paid him.
/// The awards reach the client in the whole profile of that answer, and are dropped with the next request.
void PayWeeklyAwards(Profile& player, Call& call)
{
    if (!call.session || call.session->playerId != player.Id() || call.path == "/options/load")
        return;

    if (player.Notes()["weeklyAwardsSent"].BoolOr(false)) {
        player.EditNotes().Set("weeklyAwardsSent", false);
        player.Set("weeklyAwards", Value::NewDictionary());
    }

    const int64_t thisWeek = WeekStart(call.now);
    const int64_t settled = player.Notes()["weeksSettledUntil"].LongOr(0);
    if (settled >= thisWeek)
        return;
    player.EditNotes().Set("weeksSettledUntil", thisWeek);

    const Value& awards = call.document["options"]["TournamentAwards"];
    const auto clan = call.db.Row("SELECT clan FROM ranked_players WHERE player = ? AND clan IS NOT NULL", player.Id());
    Value won = Value::NewDictionary();
    for (const SqlRow& row : call.db.Rows("SELECT week FROM weekly_scores WHERE player = ? AND week >= ? AND week < ? "
                                          "AND points > 0 ORDER BY week",
                                          player.Id(), settled, thisWeek)) {
        const int64_t week = row.Int("week");
        if (const auto place = WeekPlace(call, week, player.Id())) {
            if (const Value* award = AwardFor(awards["world"], *place))
                PayAward(player, won, social::board::WORLD, *award);
        }
        if (const auto clanPlace = clan ? ClanWeekPlace(call, week, clan->Int("clan")) : std::nullopt) {
            if (const Value* award = AwardFor(awards["clans"], *clanPlace))
                PayAward(player, won, social::board::CLANS, *award);
        }
    }
    if (won.Count() == 0)
        return;
    player.Set("weeklyAwards", won);
    player.EditNotes().Set("weeklyAwardsSent", true);
    player.SendWhole();
}

const Upkeep WEEKLY_AWARDS("weeklyAwards", PayWeeklyAwards);

const Area SCORES("scores", [](Routes& routes) {
    routes.Post("/statistics/setScore", SetScore);
    routes.AfterEach([](Call& call) { KeepRankedRow(call, call.Player()); });
});

const Area TOURNAMENT("tournament", [](Routes& routes) { routes.Post("/tournament/info", TournamentInfo); });

/// Whether the player's row of the boards holds these values already, compared as the upsert below compares them.
bool IsStoredAsItStands(Call& call, int64_t player, const RankedRow& row)
{
    constexpr Sql SAME = "SELECT (nick, experience, vip_until, clan, clan_info) IS (?2, ?3, ?4, ?5, ?6) FROM "
                         "ranked_players WHERE player = ?1";
    const std::optional<SqlRow> same =
        row.clan ? call.db.Row(SAME, player, row.nick, row.experience, row.vipUntil, *row.clan, row.clanInfo)
                 : call.db.Row(SAME, player, row.nick, row.experience, row.vipUntil, nullptr, "");
    return same && same->Int(0) != 0;
}

} // namespace

void KeepRankedRow(Call& call, const Profile& player)
{
    const Value& clan = player.Get("ClanInfo");
    const bool hasClan = clan.IsDictionary() && clan[social::clan::ID].ToLong().has_value();
    RankedRow row{.nick = player.Get("NickName").TextOr(""),
                  .experience = player.Experience(),
                  .vipUntil = player.Get("VipExpiration").LongOr(0),
                  .clan = hasClan ? std::optional(clan[social::clan::ID].LongOr(0)) : std::nullopt,
                  .clanInfo = hasClan ? Json::Write(clan) : ""};
    // Most requests change nothing of it: while his profile is kept, so is the row as it stands, and the statement
    // need not even run.
    if (const RankedRow* known = call.keptProfiles ? call.keptProfiles->Ranked(player.Id()) : nullptr) {
        if (*known == row)
            return;
    } else if (call.keptProfiles && IsStoredAsItStands(call, player.Id(), row)) {
        // A player met again after a while: a look at his row, where the upsert that changes nothing costs as much as
        // a write.
        call.keptProfiles->RankedWritten(player.Id(), std::move(row));
        return;
    }
    // Else it writes only what has changed: "active" is the time of its last change.
    constexpr Sql UPSERT =
        "INSERT INTO ranked_players VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (player) DO UPDATE SET "
        "nick = excluded.nick, experience = excluded.experience, vip_until = excluded.vip_until, clan = excluded.clan, "
        "clan_info = excluded.clan_info, active = excluded.active WHERE (nick, experience, vip_until, clan, clan_info) "
        "IS NOT (excluded.nick, excluded.experience, excluded.vip_until, excluded.clan, excluded.clan_info)";
    if (row.clan)
        call.db.Run(UPSERT, player.Id(), row.nick, row.experience, row.vipUntil, *row.clan, row.clanInfo, call.now);
    else
        call.db.Run(UPSERT, player.Id(), row.nick, row.experience, row.vipUntil, nullptr, "", call.now);
    if (call.keptProfiles)
        call.keptProfiles->RankedWritten(player.Id(), std::move(row));
}

int64_t WeekStart(int64_t unixSeconds)
{
    const int64_t sinceMonday = ((unixSeconds - FIRST_MONDAY) % WEEK + WEEK) % WEEK;
    return unixSeconds - sinceMonday;
}

void CountWeeklyExperience(Call& call, int64_t points)
{
    if (points <= 0)
        return;
    call.db.Run("INSERT INTO weekly_scores VALUES (?, ?, ?) ON CONFLICT (week, player) DO UPDATE SET "
                "points = points + excluded.points",
                WeekStart(call.now), call.PlayerId(), points);
}

} // namespace backend
