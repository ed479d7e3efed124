// The leaderboards: every player who has loaded the options, ranked by experience over all time and by the experience
// that battles gave him this week; and the weekly tournament, which pays its places once a week.

#include "backend/game_server/Community.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Refusal.h"
#include "backend/game_server/Routes.h"
#include "backend/game_server/WeeklyScores.h"
#include "engine/value/Json.h"
#include "engine/web/wire/SocialAnswers.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace backend {

using namespace engine;

namespace {

constexpr int64_t FIRST_MONDAY = 4 * DAY; ///< 5 January 1970.
constexpr int BOARD_LENGTH = 100;

// A place comes from counts of players that the database keeps by triggers in `board_counts`, whatever writes the
// rows and whether or not its request is undone. Each counted row has a key, larger for a player further ahead: the
// score in the high 32 bits and the id, reversed, in the low 32, so that ties go to the lower id ("experience" over
// `ranked_players`, "points" over the earners of a week in `weekly_scores`), or the reversed id alone ("ids" over
// `ranked_players`, "earners" over a week's earners). Level L, from 1 to 7, counts the keys by their value shifted
// right by 8 L, so the keys above one are the buckets above its own within its bucket of the next level, summed over
// the levels, and those above it within its own bucket of 256 keys, which the table's own index counts: at most 8
// short ranges, however many players there are. A level holds fewer rows than the players, and a change of score
// writes about four rows of it. A score or an id outside the key's bits is counted all the same, but wrongly placed,
// so a board that holds one falls back to counting the rows.
constexpr int64_t HIGHEST_SCORE = 0x7FFF'FFFF;
constexpr int64_t HIGHEST_ID = 0xFFFF'FFFF;

int64_t Key(int64_t score, int64_t player)
{
    return score << 32 | (HIGHEST_ID - player);
}

/// The ids that share the bucket of 256 keys with a player's and come before his: the first and the last.
std::pair<int64_t, int64_t> EarlierInBucket(int64_t player)
{
    return {HIGHEST_ID - ((HIGHEST_ID - player) | 255), player - 1};
}

/// The players that a board counts with a key above this one, but for those in its own bucket of 256 keys.
int64_t CountedAbove(Database& db, std::string_view board, int64_t week, int64_t key)
{
    return db.Count("SELECT COALESCE(SUM(players), 0) FROM json_each('[1,2,3,4,5,6,7]') "
                    "AS levels CROSS JOIN board_counts WHERE board = ?1 AND week = ?2 AND level = levels.value AND "
                    "bucket > ?3 >> 8 * levels.value AND bucket <= (?3 >> 8 * levels.value | 255)",
                    board, week, key);
}

/// All the players that a board counts: every one is in one bucket of each level.
int64_t Counted(Database& db, std::string_view board, int64_t week)
{
    return db.Count("SELECT COALESCE(SUM(players), 0) FROM board_counts WHERE board = ? AND week = ? AND level = 7",
                    board, week);
}

/// Every ranked player's experience and id fit the keys.
bool RankedFitTheKeys(Database& db)
{
    const SqlRow range = db.Totals("SELECT (SELECT MIN(experience) FROM ranked_players) AS lowest, (SELECT "
                                   "MAX(experience) FROM ranked_players) AS highest, (SELECT MIN(player) FROM "
                                   "ranked_players) AS first, (SELECT MAX(player) FROM ranked_players) AS last");
    return range.IsNull("lowest") || (range.Int("lowest") >= 0 && range.Int("highest") <= HIGHEST_SCORE &&
                                      range.Int("first") >= 0 && range.Int("last") <= HIGHEST_ID);
}

/// Every earner's points and id in the week fit the keys.
bool WeekFitsTheKeys(Database& db, int64_t week)
{
    const SqlRow range =
        db.Totals("SELECT (SELECT MAX(points) FROM weekly_scores WHERE week = ?1) AS highest, (SELECT MIN(player) "
                  "FROM weekly_scores WHERE week = ?1) AS first, (SELECT MAX(player) FROM weekly_scores WHERE "
                  "week = ?1) AS last",
                  week);
    return range.IsNull("highest") ||
           (range.Int("highest") <= HIGHEST_SCORE && range.Int("first") >= 0 && range.Int("last") <= HIGHEST_ID);
}

/// The counts of a week are kept for one week at a time: the first place asked of another week counts its earners
/// afresh, once, and drops the last one's.
void CountWeek(Database& db, int64_t week)
{
    if (db.Row("SELECT 1 FROM board_weeks WHERE week = ?", week))
        return;
    db.Run("DELETE FROM board_counts WHERE board IN ('points', 'earners')");
    db.Run("DELETE FROM board_weeks");
    db.Run("INSERT INTO board_weeks VALUES (?)", week);
    db.Run("INSERT INTO board_counts SELECT 'points', week, value, (points << 32 | 4294967295 - player) >> 8 * value, "
           "COUNT(*) FROM weekly_scores, json_each('[1,2,3,4,5,6,7]') WHERE week = ? AND "
           "points > 0 GROUP BY value, 4",
           week);
    db.Run("INSERT INTO board_counts SELECT 'earners', week, value, (4294967295 - player) >> 8 * value, COUNT(*) "
           "FROM weekly_scores, json_each('[1,2,3,4,5,6,7]') WHERE week = ? AND points > 0 "
           "GROUP BY value, 4",
           week);
}

/// The options document's country, which is all this server knows of where a player is.
std::string CountryCode(const Call& call)
{
    return call.document["location"]["country_code"].TextOr("xx");
}

/// A row of a board: the player as every list shows him, with the board's score in place of his experience.
Value PlayerEntry(Call& call, Community::PlayerObjects& players, const SqlRow& row, int64_t place)
{
    Value entry = players.Of(row.Int("player"), row);
    entry.Set(social::player::SCORE, row.Int("score"));
    entry.Set(social::board::PLACE, place);
    entry.Set(social::board::COUNTRY_CODE, CountryCode(call));
    return entry;
}

/// The best rows of a board, numbered, and who they are.
struct BestRows {
    ValueList rows;
    std::vector<int64_t> players;
};

BestRows Numbered(Call& call, Community::PlayerObjects& players, const std::vector<SqlRow>& best)
{
    BestRows board;
    int64_t place = 0;
    for (const SqlRow& row : best) {
        board.rows.push_back(PlayerEntry(call, players, row, ++place));
        board.players.push_back(row.Int("player"));
    }
    return board;
}

/// The best of a board, and the caller's own row with its true place when he is not among them.
Value PlayersArea(Call& call, const BestRows& best, const std::optional<SqlRow>& own, int64_t ahead)
{
    ValueList board = best.rows;
    if (own && std::ranges::find(best.players, call.PlayerId()) == best.players.end()) {
        Community::PlayerObjects players(call);
        board.push_back(PlayerEntry(call, players, *own, ahead + 1));
    }
    return ValueDictionary{{social::board::NAME, "World"}, {social::board::ROWS, board}};
}

// Both boards' rows hold the player, his score on the board, and what `Community::PlayerObjects` reads of a row (the
// time of the last request as `Community::LastActiveTime` gives it); best first and ties by id.

std::vector<SqlRow> AllTimeBest(Call& call)
{
    return call.db.Rows("SELECT player, experience AS score, nick, experience, vip_until, (SELECT time FROM "
                        "last_requests WHERE last_requests.player = ranked_players.player) AS last_active, (SELECT "
                        "clan FROM clan_members WHERE clan_members.player = ranked_players.player) AS clan FROM "
                        "ranked_players ORDER BY experience DESC, player LIMIT ?",
                        BOARD_LENGTH);
}

Value AllTimeWorld(Call& call, const BestRows& best)
{
    const auto own = call.db.Row("SELECT player, experience AS score, nick, experience, vip_until, "
                                 "(SELECT time FROM last_requests WHERE last_requests.player = ranked_players.player) "
                                 "AS last_active, (SELECT clan FROM clan_members WHERE clan_members.player = "
                                 "ranked_players.player) AS clan FROM ranked_players WHERE player = ?",
                                 call.PlayerId());
    const int64_t ahead = own ? AllTimeAhead(call.db, call.PlayerId(), own->Int("score")) : 0;
    return PlayersArea(call, best, own, ahead);
}

/// Those who earned this week, best first, then those who did not, by id; from the week's index rather than from
/// every ranked player.
std::vector<SqlRow> WeekBest(Call& call, int64_t week)
{
    std::vector<SqlRow> best =
        call.db.Rows("SELECT weekly_scores.player AS player, points AS score, nick, experience, vip_until, (SELECT "
                     "time FROM last_requests WHERE last_requests.player = ranked_players.player) AS last_active, "
                     "(SELECT clan FROM clan_members WHERE clan_members.player = ranked_players.player) AS clan "
                     "FROM weekly_scores JOIN ranked_players ON ranked_players.player = weekly_scores.player "
                     "WHERE week = ? AND points > 0 ORDER BY points DESC, weekly_scores.player LIMIT ?",
                     week, BOARD_LENGTH);
    if (std::ssize(best) < BOARD_LENGTH) {
        for (SqlRow& row :
             call.db.Rows("SELECT player, 0 AS score, nick, experience, vip_until, (SELECT time FROM last_requests "
                          "WHERE last_requests.player = ranked_players.player) AS last_active, (SELECT clan FROM "
                          "clan_members WHERE clan_members.player = ranked_players.player) AS clan "
                          "FROM ranked_players WHERE NOT EXISTS "
                          "(SELECT 1 FROM weekly_scores WHERE week = ? AND "
                          "weekly_scores.player = ranked_players.player AND points > 0) "
                          "ORDER BY player LIMIT ?",
                          week, BOARD_LENGTH - std::ssize(best)))
            best.push_back(std::move(row));
    }
    return best;
}

Value WeekWorld(Call& call, const BestRows& best, int64_t week)
{
    const auto own = call.db.Row("SELECT ranked_players.player AS player, COALESCE(points, 0) AS score, nick, "
                                 "experience, vip_until, (SELECT time FROM last_requests WHERE last_requests.player = "
                                 "ranked_players.player) AS last_active, (SELECT clan FROM clan_members WHERE "
                                 "clan_members.player = ranked_players.player) AS clan FROM ranked_players "
                                 "LEFT JOIN weekly_scores ON weekly_scores.player = ranked_players.player AND "
                                 "weekly_scores.week = ?1 WHERE ranked_players.player = ?2",
                                 week, call.PlayerId());
    const int64_t ahead = own ? WeekAhead(call.db, week, call.PlayerId(), own->Int("score")) : 0;
    return PlayersArea(call, best, own, ahead);
}

/// Every clan that the server holds, ranked by what its members earned; one without members scores 0, so that a
/// player without a clan finds it here and can apply. Clans are grouped by the "id" of their members' "ClanInfo",
/// and a clan that the server no longer seeds keeps the record of its first member.
Value ClansArea(Call& call, std::optional<int64_t> week)
{
    struct Standing {
        int64_t id;
        Value record;
        int64_t score = 0;
        int64_t members = 0;
    };
    std::vector<Standing> clans;
    for (const Value& seeded : call.document["server"]["clans"].Items()) {
        if (const std::optional<int64_t> id = seeded["id"].ToLong())
            clans.push_back({*id, seeded});
    }
    const std::vector<SqlRow> rows =
        week ? call.db.Rows("SELECT clan, MIN(clan_info) AS record, SUM(COALESCE(points, 0)) AS score, "
                            "COUNT(*) AS members "
                            "FROM ranked_players LEFT JOIN weekly_scores "
                            "ON weekly_scores.player = ranked_players.player AND weekly_scores.week = ? "
                            "WHERE clan IS NOT NULL GROUP BY clan",
                            *week)
             : call.db.Rows("SELECT clan, MIN(clan_info) AS record, SUM(experience) AS score, COUNT(*) AS members "
                            "FROM ranked_players WHERE clan IS NOT NULL GROUP BY clan");
    for (const SqlRow& row : rows) {
        auto clan = std::ranges::find(clans, row.Int("clan"), &Standing::id);
        if (clan == clans.end())
            clan = clans.insert(clans.end(), {row.Int("clan"), row.Json("record")});
        clan->score = row.Int("score");
        clan->members = row.Int("members");
    }
    std::ranges::sort(clans, [](const Standing& a, const Standing& b) {
        return a.score != b.score ? a.score > b.score : a.id < b.id;
    });
    if (clans.size() > BOARD_LENGTH)
        clans.resize(BOARD_LENGTH);

    ValueList board;
    int64_t place = 0;
    for (const Standing& clan : clans)
        board.push_back(ValueDictionary{{social::clan::ID, clan.id},
                                        {social::clan::NAME, clan.record["name"].TextOr("")},
                                        {social::clan::SLOGAN, clan.record["slogan"].TextOr("")},
                                        {social::clan::IMAGE, clan.record["image"].TextOr("")},
                                        {social::clan::PLACE, ++place},
                                        {social::clan::SCORE, clan.score},
                                        {social::clan::MEMBERS_COUNT, clan.members}});
    return ValueDictionary{{social::board::NAME, "Clans"}, {social::board::ROWS, board}};
}

/// A server that seeds no clan, and whose players hold none, has no clans board.
bool AnyClan(Call& call)
{
    return call.document["server"]["clans"].Count() > 0 ||
           call.db.Row("SELECT 1 FROM ranked_players WHERE clan IS NOT NULL LIMIT 1").has_value();
}

/// What every caller of a week is shown alike: the best rows of both boards, and the clans' boards if there are any.
/// It is kept until the triggers on what it shows draw a new `board_version` (a change to a row that it shows, to a
/// clan, or one that brings a player among the best), or until a VIP that it shows runs out. Its rows are shared with
/// the answers, which are written after the lock: nothing changes them once they are kept.
struct KeptBoards {
    const Database* db = nullptr;
    /// The options document that it was made with (the clans it seeds, the country), held so that a service started
    /// again with another, whose database may take the last one's place in memory, does not pass for the same.
    std::shared_ptr<const ValueDictionary> document;
    int64_t version = 0;
    int64_t week = 0;
    int64_t from = 0;  ///< Unix seconds: the moment it was made,
    int64_t until = 0; ///< and the first at which a VIP flag of its rows would turn.
    BestRows allTime;
    BestRows thisWeek;
    /// The clans' boards of all time and of the week, if the server has any clan.
    std::optional<std::pair<Value, Value>> clans;
};

/// Services of one process (the tests' several games) take turns with it, each under its own lock.
std::mutex keptLock;
KeptBoards kept;

int64_t BoardVersion(Database& db)
{
    const auto row = db.Row("SELECT version FROM board_version");
    return row ? row->Int(0) : 0;
}

/// The boards as they stand now, under a new version, which a request undone after it would take back.
KeptBoards MakeBoards(Call& call, int64_t week)
{
    KeptBoards boards{.db = &call.db,
                      .document = call.document.SharedDictionary(),
                      .week = week,
                      .from = call.now,
                      .until = std::numeric_limits<int64_t>::max()};
    const std::vector<SqlRow> allTime = AllTimeBest(call);
    const std::vector<SqlRow> thisWeek = WeekBest(call, week);
    Community::PlayerObjects players(call);
    boards.allTime = Numbered(call, players, allTime);
    boards.thisWeek = Numbered(call, players, thisWeek);
    if (AnyClan(call))
        boards.clans = std::pair(ClansArea(call, std::nullopt), ClansArea(call, week));

    call.db.Run("DELETE FROM board_shown");
    for (const std::vector<SqlRow>* rows : {&allTime, &thisWeek}) {
        for (const SqlRow& row : *rows) {
            call.db.Run("INSERT OR IGNORE INTO board_shown VALUES (?)", row.Int("player"));
            if (row.Int("vip_until") > call.now)
                boards.until = std::min(boards.until, row.Int("vip_until"));
        }
    }
    call.db.Run("UPDATE board_version SET version = random()");
    boards.version = BoardVersion(call.db);
    return boards;
}

/// The game ranks by what it holds: the "nickName" and "score" of the form are only the client's view of them.
void SetScore(Call& call)
{
    Profile& player = call.Player();
    KeepRankedRow(call, player);
    const int64_t week = WeekStart(call.now);
    // The week's counts first: the triggers that tell a change of the week's board follow the week counted.
    CountWeek(call.db, week);

    std::unique_lock lock(keptLock);
    if (kept.db != &call.db || kept.document != call.document.SharedDictionary() || kept.week != week ||
        kept.version != BoardVersion(call.db) || call.now < kept.from || call.now >= kept.until)
        kept = MakeBoards(call, week);
    const KeptBoards boards = kept;
    lock.unlock();

    Value allTime = ValueDictionary{{social::board::WORLD, AllTimeWorld(call, boards.allTime)}};
    Value thisWeek = ValueDictionary{{social::board::WORLD, WeekWorld(call, boards.thisWeek, week)}};
    if (boards.clans) {
        allTime.Set(social::board::CLANS, boards.clans->first);
        thisWeek.Set(social::board::CLANS, boards.clans->second);
    }
    call.answer.Set(social::board::STATS,
                    ValueDictionary{{social::board::ALL_TIME, allTime}, {social::board::WEEK, thisWeek}});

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

    Value& notes = player.Notes();
    if (notes["weeklyAwardsSent"].BoolOr(false)) {
        notes.Set("weeklyAwardsSent", false);
        player.Set("weeklyAwards", Value::NewDictionary());
    }

    const int64_t thisWeek = WeekStart(call.now);
    const int64_t settled = notes["weeksSettledUntil"].LongOr(0);
    if (settled >= thisWeek)
        return;
    notes.Set("weeksSettledUntil", thisWeek);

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
    notes.Set("weeklyAwardsSent", true);
    player.SendWhole();
}

const Upkeep WEEKLY_AWARDS("weeklyAwards", PayWeeklyAwards);

const Area SCORES("scores", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS ranked_players (
            player INTEGER PRIMARY KEY REFERENCES players, nick TEXT NOT NULL, experience INTEGER NOT NULL,
            vip_until INTEGER NOT NULL, clan INTEGER, clan_info TEXT NOT NULL, active INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS ranked_by_experience ON ranked_players (experience DESC, player);
        CREATE TABLE IF NOT EXISTS weekly_scores (
            week INTEGER NOT NULL, player INTEGER NOT NULL REFERENCES players, points INTEGER NOT NULL,
            PRIMARY KEY (week, player));
        CREATE INDEX IF NOT EXISTS weekly_by_points ON weekly_scores (week, points DESC, player);
    )");
    // The clans' boards sum their members alone, and a place counts those ahead within an index.
    routes.Migration(TableVersion::BoardIndexes, R"(
        CREATE INDEX IF NOT EXISTS ranked_by_clan ON ranked_players (clan, experience) WHERE clan IS NOT NULL;
        CREATE INDEX IF NOT EXISTS weekly_by_player ON weekly_scores (week, player, points);
    )");
    // The counts behind every place, and what tells that the boards' kept rows changed. Triggers keep both, so that
    // whatever writes the rows keeps them, and a request that is undone undoes them too. Write the ranked rows and the
    // week's points with an upsert: the row that INSERT OR REPLACE drops fires no delete trigger.
    routes.Migration(TableVersion::BoardCounts, R"(
        CREATE TABLE IF NOT EXISTS board_counts (
            board TEXT NOT NULL, week INTEGER NOT NULL, level INTEGER NOT NULL, bucket INTEGER NOT NULL,
            players INTEGER NOT NULL, PRIMARY KEY (board, week, level, bucket)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS board_weeks (week INTEGER PRIMARY KEY);
        CREATE TRIGGER IF NOT EXISTS board_counts_ranked_in AFTER INSERT ON ranked_players BEGIN
            INSERT INTO board_counts SELECT 'experience', 0, value, (new.experience << 32 | 4294967295 - new.player)
                >> 8 * value, 1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
            INSERT INTO board_counts SELECT 'ids', 0, value, (4294967295 - new.player) >> 8 * value, 1 FROM
                json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_ranked_out AFTER DELETE ON ranked_players BEGIN
            INSERT INTO board_counts SELECT 'experience', 0, value, (old.experience << 32 | 4294967295 - old.player)
                >> 8 * value, -1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
            INSERT INTO board_counts SELECT 'ids', 0, value, (4294967295 - old.player) >> 8 * value, -1 FROM
                json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_week_in AFTER INSERT ON weekly_scores WHEN new.points > 0 AND
            new.week IN (SELECT week FROM board_weeks) BEGIN
            INSERT INTO board_counts SELECT 'points', new.week, value, (new.points << 32 | 4294967295 - new.player)
                >> 8 * value, 1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
            INSERT INTO board_counts SELECT 'earners', new.week, value, (4294967295 - new.player) >> 8 * value, 1
                FROM json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_week_out AFTER DELETE ON weekly_scores WHEN old.points > 0 AND
            old.week IN (SELECT week FROM board_weeks) BEGIN
            INSERT INTO board_counts SELECT 'points', old.week, value, (old.points << 32 | 4294967295 - old.player)
                >> 8 * value, -1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
            INSERT INTO board_counts SELECT 'earners', old.week, value, (4294967295 - old.player) >> 8 * value, -1
                FROM json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
        END;
        INSERT INTO board_counts SELECT 'experience', 0, value, (ranked_players.experience << 32 | 4294967295 -
            ranked_players.player) >> 8 * value, COUNT(*)
            FROM ranked_players, json_each('[1,2,3,4,5,6,7]') GROUP BY value, 4;
        INSERT INTO board_counts SELECT 'ids', 0, value, (4294967295 - ranked_players.player) >> 8 * value, COUNT(*)
            FROM ranked_players, json_each('[1,2,3,4,5,6,7]') GROUP BY value, 4;
        -- What every caller is shown of the boards is kept until one of these draws a new version: a player comes
        -- or goes, or one that they show changes, or one comes among the best hundred, or a clan changes. The players
        -- that they show are in board_shown.
        CREATE TABLE IF NOT EXISTS board_version (version INTEGER NOT NULL);
        INSERT INTO board_version VALUES (0);
        CREATE TABLE IF NOT EXISTS board_shown (player INTEGER PRIMARY KEY);
        CREATE TRIGGER IF NOT EXISTS board_changed_ranked_in AFTER INSERT ON ranked_players BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_ranked_out AFTER DELETE ON ranked_players BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_ranked AFTER UPDATE ON ranked_players
            WHEN old.player <> new.player OR old.clan IS NOT NULL OR new.clan IS NOT NULL OR
            EXISTS (SELECT 1 FROM board_shown WHERE player = new.player) OR EXISTS (SELECT 1 FROM clan_members WHERE
                player = new.player) OR
            (new.experience, -new.player) >= (SELECT experience, -player FROM ranked_players
                ORDER BY experience DESC, player LIMIT 1 OFFSET 99) IS NOT 0 BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_seen_in AFTER INSERT ON last_requests
            WHEN EXISTS (SELECT 1 FROM board_shown WHERE player = new.player) BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_seen AFTER UPDATE ON last_requests
            WHEN EXISTS (SELECT 1 FROM board_shown WHERE player = new.player) OR EXISTS (SELECT 1 FROM board_shown
                WHERE player = old.player) BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_seen_out AFTER DELETE ON last_requests
            WHEN EXISTS (SELECT 1 FROM board_shown WHERE player = old.player) BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_member_in AFTER INSERT ON clan_members BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_member AFTER UPDATE ON clan_members BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_member_out AFTER DELETE ON clan_members BEGIN
            UPDATE board_version SET version = random();
        END;
    )");
    // The week's counts that the first trigger for moved points kept may be wrong: they are dropped, and the next place
    // asked counts the week afresh from its rows.
    routes.Migration(TableVersion::BoardWeekMoves, R"(
        DROP TRIGGER IF EXISTS board_counts_week_moved;
        DELETE FROM board_counts WHERE board IN ('points', 'earners');
        DELETE FROM board_weeks;
    )");
    // Whether a week's row is one that the boards show is said once, by the view's trigger: each write of a week's
    // row hands it the rows that were and are. A write that changes nothing hands it none, and points that move within
    // the week hand it the higher row alone, which is shown whenever the lower one would be.
    //
    // A battle moves a player's experience and his week's points, never his id nor whether he earned this week: the
    // counts by id and of the earners have triggers of their own, which those moves leave asleep.
    routes.Migration(TableVersion::BoardWeekChanges, R"(
        DROP TRIGGER IF EXISTS board_changed_week_in;
        DROP TRIGGER IF EXISTS board_changed_week_out;
        DROP TRIGGER IF EXISTS board_changed_week;
        DROP TRIGGER IF EXISTS board_counts_ranked_moved;
        DROP TRIGGER IF EXISTS board_counts_week_moved;
        CREATE VIEW IF NOT EXISTS board_week_changes (week, player, points) AS SELECT 0, 0, 0 WHERE false;
        CREATE TRIGGER IF NOT EXISTS board_week_changed INSTEAD OF INSERT ON board_week_changes
            WHEN new.week IN (SELECT week FROM board_weeks) AND (
            EXISTS (SELECT 1 FROM board_shown WHERE player = new.player) OR EXISTS (SELECT 1 FROM clan_members WHERE
                player = new.player) OR
            EXISTS (SELECT 1 FROM ranked_players WHERE player = new.player AND clan IS NOT NULL) OR
            (new.points > 0 AND (new.points, -new.player) >= (SELECT points, -player FROM weekly_scores WHERE week =
                new.week AND points > 0 ORDER BY points DESC, player LIMIT 1 OFFSET 99) IS NOT 0)) BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_week_in AFTER INSERT ON weekly_scores BEGIN
            INSERT INTO board_week_changes VALUES (new.week, new.player, new.points);
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_week_out AFTER DELETE ON weekly_scores BEGIN
            INSERT INTO board_week_changes VALUES (old.week, old.player, old.points);
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_week AFTER UPDATE ON weekly_scores
            WHEN (old.week, old.player, old.points) IS NOT (new.week, new.player, new.points) BEGIN
            INSERT INTO board_week_changes SELECT old.week, old.player, old.points
                WHERE (old.week, old.player) IS NOT (new.week, new.player) OR old.points > new.points
                UNION ALL SELECT new.week, new.player, new.points
                WHERE (old.week, old.player) IS NOT (new.week, new.player) OR new.points > old.points;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_experience_moved AFTER UPDATE OF experience, player ON
            ranked_players WHEN (old.experience, old.player) IS NOT (new.experience, new.player) BEGIN
            INSERT INTO board_counts SELECT 'experience', 0, value, (old.experience << 32 | 4294967295 - old.player)
                >> 8 * value, -1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE (old.experience << 32 | 4294967295 - old.player) >> 8 * value <> (new.experience << 32 |
                    4294967295 - new.player) >> 8 * value ON CONFLICT DO UPDATE SET players = players +
                    excluded.players;
            INSERT INTO board_counts SELECT 'experience', 0, value, (new.experience << 32 | 4294967295 - new.player)
                >> 8 * value, 1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE (old.experience << 32 | 4294967295 - old.player) >> 8 * value <> (new.experience << 32 |
                    4294967295 - new.player) >> 8 * value ON CONFLICT DO UPDATE SET players = players +
                    excluded.players;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_id_moved AFTER UPDATE OF player ON ranked_players
            WHEN old.player <> new.player BEGIN
            INSERT INTO board_counts SELECT 'ids', 0, value, (4294967295 - old.player) >> 8 * value, -1 FROM
                json_each('[1,2,3,4,5,6,7]')
                WHERE (4294967295 - old.player) >> 8 * value <> (4294967295 - new.player) >> 8 * value ON CONFLICT DO
                    UPDATE SET players = players + excluded.players;
            INSERT INTO board_counts SELECT 'ids', 0, value, (4294967295 - new.player) >> 8 * value, 1 FROM
                json_each('[1,2,3,4,5,6,7]')
                WHERE (4294967295 - old.player) >> 8 * value <> (4294967295 - new.player) >> 8 * value ON CONFLICT DO
                    UPDATE SET players = players + excluded.players;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_week_moved AFTER UPDATE OF week, player, points ON weekly_scores
            WHEN (old.week, old.player, old.points) IS NOT (new.week, new.player, new.points) BEGIN
            INSERT INTO board_counts SELECT 'points', old.week, value, (old.points << 32 | 4294967295 - old.player)
                >> 8 * value, -1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE old.points > 0 AND old.week IN (SELECT week FROM board_weeks) AND NOT (new.points > 0 AND
                    new.week IN (SELECT week FROM board_weeks) AND old.week = new.week AND (old.points << 32 |
                    4294967295 - old.player) >> 8 * value = (new.points << 32 | 4294967295 - new.player) >> 8 *
                    value) ON CONFLICT DO UPDATE SET players = players + excluded.players;
            INSERT INTO board_counts SELECT 'points', new.week, value, (new.points << 32 | 4294967295 - new.player)
                >> 8 * value, 1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE new.points > 0 AND new.week IN (SELECT week FROM board_weeks) AND NOT (old.points > 0 AND
                    old.week IN (SELECT week FROM board_weeks) AND old.week = new.week AND (old.points << 32 |
                    4294967295 - old.player) >> 8 * value = (new.points << 32 | 4294967295 - new.player) >> 8 *
                    value) ON CONFLICT DO UPDATE SET players = players + excluded.players;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_earner_moved AFTER UPDATE OF week, player, points ON weekly_scores
            WHEN (old.week, old.player, old.points > 0) IS NOT (new.week, new.player, new.points > 0) BEGIN
            INSERT INTO board_counts SELECT 'earners', old.week, value, (4294967295 - old.player) >> 8 * value, -1
                FROM json_each('[1,2,3,4,5,6,7]')
                WHERE old.points > 0 AND old.week IN (SELECT week FROM board_weeks) AND NOT (new.points > 0 AND
                    new.week IN (SELECT week FROM board_weeks) AND old.week = new.week AND (4294967295 - old.player)
                    >> 8 * value = (4294967295 - new.player) >> 8 * value) ON CONFLICT DO UPDATE SET players =
                    players + excluded.players;
            INSERT INTO board_counts SELECT 'earners', new.week, value, (4294967295 - new.player) >> 8 * value, 1
                FROM json_each('[1,2,3,4,5,6,7]')
                WHERE new.points > 0 AND new.week IN (SELECT week FROM board_weeks) AND NOT (old.points > 0 AND
                    old.week IN (SELECT week FROM board_weeks) AND old.week = new.week AND (4294967295 - old.player)
                    >> 8 * value = (4294967295 - new.player) >> 8 * value) ON CONFLICT DO UPDATE SET players =
                    players + excluded.players;
        END;
    )");
    routes.Post("/statistics/setScore", SetScore);
    routes.AfterEach([](Call& call) { KeepRankedRow(call, call.Player()); });
});

const Area TOURNAMENT("tournament", [](Routes& routes) { routes.Post("/tournament/info", TournamentInfo); });

} // namespace

void KeepRankedRow(Call& call, const Profile& player)
{
    const Value& clan = player.Get("ClanInfo");
    const bool hasClan = clan.IsDictionary() && clan[social::clan::ID].ToLong().has_value();
    const std::string nick = player.Get("NickName").TextOr("");
    const int64_t vipUntil = player.Get("VipExpiration").LongOr(0);
    // Most requests change nothing of it, and then write nothing: "active" is the time of its last change.
    constexpr Sql UPSERT =
        "INSERT INTO ranked_players VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (player) DO UPDATE SET "
        "nick = excluded.nick, experience = excluded.experience, vip_until = excluded.vip_until, clan = excluded.clan, "
        "clan_info = excluded.clan_info, active = excluded.active WHERE (nick, experience, vip_until, clan, clan_info) "
        "IS NOT (excluded.nick, excluded.experience, excluded.vip_until, excluded.clan, excluded.clan_info)";
    if (hasClan)
        call.db.Run(UPSERT, player.Id(), nick, player.Experience(), vipUntil, clan[social::clan::ID].LongOr(0),
                    Json::Write(clan), call.now);
    else
        call.db.Run(UPSERT, player.Id(), nick, player.Experience(), vipUntil, nullptr, "", call.now);
}

int64_t AllTimeAhead(Database& db, int64_t player, int64_t experience)
{
    if (experience >= 0 && experience <= HIGHEST_SCORE && player >= 0 && player <= HIGHEST_ID && RankedFitTheKeys(db)) {
        const auto [first, last] = EarlierInBucket(player);
        return CountedAbove(db, "experience", 0, Key(experience, player)) +
               db.Count("SELECT COUNT(*) FROM ranked_players WHERE experience = ? AND player BETWEEN ? AND ?",
                        experience, first, last);
    }
    // Two counts, each a range of the index: as one condition with an OR, it would read every row.
    return db.Count("SELECT (SELECT COUNT(*) FROM ranked_players WHERE experience > ?1) + "
                    "(SELECT COUNT(*) FROM ranked_players WHERE experience = ?1 AND player < ?2)",
                    experience, player);
}

int64_t WeekAhead(Database& db, int64_t week, int64_t player, int64_t points)
{
    CountWeek(db, week);
    const bool counted = player >= 0 && player <= HIGHEST_ID && points <= HIGHEST_SCORE && WeekFitsTheKeys(db, week);
    const auto [first, last] = EarlierInBucket(player);
    if (points > 0) {
        if (counted)
            return CountedAbove(db, "points", week, Key(points, player)) +
                   db.Count("SELECT COUNT(*) FROM weekly_scores WHERE week = ? AND points = ? AND player BETWEEN ? "
                            "AND ?",
                            week, points, first, last);
        return db.Count("SELECT (SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND points > ?2) + "
                        "(SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND points = ?2 AND player < ?3)",
                        week, points, player);
    }
    // Those who earned, and those below him by id who did not. Every earner has a row of the boards, which the request
    // that counted his points kept.
    if (counted && RankedFitTheKeys(db)) {
        const int64_t rankedBefore =
            CountedAbove(db, "ids", 0, HIGHEST_ID - player) +
            db.Count("SELECT COUNT(*) FROM ranked_players WHERE player BETWEEN ? AND ?", first, last);
        const int64_t earnersBefore =
            CountedAbove(db, "earners", week, HIGHEST_ID - player) +
            db.Count("SELECT COUNT(*) FROM weekly_scores WHERE week = ? AND player BETWEEN ? AND ? AND points > 0",
                     week, first, last);
        return Counted(db, "earners", week) + rankedBefore - earnersBefore;
    }
    return db.Count("SELECT (SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND points > 0) + "
                    "(SELECT COUNT(*) FROM ranked_players WHERE player < ?2) - "
                    "(SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND player < ?2 AND points > 0)",
                    week, player);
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
