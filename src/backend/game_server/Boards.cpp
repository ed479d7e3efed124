#include "backend/game_server/Boards.h"

#include "backend/game_server/BoardKey.h"
#include "backend/game_server/Community.h"
#include "backend/game_server/WeeklyScores.h"
#include "engine/value/Json.h"
#include "engine/web/wire/SocialAnswers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace backend {

using namespace engine;

namespace {

// A place comes from counts of players that the database keeps by triggers in `board_counts`, whatever writes the
// rows and whether or not its request is undone. Each counted row has a key (`Boards::Key`): "experience" over
// `ranked_players` and "points" over the earners of a week in `weekly_scores` key by the score, "ids" over
// `ranked_players` and "earners" over a week's earners by the id alone. Level L, from 1 to `Boards::LEVELS`, counts
// the keys by their value shifted right by `Boards::SHIFTS[L - 1]`, so the keys above one are the buckets above its
// own within its bucket of the next level, summed over the levels, and those above it within its own bucket of 256
// keys, which the table's own index counts: at most 7 short ranges, however many players there are. A level holds
// fewer rows than the players, and a change of score writes about two rows of it where ids are below 65,536. A score
// or an id outside the key's bits is counted all the same, but wrongly placed, so a board that holds one falls back to
// counting the rows.

/// The bits of a key that part it from the others of its own bucket at the first level, of 256 keys.
constexpr int64_t OWN_BUCKET = (int64_t{1} << Boards::SHIFTS[0]) - 1;

/// The ids that share the bucket of 256 keys with a player's and come before his: the first and the last.
std::pair<int64_t, int64_t> EarlierInBucket(int64_t player)
{
    return {Boards::HIGHEST_ID - ((Boards::HIGHEST_ID - player) | OWN_BUCKET), player - 1};
}

/// The ids that share the bucket of 256 keys with a player's and come after his, his own first: the first and the last.
std::pair<int64_t, int64_t> LaterInBucket(int64_t player)
{
    return {player, Boards::HIGHEST_ID - ((Boards::HIGHEST_ID - player) & ~OWN_BUCKET)};
}

/// Each level's range of buckets in `board_counts`: the first key of the bucket above them, the first and the last
/// bucket, and whether their players count for (1) or against (-1).
using LevelRanges = std::array<int64_t, 4 * Boards::LEVELS>;

/// The lowest and the highest key that a board counts, or a span that holds them.
struct KeySpan {
    int64_t lowest = 0;
    int64_t highest = std::numeric_limits<int64_t>::max();
};

/// The ranges that hold the players whom a board counts with a key above this one, but for those in its own bucket of
/// 256 keys, which `withOwnBucket` counts too.
///
/// At each level those are the buckets above the key's own within its bucket of the level above. The shorter side of
/// the key's bucket is read: where more buckets that the span of the board's keys reaches lie above it, it is the
/// count of the bucket of the level above less the buckets up to the key's own (ids are handed out from 1, so a
/// board of ids fills one end of its buckets). That count of the level above is one bucket of that level's range,
/// which is widened by it (the side above) or narrowed (the side below), so each level reads one range whichever side
/// it takes. Either side gives the same count.
///
/// The sparse level has no count of the last bucket under each parent, so it reads neither that bucket nor one above
/// it: a key in a bucket before the last takes the side below, and one in the last takes the side of the level below
/// it, which leaves the bucket out (above, an empty range; below, narrowed to those before it).
LevelRanges RangesAbove(int64_t key, const KeySpan& span, bool withOwnBucket = false)
{
    LevelRanges ranges;
    // The key's own bucket of 256 is counted as a level below would hand on the count of its bucket: the first
    // level's range takes that bucket in.
    bool lastBelow = withOwnBucket;
    for (int level = 1; level <= Boards::LEVELS; ++level) {
        const int shift = Boards::SHIFTS[level - 1];
        const int above = level < Boards::LEVELS ? Boards::SHIFTS[level] : 64;
        const int64_t siblings = (int64_t{1} << (above - shift)) - 1;
        const int64_t bucket = key >> shift;
        const int64_t bucketsAbove = std::min(bucket | siblings, span.highest >> shift) - bucket;
        const int64_t bucketsBelow = bucket - std::max(bucket & ~siblings, span.lowest >> shift);
        bool below = level < Boards::LEVELS && bucketsBelow < bucketsAbove;
        if (level == Boards::SPARSE_LEVEL)
            below = (bucket & siblings) == siblings ? lastBelow : true;
        int64_t* range = &ranges[4 * (level - 1)];
        range[0] = above < 64 ? key >> above << above : 0;
        if (below) {
            range[1] = bucket & ~siblings;
            range[2] = lastBelow ? bucket - 1 : bucket;
            range[3] = -1;
        } else {
            range[1] = lastBelow ? bucket : bucket + 1;
            range[2] = bucket | siblings;
            range[3] = 1;
        }
        lastBelow = below;
    }
    return ranges;
}

// A place is one statement: the ranges of the counts, a row of `?1` to `?24` for each level, and the rows of the key's
// own bucket of 256. The parameters after the ranges are the statement's own.
static_assert(Boards::LEVELS == 6, "a range for each level");
#define LEVEL_RANGES                                                                                                   \
    "(VALUES (1, ?1, ?2, ?3, ?4), (2, ?5, ?6, ?7, ?8), (3, ?9, ?10, ?11, ?12), (4, ?13, ?14, ?15, ?16), "              \
    "(5, ?17, ?18, ?19, ?20), (6, ?21, ?22, ?23, ?24)) AS ranges"
/// The players in the ranges of `board_counts` of the board `board` and the week `week`. A level whose range is empty
/// is passed over before its seek: most are, on a board by id, whose upper levels each hold one bucket.
#define IN_LEVEL_RANGES(board, week)                                                                                   \
    "(SELECT COALESCE(SUM(players * ranges.column5), 0) FROM " LEVEL_RANGES                                            \
    " CROSS JOIN board_counts WHERE ranges.column3 <= ranges.column4 AND board = " board " AND week = " week           \
    " AND parent = ranges.column2 AND level = ranges.column1 AND bucket BETWEEN ranges.column3 AND ranges.column4)"

// Laid out by hand, since a formatter would cut the spliced text apart.
// clang-format off
/// Those ahead of a ranked player of all time: the ranges, and those of his experience in his bucket of 256 keys
/// (`?25`), from the id `?26` to `?27`.
constexpr char ALL_TIME_PLACE[] =
    "SELECT " IN_LEVEL_RANGES("'experience'", "0") " + "
        "(SELECT COUNT(*) FROM ranked_players WHERE experience = ?25 AND player BETWEEN ?26 AND ?27)";
/// Those ahead of an earner of the week `?25`: the ranges, and those of his points (`?26`) in his bucket of 256 keys,
/// from the id `?27` to `?28`.
constexpr char EARNERS_PLACE[] =
    "SELECT " IN_LEVEL_RANGES("'points'", "?25") " + "
        "(SELECT COUNT(*) FROM weekly_scores WHERE week = ?25 AND points = ?26 AND player BETWEEN ?27 AND ?28)";
/// Those ahead of a ranked player who did not earn in the week `?25`: every earner (the whole top level, `?29`), and
/// the ranked before him who did not earn. Those are the ranges of the ids less those of the earners, and, as `?28`
/// is 1 or -1, with or less the same of the ids from `?26` to `?27` in his bucket of 256.
constexpr char OTHERS_PLACE[] =
    "SELECT (SELECT COALESCE(SUM(players), 0) FROM board_counts WHERE board = 'earners' AND week = ?25 AND "
        "parent = 0 AND level = ?29) + "
        IN_LEVEL_RANGES("'ids'", "0") " - " IN_LEVEL_RANGES("'earners'", "?25") " + ?28 * ("
        "(SELECT COUNT(*) FROM ranked_players WHERE player BETWEEN ?26 AND ?27) - "
        "(SELECT COUNT(*) FROM weekly_scores WHERE week = ?25 AND player BETWEEN ?26 AND ?27 AND points > 0))";
// clang-format on

/// Runs a place's statement with the ranges and then its own parameters.
template <typename... Parameters>
int64_t CountPlace(Database& db, Sql sql, const LevelRanges& ranges, const Parameters&... parameters)
{
    return std::apply([&](const auto&... bounds) { return db.Count(sql, bounds..., parameters...); }, ranges);
}

/// Whether every key that the boards count fits its bits: every ranked player's experience and id, and every earner's
/// points and id in the week.
struct KeysFit {
    bool ranked = false;
    bool week = false;
    /// Where they fit, the keys of each board.
    KeySpan experience, ids, points, earners;
};

KeysFit KeysFitIn(Database& db, int64_t week)
{
    const SqlRow range = db.Totals(
        "SELECT (SELECT MIN(experience) FROM ranked_players) AS lowest, (SELECT MAX(experience) FROM ranked_players) "
        "AS highest, (SELECT MIN(player) FROM ranked_players) AS first, (SELECT MAX(player) FROM ranked_players) AS "
        "last, (SELECT MAX(points) FROM weekly_scores WHERE week = ?1) AS highestPoints, (SELECT MIN(player) FROM "
        "weekly_scores WHERE week = ?1) AS firstEarner, (SELECT MAX(player) FROM weekly_scores WHERE week = ?1) AS "
        "lastEarner",
        week);
    KeysFit fit{.ranked = range.IsNull("lowest") ||
                          (range.Int("lowest") >= 0 && range.Int("highest") <= Boards::HIGHEST_SCORE &&
                           range.Int("first") >= 0 && range.Int("last") <= Boards::HIGHEST_ID),
                .week = range.IsNull("highestPoints") ||
                        (range.Int("highestPoints") <= Boards::HIGHEST_SCORE && range.Int("firstEarner") >= 0 &&
                         range.Int("lastEarner") <= Boards::HIGHEST_ID)};
    if (fit.ranked && !range.IsNull("lowest")) {
        fit.experience = {Boards::Key(range.Int("lowest"), range.Int("last")),
                          Boards::Key(range.Int("highest"), range.Int("first"))};
        fit.ids = {Boards::Key(0, range.Int("last")), Boards::Key(0, range.Int("first"))};
    }
    // Those of the week's rows who earned are among them.
    if (fit.week && !range.IsNull("highestPoints")) {
        fit.points = {Boards::Key(0, range.Int("lastEarner")),
                      Boards::Key(std::max<int64_t>(range.Int("highestPoints"), 0), range.Int("firstEarner"))};
        fit.earners = {Boards::Key(0, range.Int("lastEarner")), Boards::Key(0, range.Int("firstEarner"))};
    }
    return fit;
}

/// Those ahead of a player on the all-time board, for keys that fit or not.
int64_t AllTimeAheadOf(Database& db, int64_t player, int64_t experience, const KeysFit& fit)
{
    if (experience >= 0 && experience <= Boards::HIGHEST_SCORE && player >= 0 && player <= Boards::HIGHEST_ID &&
        fit.ranked) {
        const auto [first, last] = EarlierInBucket(player);
        return CountPlace(db, ALL_TIME_PLACE, RangesAbove(Boards::Key(experience, player), fit.experience), experience,
                          first, last);
    }
    // Two counts, each a range of the index: as one condition with an OR, it would read every row.
    return db.Count("SELECT (SELECT COUNT(*) FROM ranked_players WHERE experience > ?1) + "
                    "(SELECT COUNT(*) FROM ranked_players WHERE experience = ?1 AND player < ?2)",
                    experience, player);
}

/// Those ahead of a player on the board of a week whose counts are kept, for keys that fit or not.
int64_t WeekAheadOf(Database& db, int64_t week, int64_t player, int64_t points, const KeysFit& fit)
{
    const bool counted = player >= 0 && player <= Boards::HIGHEST_ID && points <= Boards::HIGHEST_SCORE && fit.week;
    const auto [first, last] = EarlierInBucket(player);
    if (points > 0) {
        if (counted)
            return CountPlace(db, EARNERS_PLACE, RangesAbove(Boards::Key(points, player), fit.points), week, points,
                              first, last);
        return db.Count("SELECT (SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND points > ?2) + "
                        "(SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND points = ?2 AND player < ?3)",
                        week, points, player);
    }
    // Those who earned, and those below him by id who did not: the ranked before him less the earners before him.
    // Every earner has a row of the boards, which the request that counted his points kept.
    if (counted && fit.ranked) {
        // Both boards key by the id alone, so the same ranges serve them. Of his own bucket of 256 ids the shorter
        // side is read: those before him, or those from him on, which the whole bucket, counted with those above it,
        // leaves.
        const auto [later, lastInBucket] = LaterInBucket(player);
        const KeySpan idsOfBoth{std::min(fit.ids.lowest, fit.earners.lowest),
                                std::max(fit.ids.highest, fit.earners.highest)};
        const bool fromBehind = lastInBucket - later < later - first;
        const auto [low, high] = fromBehind ? std::pair(later, lastInBucket) : std::pair(first, last);
        return CountPlace(db, OTHERS_PLACE, RangesAbove(Boards::Key(0, player), idsOfBoth, fromBehind), week, low, high,
                          fromBehind ? -1 : 1, Boards::LEVELS);
    }
    return db.Count("SELECT (SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND points > 0) + "
                    "(SELECT COUNT(*) FROM ranked_players WHERE player < ?2) - "
                    "(SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND player < ?2 AND points > 0)",
                    week, player);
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
    // clang-format off
    db.Run("INSERT INTO board_counts (board, week, parent, level, bucket, players) "
           "SELECT 'points', week, " BOARD_PARENT("points", "player") ", value, " BOARD_BUCKET("points", "player") ", "
           "COUNT(*) FROM weekly_scores, " BOARD_LEVELS " WHERE week = ? AND points > 0 AND "
           BOARD_HOLDS("points", "player") " GROUP BY value, 5",
           week);
    db.Run("INSERT INTO board_counts (board, week, parent, level, bucket, players) "
           "SELECT 'earners', week, " BOARD_PARENT("0", "player") ", value, " BOARD_BUCKET("0", "player") ", "
           "COUNT(*) FROM weekly_scores, " BOARD_LEVELS " WHERE week = ? AND points > 0 AND "
           BOARD_HOLDS("0", "player") " GROUP BY value, 5",
           week);
    // clang-format on
}

/// The options document's country, which is all this server knows of where a player is.
std::string CountryCode(const Call& call)
{
    return call.document["location"]["country_code"].TextOr("xx");
}

/// A row of a board: the player as every list shows him, with the board's score in place of his experience. The row
/// holds the columns of `shown_players` and the board's `score`.
Value PlayerEntry(Call& call, Community::PlayerObjects& players, const SqlRow& row, int64_t place)
{
    Value entry = players.Of(row.Int("player"), row);
    entry.Set(social::player::SCORE, row.Int("score"));
    entry.Set(social::board::PLACE, place);
    entry.Set(social::board::COUNTRY_CODE, CountryCode(call));
    return entry;
}

/// The best of a board, and the caller's own row with its true place when he is not among them. The answer takes the
/// rows' text as it stands: the best rows' kept text, and the caller's row written after them.
Value PlayersArea(Call& call, Community::PlayerObjects& players, const engine::ValueList& bestRows,
                  const std::vector<int64_t>& bestPlayers, const std::shared_ptr<const std::string>& bestText,
                  const std::optional<SqlRow>& own, int64_t ahead)
{
    ValueList board;
    board.reserve(bestRows.size() + 1);
    board.assign(bestRows.begin(), bestRows.end());
    std::shared_ptr<const std::string> text = bestText;
    if (own && std::ranges::find(bestPlayers, call.PlayerId()) == bestPlayers.end()) {
        board.push_back(PlayerEntry(call, players, *own, ahead + 1));
        // The kept list's text but for its closing bracket, then the caller's row.
        const std::string ownText = Json::Write(board.back());
        std::string written;
        written.reserve(bestText->size() + ownText.size() + 1);
        written.append(*bestText, 0, bestText->size() - 1);
        if (!bestRows.empty())
            written += ',';
        written += ownText;
        written += ']';
        text = std::make_shared<const std::string>(std::move(written));
    }
    const Value rows = std::move(board);
    call.written.Add(rows, std::move(text));
    return ValueDictionary{{social::board::NAME, "World"}, {social::board::ROWS, rows}};
}

// Both boards' rows are those of `shown_players` with the player's score on the board; best first and ties by id.

std::vector<SqlRow> AllTimeBest(Call& call)
{
    return call.db.Rows("SELECT *, experience AS score FROM shown_players ORDER BY experience DESC, player LIMIT ?",
                        Boards::LENGTH);
}

/// Those who earned this week, best first, then those who did not, by id; from the week's index rather than from
/// every ranked player.
std::vector<SqlRow> WeekBest(Call& call, int64_t week)
{
    std::vector<SqlRow> best =
        call.db.Rows("SELECT shown_players.*, points AS score FROM weekly_scores JOIN shown_players USING (player) "
                     "WHERE week = ? AND points > 0 ORDER BY points DESC, weekly_scores.player LIMIT ?",
                     week, Boards::LENGTH);
    if (std::ssize(best) < Boards::LENGTH) {
        for (SqlRow& row : call.db.Rows("SELECT *, 0 AS score FROM shown_players WHERE NOT EXISTS (SELECT 1 FROM "
                                        "weekly_scores WHERE week = ? AND weekly_scores.player = shown_players.player "
                                        "AND points > 0) ORDER BY player LIMIT ?",
                                        week, Boards::LENGTH - std::ssize(best)))
            best.push_back(std::move(row));
    }
    return best;
}

/// The caller's own rows of both boards, read at once: all time's, and the week's, whose score is his points of the
/// week, or 0. None while he has no row of the boards.
std::pair<std::optional<SqlRow>, std::optional<SqlRow>> OwnRows(Call& call, int64_t week)
{
    std::optional<SqlRow> allTime = call.db.Row(
        "SELECT *, experience AS score, COALESCE((SELECT points FROM weekly_scores WHERE week = ?1 AND player = ?2), "
        "0) AS week_score FROM shown_players WHERE player = ?2",
        week, call.PlayerId());
    if (!allTime)
        return {};
    SqlRow thisWeek = *allTime;
    thisWeek.columns[thisWeek.Column("score")] = allTime->columns[allTime->Column("week_score")];
    return {std::move(allTime), std::move(thisWeek)};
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
    if (clans.size() > Boards::LENGTH)
        clans.resize(Boards::LENGTH);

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

int64_t BoardVersion(Database& db)
{
    const auto row = db.Row("SELECT version FROM board_version");
    return row ? row->Int(0) : 0;
}

} // namespace

int64_t Boards::Key(int64_t score, int64_t player)
{
    return score << 32 | (HIGHEST_ID - player);
}

int64_t Boards::AllTimeAhead(Database& db, int64_t player, int64_t experience)
{
    // Only the ranked players' half of the keys' check counts here, whatever the week.
    return AllTimeAheadOf(db, player, experience, KeysFitIn(db, 0));
}

int64_t Boards::WeekAhead(Database& db, int64_t week, int64_t player, int64_t points)
{
    CountWeek(db, week);
    return WeekAheadOf(db, week, player, points, KeysFitIn(db, week));
}

Value Boards::Stats(Call& call)
{
    const int64_t week = WeekStart(call.now);
    // The week's counts first: the triggers that tell a change of the week's board follow the week counted.
    CountWeek(call.db, week);
    if (!IsUpToDate(call, week))
        kept = Make(call, week);
    const Kept& shown = *kept;

    const auto [allTimeOwn, weekOwn] = OwnRows(call, week);
    Community::PlayerObjects players(call);
    const KeysFit fit = allTimeOwn ? KeysFitIn(call.db, week) : KeysFit{};
    Value allTime = ValueDictionary{
        {social::board::WORLD,
         PlayersArea(call, players, shown.allTime.rows, shown.allTime.players, shown.allTime.text, allTimeOwn,
                     allTimeOwn ? AllTimeAheadOf(call.db, call.PlayerId(), allTimeOwn->Int("score"), fit) : 0)}};
    Value thisWeek = ValueDictionary{
        {social::board::WORLD,
         PlayersArea(call, players, shown.thisWeek.rows, shown.thisWeek.players, shown.thisWeek.text, weekOwn,
                     weekOwn ? WeekAheadOf(call.db, week, call.PlayerId(), weekOwn->Int("score"), fit) : 0)}};
    if (shown.clans) {
        for (const ClansBoard* clans : {&shown.clans->first, &shown.clans->second})
            call.written.Add(clans->board, clans->text);
        allTime.Set(social::board::CLANS, shown.clans->first.board);
        thisWeek.Set(social::board::CLANS, shown.clans->second.board);
    }
    return ValueDictionary{{social::board::ALL_TIME, allTime}, {social::board::WEEK, thisWeek}};
}

bool Boards::IsUpToDate(Call& call, int64_t week)
{
    return kept && kept->week == week && kept->version == BoardVersion(call.db) && call.now >= kept->from &&
           call.now < kept->until;
}

/// The boards as they stand now, under a new version, which a request undone after it would take back.
Boards::Kept Boards::Make(Call& call, int64_t week)
{
    Kept boards{.week = week, .from = call.now, .until = std::numeric_limits<int64_t>::max()};
    const std::vector<SqlRow> allTime = AllTimeBest(call);
    const std::vector<SqlRow> thisWeek = WeekBest(call, week);
    Community::PlayerObjects players(call);
    for (const auto& [rows, best] : {std::pair{&allTime, &boards.allTime}, std::pair{&thisWeek, &boards.thisWeek}}) {
        int64_t place = 0;
        for (const SqlRow& row : *rows) {
            best->rows.push_back(PlayerEntry(call, players, row, ++place));
            best->players.push_back(row.Int("player"));
        }
        best->text = std::make_shared<const std::string>(Json::Write(Value(best->rows)));
    }
    if (AnyClan(call)) {
        const auto withText = [](Value board) {
            auto text = std::make_shared<const std::string>(Json::Write(board));
            return ClansBoard{std::move(board), std::move(text)};
        };
        boards.clans = std::pair(withText(ClansArea(call, std::nullopt)), withText(ClansArea(call, week)));
    }

    Value shownPlayers = Value::NewList();
    for (const std::vector<SqlRow>* rows : {&allTime, &thisWeek}) {
        for (const SqlRow& row : *rows) {
            shownPlayers.Add(row.Int("player"));
            if (row.Int("vip_until") > call.now)
                boards.until = std::min(boards.until, row.Int("vip_until"));
        }
    }
    call.db.Run("DELETE FROM board_shown");
    call.db.Run("INSERT OR IGNORE INTO board_shown SELECT value FROM json_each(?)", Json::Write(shownPlayers));
    call.db.Run("UPDATE board_version SET version = random()");
    boards.version = BoardVersion(call.db);
    return boards;
}

} // namespace backend
