#include "backend/game_server/BattleLedger.h"

#include "backend/game_server/BattleCeiling.h"
#include "backend/game_server/DailyTasks.h"
#include "backend/game_server/WeeklyScores.h"
#include "engine/base/Logger.h"
#include "engine/base/Numbers.h"
#include "engine/realtime/Realtime.h"
#include "engine/value/Json.h"
#include "engine/web/wire/BattleRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace backend {
namespace {

using namespace engine;

constexpr int RANDOM_MAP = 1000;
constexpr int TEAM_MODE = 2;
constexpr int FIRST_PROLONGATION_PRICE = 4;
constexpr int FIRST_BONUS_PRICE = 1;
constexpr int DEFAULT_SANDBOX_LEVEL = 6;
/// Marks the stats of a battle that claimed more than it can pay.
constexpr const char* REFUSED = "isRefused";
/// The game's battle clock starts only once the start is answered, so it never runs ahead of the server's; this covers
/// the server's whole seconds and a game whose clock runs a little fast.
constexpr double CLOCK_MARGIN_SECONDS = 3;
/// A longer room name is none that the relay gives.
constexpr size_t LONGEST_ROOM_NAME = 64;

/// Counters of the stats that only the server keeps; the answer leaves them out.
constexpr std::string_view TALLIES[] = {"pickups",
                                        "killDrops",
                                        "mapPickups",
                                        "goldRush",
                                        "chain",
                                        "goldDrops",
                                        "silverDrops",
                                        "experienceDrops",
                                        "goldExpected",
                                        "silverExpected",
                                        "experienceExpected",
                                        "deathsBound",
                                        "hastenedRespawns",
                                        "level"};
/// What a player's battles that follow each other at once hold together, in the stats of the newest: when the chain
/// began, and what its earlier battles claimed and were believed.
constexpr const char* CHAIN = "chain";
constexpr const char* CHAIN_START = "since";
/// The counts that the time bounds, over a chain of battles as over one.
constexpr std::string_view CHAINED[] = {"frags",
                                        "assistKills",
                                        "deaths",
                                        "pickups",
                                        "killDrops",
                                        "mapPickups",
                                        "shoots",
                                        "hits",
                                        "mileage",
                                        "goldDrops",
                                        "silverDrops",
                                        "experienceDrops",
                                        "deathsBound",
                                        "hastenedRespawns",
                                        "goldExpected",
                                        "silverExpected",
                                        "experienceExpected"};
/// The drops of the fallen by kind: how many the battle claims, and how many its deaths give on average at most.
struct DropTally {
    DropKind kind;
    std::string_view claimed;
    std::string_view expected;
};
constexpr DropTally DROP_TALLIES[] = {{DropKind::Gold, "goldDrops", "goldExpected"},
                                      {DropKind::Silver, "silverDrops", "silverExpected"},
                                      {DropKind::Experience, "experienceDrops", "experienceExpected"}};
/// What a claim over a chain of battles is told as, after what it claims.
constexpr std::string_view IN_A_CHAIN = " in battles one after another";
/// How far back a player's luck with the drops is judged, beyond his chain of battles.
constexpr int64_t LUCK_DAYS = 3;
constexpr int64_t SECONDS_PER_DAY = 24 * 60 * 60;
/// The respawns that the server sold in the battle: each came back before the wait was out.
constexpr const char* HASTENED = "hastenedRespawns";

constexpr std::string_view EXPERIENCE = BattleItem::EXPERIENCE;

/// The bounds of the options document, which the service works out once rather than each battle.
const BattleCeiling& CeilingOf(const Call& call)
{
    if (!call.battleCeiling)
        throw std::logic_error("a battle is reported to a server that works out no bounds of its battles");
    return *call.battleCeiling;
}

const Value& Rules(const Call& call)
{
    return call.document["options"]["GameData"];
}

/// A member that the event must have, of the kind that `read` takes.
template <typename Read>
auto MemberOf(const Value& event, std::string_view name, Read read)
{
    try {
        return read(event.At(name));
    } catch (const ValueError& fault) {
        throw FaultyEvent(fault.what());
    } catch (const std::out_of_range& fault) {
        throw FaultyEvent(fault.what()); // it has no such member
    }
}

int64_t WholeIn(const Value& event, std::string_view name)
{
    return MemberOf(event, name, [](const Value& member) { return member.AsLong(); });
}

/// Any size, so that a claim beyond what the battle can pay is refused as such.
int64_t AmountIn(const Value& event, std::string_view name)
{
    const int64_t amount = WholeIn(event, name);
    if (amount < 0)
        throw FaultyEvent(fmt::format("'{}' is negative", name));
    return amount;
}

/// What so many prolongations of one battle put into its room's gold-rush pot: half of each price, rounded down.
int64_t Stakes(int64_t prolongations)
{
    int64_t stakes = 0;
    // The prices double; a handful of them fills any pot, and the balance stops the games long before 2^62.
    for (int64_t bought = 0; bought < std::min<int64_t>(prolongations, 62); ++bought)
        stakes += (int64_t{FIRST_PROLONGATION_PRICE} << bought) / 2;
    return stakes;
}

/// How long before a battle's start the room that fills its pot may have opened: as long as a battle lasts that
/// prolongs until its own stakes fill the pot.
double PotSeconds(const BattleCeiling& ceiling)
{
    int64_t prolongations = 0;
    while (Stakes(prolongations) < ceiling.GoldRushPot())
        ++prolongations;
    return ceiling.Length(prolongations);
}

/// A room that other games may share, by the name that the start report gives it. A game alone has a room of its own,
/// whatever its name, and a longer name is none that the relay gives.
bool IsSharedRoom(std::string_view room)
{
    return !room.empty() && room.size() <= LONGEST_ROOM_NAME && room != Realtime::OFFLINE_ROOM_NAME;
}

/// A player who left the choice to chance pays the price of the random map, whichever he got.
bool IsPriceOfMap(const Call& call, int64_t mapId, int64_t fuel)
{
    return std::ranges::any_of(call.document["options"]["Maps"].Items(), [&](const Value& map) {
        const int id = map["mapId"].IntOr(0);
        return (id == mapId || id == RANDOM_MAP) && map["fuelRequired"].IntOr(0) == fuel;
    });
}

/// A copy of the tree's own dictionary, which shares what lies within it: enough where only its members are replaced.
Value TopCopy(const Value& tree)
{
    return tree.IsDictionary() ? Value(ValueDictionary(tree.AsDictionary())) : tree;
}

/// Whether the tree reads back from its text as it stands: a number that is none, which no parsed text holds, is
/// written as null.
bool IsWrittenAsItStands(const Value& tree)
{
    if (tree.IsDouble())
        return std::isfinite(tree.AsDouble());
    if (tree.IsList())
        return std::ranges::all_of(tree.AsList(), IsWrittenAsItStands);
    if (tree.IsDictionary())
        return std::ranges::all_of(tree.AsDictionary(),
                                   [](const auto& entry) { return IsWrittenAsItStands(entry.second); });
    return true;
}

/// `BattleCeiling::LuckiestDrops` gives no bound below none but from what is no number, so it refuses no claim of none:
/// most reports claim no drops of a kind, and need none of its bisections.
bool IsNoClaim(double claim, double deaths, double expected)
{
    return claim <= 0 && !std::isnan(deaths) && !std::isnan(expected);
}

} // namespace

int64_t BattleLedger::Open(Call& call, const Value& report)
{
    // First, so that what it earned can pay for this one.
    SeeToEarlierBattles(call);

    Profile& player = call.Player();
    const int64_t fuel = report["fuel"].LongOr(-1);
    if (!IsPriceOfMap(call, report["mapId"].LongOr(0), fuel))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS,
                      fmt::format("{} fuel is no price of map {}", fuel, report["mapId"].LongOr(0)));
    if (player.Fuel() < static_cast<double>(fuel))
        throw Refusal(ErrorCode::SHOP_NOT_ENOUGH_MONEY, fmt::format("{} fuel, {} needed", player.Fuel(), fuel));
    player.AddFuel(-static_cast<double>(fuel));

    Value chain = ChainAfter(call, report["room"]["name"].TextOr(""), ValueDictionary{{CHAIN_START, call.now}});
    // Written once for the start and its report, which never changes it.
    const auto chainText = std::make_shared<const std::string>(Json::Write(chain));
    const bool isDoubleExp = std::ranges::count(player.Get("DoubleExpTanks").Items(), report["tank"]["tankId"]) > 0;
    const Value stats = ValueDictionary{{"isBattleAsVip", player.IsVip()},
                                        {"isDoubleExp", isDoubleExp},
                                        {"isNewbie", report["player"]["isNewbie"].BoolOr(false)},
                                        {"level", player.Level()},
                                        {CHAIN, std::move(chain)}};
    Json::WrittenParts parts;
    parts.Add(stats[CHAIN], chainText);
    const int64_t id = call.db.Insert("INSERT INTO battles (player, started, report, stats) VALUES (?, ?, ?, ?)",
                                      call.PlayerId(), call.now, Json::Write(report), Json::Write(stats, parts));
    // Its report comes next, most often: it need not parse again what was just written, where that reads back the same.
    if (call.keptProfiles && IsWrittenAsItStands(report) && IsWrittenAsItStands(stats))
        call.keptProfiles->BattleWritten(
            call.PlayerId(),
            NewestBattle{.id = id, .started = call.now, .report = report, .stats = stats, .chainText = chainText});
    else if (call.keptProfiles)
        // The battle kept is no longer his newest, which the next start takes it for.
        call.keptProfiles->BattleWritten(call.PlayerId(), std::nullopt);
    return id;
}

/// A battle that starts before the one before it could have run its course shares that one's time: the clock's margin
/// and what a battle may hold in its first moments are given once to the whole chain, so that ending battles at once
/// gains nothing; only the map of another room is that room's. One that follows a battle which could have run in full
/// begins a chain of its own.
Value BattleLedger::ChainAfter(Call& call, std::string_view room, Value fresh)
{
    // Only a start adds a battle, and it keeps the new one; a battle kept is so the player's newest.
    const NewestBattle* newest = call.keptProfiles ? call.keptProfiles->Battle(call.PlayerId()) : nullptr;
    std::optional<NewestBattle> read;
    if (!newest) {
        const auto row = call.db.Row(
            "SELECT started, stats, report FROM battles WHERE player = ? ORDER BY id DESC LIMIT 1", call.PlayerId());
        if (!row)
            return fresh;
        // Its report only for the room, which only a shared room asks for.
        newest = &read.emplace(NewestBattle{
            .started = row->Int(0), .report = IsSharedRoom(room) ? row->Json(2) : Value(), .stats = row->Json(1)});
    }
    const int64_t started = newest->started;
    const Value& stats = newest->stats;
    if (static_cast<double>(call.now - started) >=
        CeilingOf(call).Length(stats["prolongations"].LongOr(0)) + CLOCK_MARGIN_SECONDS)
        return fresh;
    Value chain = stats[CHAIN].IsDictionary() ? stats[CHAIN].Clone() : ValueDictionary{{CHAIN_START, started}};
    // A refused battle paid nothing, so what it claimed takes none of the chain's time.
    if (!stats[REFUSED].BoolOr(false)) {
        for (const std::string_view name : CHAINED)
            chain.Set(name, chain[name].DoubleOr(0) + stats[name].DoubleOr(0));
    }
    // Another room has a map of its own, laid out full for whoever comes in: a player who takes one room's bonuses,
    // leaves and goes on in the next finds the next one's there too. But a room's bonuses show only a while after his
    // start in it, so fresh maps come no faster: after a battle too short to have seen its own, the chain counts on.
    const bool isAnotherRoom = !IsSharedRoom(room) || newest->report["room"]["name"].TextOr("") != room;
    const bool couldSeeItsMap =
        static_cast<double>(call.now - started) + CLOCK_MARGIN_SECONDS >= battle::MAP_BONUS_APPEARANCE_SECONDS;
    if (isAnotherRoom && couldSeeItsMap) {
        chain.Set("pickups", chain["pickups"].DoubleOr(0) - chain["mapPickups"].DoubleOr(0));
        chain.Set("mapPickups", 0);
    }
    return chain;
}

/// A player has one battle at a time: one that is still open has lost its final report, or its game. Then the player's
/// last battles are kept, and those that a gold rush may still look at; what the player's page counts of the others
/// goes into his totals. Both are found first, the oldest first: closing a battle changes no more than its result.
void BattleLedger::SeeToEarlierBattles(Call& call)
{
    // Beyond the newest that are kept, and older than any gold rush looks.
    const int64_t lookedAt = call.now - ToLong(PotSeconds(CeilingOf(call)));
    std::vector<int64_t> open;
    std::vector<int64_t> forgotten;
    if (const NewestBattle* newest = call.keptProfiles ? call.keptProfiles->Battle(call.PlayerId()) : nullptr) {
        // Each start closes them all before it opens one, so the battle kept, which is the player's newest, is the only
        // one that can be open; and the newest are found by the index alone, the older ones read for their start only.
        if (newest->result.IsNull())
            open.push_back(newest->id);
        for (const SqlRow& row : call.db.Rows(R"(
                SELECT id FROM battles WHERE player = ?1 AND started < ?2
                    AND id < (SELECT id FROM battles WHERE player = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?3)
                ORDER BY id)",
                                              call.PlayerId(), lookedAt, KEPT_BATTLES - 1))
            forgotten.push_back(row.Int(0));
    } else {
        for (const SqlRow& row : call.db.Rows(R"(
                WITH oldest_kept AS (SELECT id FROM battles WHERE player = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?3)
                SELECT id, result = 'null', IFNULL(started < ?2 AND id < (SELECT id FROM oldest_kept), 0) FROM battles
                WHERE player = ?1 AND (result = 'null' OR (started < ?2 AND id < (SELECT id FROM oldest_kept)))
                ORDER BY id)",
                                              call.PlayerId(), lookedAt, KEPT_BATTLES - 1)) {
            if (row.Int(1) != 0)
                open.push_back(row.Int(0));
            if (row.Int(2) != 0)
                forgotten.push_back(row.Int(0));
        }
    }
    for (const int64_t battle : open) {
        BattleLedger ledger(call, battle);
        ledger.CloseUnreported();
        ledger.Store();
    }
    for (const int64_t battle : forgotten)
        Forget(call, battle);
}

void BattleLedger::CloseUnreported()
{
    result = Value::NewDictionary();
    // One that never reported an event has earned, and bought, nothing.
    if (call.db.Row("SELECT 1 FROM battle_events WHERE battle = ? LIMIT 1", id))
        Pay(Value());
}

/// What the player's page counts of a closed battle goes into his totals; a refused battle counts for nothing there
/// either.
void BattleLedger::Forget(Call& call, int64_t battle)
{
    call.db.Run(R"(
            INSERT INTO battle_totals (player, battles, max_kills_in_a_row, shoots, hits, frags, mileage, deaths)
            SELECT player, 1, COALESCE(json_extract(stats, '$.maxKillsInARow'), 0),
                   COALESCE(json_extract(stats, '$.shoots'), 0), COALESCE(json_extract(stats, '$.hits'), 0),
                   COALESCE(json_extract(stats, '$.frags'), 0), COALESCE(json_extract(stats, '$.mileage'), 0),
                   COALESCE(json_extract(stats, '$.deaths'), 0)
            FROM battles WHERE id = ? AND json_extract(stats, '$.isRefused') IS NULL
            ON CONFLICT (player) DO UPDATE SET battles = battles + 1,
                max_kills_in_a_row = MAX(max_kills_in_a_row, excluded.max_kills_in_a_row),
                shoots = shoots + excluded.shoots, hits = hits + excluded.hits, frags = frags + excluded.frags,
                mileage = mileage + excluded.mileage, deaths = deaths + excluded.deaths)",
                battle);
    call.db.Run("DELETE FROM battle_events WHERE battle = ?", battle);
    call.db.Run("DELETE FROM battles WHERE id = ?", battle);
}

BattleLedger::~BattleLedger() = default;

BattleLedger::BattleLedger(Call& call, int64_t battleId) : call(call), id(battleId)
{
    if (const NewestBattle* kept = call.keptProfiles ? call.keptProfiles->Battle(call.PlayerId()) : nullptr;
        kept && kept->id == id) {
        report = kept->report;
        // The battle only ever replaces a member of its stats and its result, never changes one within, so a copy of
        // their dictionaries is enough for the kept trees to stay as they were written: the chain stays shared.
        stats = TopCopy(kept->stats);
        result = TopCopy(kept->result);
        started = kept->started;
        if (kept->chainText) {
            writtenChain = kept->stats[CHAIN];
            chainText = kept->chainText;
        }
    } else {
        const auto row = call.db.Row("SELECT report, stats, result, started FROM battles WHERE id = ? AND player = ?",
                                     id, call.PlayerId());
        if (!row)
            throw Refusal(ErrorCode::BATTLE_NOT_FOUND, fmt::format("no battle {} of this player", id));
        report = row->Json(0);
        stats = row->Json(1);
        result = row->Json(2);
        started = row->Int(3);
    }
    room = report["room"]["name"].TextOr("");
}

void BattleLedger::Store() const
{
    // The chain as its start wrote it, unless the stats hold another by now.
    Json::WrittenParts parts;
    if (chainText)
        parts.Add(writtenChain, chainText);
    call.db.Run("UPDATE battles SET stats = ?, result = ? WHERE id = ?", Json::Write(stats, parts), Json::Write(result),
                id);
    if (!call.keptProfiles)
        return;
    // Written over the newest battle, it stays the newest: the next start chains on from it as it is now. Its trees
    // are shared, not copied, since the ledger is done with them.
    const NewestBattle* kept = call.keptProfiles->Battle(call.PlayerId());
    if (kept && kept->id == id && IsWrittenAsItStands(stats) && IsWrittenAsItStands(result))
        call.keptProfiles->BattleWritten(call.PlayerId(),
                                         NewestBattle{.id = id,
                                                      .started = started,
                                                      .report = report,
                                                      .stats = stats,
                                                      .result = result,
                                                      .chainText = parts.Find(stats[CHAIN]) ? chainText : nullptr});
    else
        call.keptProfiles->BattleWritten(call.PlayerId(), std::nullopt);
}

void BattleLedger::Kill(const Value& event)
{
    const int64_t experience = AmountIn(event, "experience");
    Believe(experience, Ceiling().KillExperience(), "experience for one kill");
    BelieveInTime("frags", 1, ByCeiling(&BattleCeiling::Kills), "kills", Returns::OfHisEnemies);
    EarnExperience(static_cast<double>(experience));
    Count("frags");
    Count("killsInARow");
    stats.Set("maxKillsInARow", std::max(Counter("killsInARow"), Counter("maxKillsInARow")));
}

void BattleLedger::AssistKill(const Value& event)
{
    const int64_t experience = AmountIn(event, "experience");
    Believe(experience, Ceiling().KillExperience(), "experience for one assist");
    BelieveInTime("assistKills", 1, ByCeiling(&BattleCeiling::Kills), "assists", Returns::OfHisEnemies);
    EarnExperience(static_cast<double>(experience) * Rules(call)["percentageExpForAssist"].DoubleOr(0));
    Count("assistKills");
}

void BattleLedger::Death(const Value&)
{
    BelieveInTime("deaths", 1, ByCeiling(&BattleCeiling::OwnDeaths), "deaths", Returns::OwnAlone);
    Count("deaths");
    stats.Set("killsInARow", 0);
}

void BattleLedger::TakeItem(const Value& event)
{
    const std::string name = MemberOf(event, "item", [](const Value& member) { return member.ToString(); });
    // Every pickup that the battle reports is one that it claims, a faulty one too, which an honest game never sends.
    Count("pickups");
    BelieveInTime("pickups", 0, ByCeiling(&BattleCeiling::Pickups), "pickups");
    const BattleItem* item = BattleItem::Named(name);
    if (!item)
        return;
    using enum BattleItem::Source;
    if (item->source == FallenUnit) {
        Count("killDrops");
        BelieveInTime("killDrops", 0, ByCeiling(&BattleCeiling::Deaths), "drops of the fallen");
        Count(item->drop);
    } else if (item->source == Map) {
        Count("mapPickups");
        BelieveInTime(
            "mapPickups", 0, [&](double seconds, int64_t) { return Ceiling().MapBonuses(seconds); },
            "bonuses of the map");
    }
    // The map's bonuses come one at a time, whatever amount they name.
    const int64_t amount = item->largest ? AmountIn(event, "amount") : 1;
    if (item->largest)
        Believe(amount, Ceiling().Pickup(*item), name, " in one pickup");
    // The stakes of the room are judged at the end, when the other players' purchases have had time to come in.
    if (item->source == GoldRush) {
        Believe(Counter("goldRush") + amount, Ceiling().GoldRushPot(), "gold from the gold rush");
        Count("goldRush", amount);
    }
    if (item->counter == EXPERIENCE)
        EarnExperience(static_cast<double>(amount));
    else
        Count(item->counter, amount);
}

BattleLedger::InTime BattleLedger::ByCeiling(int64_t (BattleCeiling::*most)(double, int64_t) const)
{
    return [this, most](double seconds, int64_t quickReturns) { return (Ceiling().*most)(seconds, quickReturns); };
}

const BattleCeiling& BattleLedger::Ceiling()
{
    return CeilingOf(call);
}

double BattleLedger::Seconds()
{
    const double elapsed = static_cast<double>(call.now - started) + CLOCK_MARGIN_SECONDS;
    return std::min(elapsed, Ceiling().Length(Counter("prolongations")));
}

double BattleLedger::ChainSeconds()
{
    const int64_t since = stats[CHAIN][CHAIN_START].LongOr(started);
    return static_cast<double>(started - std::min(since, started)) + Seconds();
}

double BattleLedger::Carried(std::string_view name) const
{
    return stats[CHAIN][name].DoubleOr(0);
}

void BattleLedger::BelieveInTime(std::string_view name, int64_t adding, const InTime& most, std::string_view what,
                                 Returns returns)
{
    const double claim = static_cast<double>(Counter(name) + adding);
    const int64_t others = returns == Returns::OwnAlone ? 0 : RoomOthers().quickReturns;
    const bool ownCount = returns != Returns::OfHisEnemies;
    Believe(claim, most(Seconds(), others + (ownCount ? Counter(HASTENED) : 0)), what);
    Believe(claim + Carried(name), most(ChainSeconds(), others + (ownCount ? ChainHastened() : 0)), what, IN_A_CHAIN);
}

int64_t BattleLedger::ChainHastened() const
{
    return Counter(HASTENED) + ToLong(Carried(HASTENED));
}

/// Who else played in the room: each came in fresh, and may have left his place to a fresh bot; each respawn that the
/// server sold there came back early. The lowest level among them, and the player's own, gives gold its best chance:
/// bots play at the players' average level. A game alone has a room of its own.
const BattleLedger::RoomFigures& BattleLedger::RoomOthers()
{
    if (roomOthers)
        return *roomOthers;
    const int64_t since = std::min(stats[CHAIN][CHAIN_START].LongOr(started), started);
    RoomFigures figures{.lowestLevel = std::min(stats["level"].IntOr(0), call.Player().Level())};
    if (IsSharedRoom(room)) {
        const auto others =
            call.db.Rows("SELECT stats FROM battles WHERE json_extract(report, '$.room.name') = ? AND started >= ? "
                         "AND player != ?",
                         room, since - ToLong(PotSeconds(Ceiling())), call.PlayerId());
        for (const SqlRow& other : others) {
            const Value otherStats = other.Json(0);
            figures.quickReturns += 2 + otherStats[HASTENED].LongOr(0);
            figures.lowestLevel = std::min(figures.lowestLevel, otherStats["level"].IntOr(0));
        }
    }
    roomOthers = figures;
    return *roomOthers;
}

/// The battle's events pass here one by one, so a claim beyond what the battle can pay is refused whole. The game
/// that made it has lied, so nothing else that it reports of this battle is believed either.
bool BattleLedger::Refuses(double claim, double most, std::string_view what, std::string_view more)
{
    if (claim <= most)
        return false;
    // Once is enough: the rest of a lying report is not believed anyway.
    if (IsRefused())
        return true;
    stats.Set(REFUSED, true);
    Logger::Warning(fmt::format("[Server] Battle {}: player {} claims {} {}{}, {} at most, {} s after its start; the "
                                "battle pays nothing",
                                id, call.PlayerId(), claim, what, more, most, call.now - started));
    return true;
}

void BattleLedger::Believe(double claim, int64_t most, std::string_view what, std::string_view more)
{
    if (Refuses(claim, static_cast<double>(most), what, more))
        throw FaultyEvent(fmt::format("{} {}{} is more than the battle can hold", claim, what, more));
}

bool BattleLedger::IsRefused() const
{
    return stats[REFUSED].BoolOr(false);
}

/// What the daily tasks and the player's page count of the final report.
void BattleLedger::CheckFinalStats()
{
    // By this battle's own time, and by the chain's.
    for (const auto& [seconds, held] : {std::pair{Seconds(), 0.0}, std::pair{ChainSeconds(), 1.0}}) {
        const auto shots = static_cast<double>(Ceiling().Shots(seconds));
        const auto claim = [&](std::string_view name) { return stats[name].DoubleOr(0) + held * Carried(name); };
        Refuses(claim("shoots"), shots, "shots");
        Refuses(claim("hits"), shots, "hits");
        Refuses(claim("mileage"), Ceiling().Mileage(seconds), "of mileage");
    }
}

/// A room's pot holds half of what each prolongation bought in it cost, 90 at most, and drops once: what its battles
/// take of it together is no more. A game alone has a room of its own, whatever its name.
void BattleLedger::CheckGoldRush()
{
    const int64_t claim = Counter("goldRush");
    if (claim == 0)
        return;
    int64_t staked = Stakes(Counter("prolongations"));
    int64_t taken = 0;
    if (IsSharedRoom(room)) {
        const auto others = call.db.Rows("SELECT stats, result FROM battles WHERE json_extract(report, '$.room.name') "
                                         "= ? AND started >= ? AND id != ?",
                                         room, started - ToLong(PotSeconds(Ceiling())), id);
        for (const SqlRow& other : others) {
            const Value otherStats = other.Json(0);
            staked += Stakes(otherStats["prolongations"].LongOr(0));
            if (other.Text(1) != "null" && !otherStats[REFUSED].BoolOr(false))
                taken += otherStats["goldRush"].LongOr(0);
        }
    }
    Refuses(static_cast<double>(claim), static_cast<double>(std::min(staked, Ceiling().GoldRushPot()) - taken),
            "gold from the gold rush of the room's stakes");
}

int64_t BattleLedger::GoldPickedUp() const
{
    return IsRefused() ? 0 : Counter("gold");
}

int64_t BattleLedger::UnpaidPurchases() const
{
    return std::max<int64_t>(Counter("goldSpent") - GoldPickedUp(), 0);
}

void BattleLedger::UseConsumable(const Value& event)
{
    const int64_t consumableId = WholeIn(event, "consumableId");
    Profile& player = call.Player();
    if (player.ConsumableCount(consumableId) <= 0)
        throw FaultyEvent(fmt::format("there is no consumable {} left", consumableId));
    player.AddConsumables(consumableId, -1);
}

void BattleLedger::EarnExperience(double points)
{
    stats.Set(EXPERIENCE, stats[EXPERIENCE].DoubleOr(0) + points);
}

void BattleLedger::BuyProlongation(const Value&)
{
    BuyAtDoublingPrice("prolongations", FIRST_PROLONGATION_PRICE);
}

void BattleLedger::BuyBonus(const Value&)
{
    BuyAtDoublingPrice("boughtBonuses", FIRST_BONUS_PRICE);
}

void BattleLedger::BuyHastenRespawn(const Value&)
{
    const Value& rules = Rules(call);
    const bool isInSandbox = rules["isFreeSandboxRespawn"].BoolOr(false) &&
                             call.Player().Level() <= rules["playerSandboxLevel"].IntOr(DEFAULT_SANDBOX_LEVEL);
    if (!isInSandbox && !stats["isBattleAsVip"].BoolOr(false) && !call.Player().IsVip())
        Spend(rules["hastenPrice"].IntOr(1));
    // Only a fallen unit can come back sooner: a respawn hastened with none pending is paid for but counts for nothing.
    if (Counter(HASTENED) < Counter("deaths"))
        Count(HASTENED);
}

void BattleLedger::BuyAtDoublingPrice(std::string_view purchases, int64_t firstPrice)
{
    Spend(firstPrice << Counter(purchases));
    Count(purchases);
}

void BattleLedger::Spend(int64_t gold)
{
    if (call.Player().Balance(Currency::Gold) + GoldPickedUp() - Counter("goldSpent") < gold)
        throw FaultyEvent(fmt::format("the player cannot pay {} gold", gold));
    Count("goldSpent", gold);
}

void BattleLedger::End(const Value& event)
{
    for (const char* counter : {"shoots", "hits", "takenHits", "givenDamage", "takenDamage"})
        stats.Set(counter, event["stats"][counter].IntOr(0));
    stats.Set("mileage", event["stats"]["odometer"].DoubleOr(0));
    result = ValueDictionary{{"place", event["place"].IntOr(0)},
                             {"isProperBattleEnd", event["isProperBattleEnd"].BoolOr(false)},
                             {"isEnoughPlayers", event["isEnoughPlayers"].BoolOr(false)}};
    if (!IsRefused())
        CheckFinalStats();
    Pay(event);
}

void BattleLedger::Pay(const Value& finalReport)
{
    if (!IsRefused())
        CheckGoldRush();
    if (!IsRefused())
        CheckDrops();
    // A lying report earns nothing, not even its award; what was bought in it is still owed.
    if (IsRefused())
        return Settle(-UnpaidPurchases());

    // The award comes first, so that it too can cover what was spent.
    if (const Value award = AwardFor(finalReport); !award.IsNull()) {
        result.Set("award", award);
        call.Player().Earn(Money::Read(award));
    }
    WriteIncome();
    PayIncome();
    CountDailyTasks();
    KeepDraws();
}

/// The room's deaths that the chain of battles up to this one's end can hold, beyond what its earlier battles held.
double BattleLedger::DeathsBound()
{
    const double chainDeaths =
        static_cast<double>(Ceiling().Deaths(ChainSeconds(), RoomOthers().quickReturns + ChainHastened()));
    return std::max(chainDeaths - Carried("deathsBound"), 0.0);
}

/// Each drop of the fallen is one draw of the games, so how many of each kind a player picks up over many deaths is
/// bounded by the chance of that kind: over the chain, whose time this battle shares, and over his last days, over
/// which an honest player's luck evens out and a steady forger's does not. The bound lets pass all but one honest run
/// in `BattleCeiling::ONE_IN`.
///
/// A player's level, and with it the chance of gold, changes from battle to battle, so each battle keeps the drops
/// that its deaths give on average: the kinds are drawn apart for each death, and such a sum strays above its mean no
/// more than a run of as many draws at the average chance does.
void BattleLedger::CheckDrops()
{
    const double deaths = DeathsBound();
    stats.Set("deathsBound", deaths);
    // And whether any day is too old: a delete that finds none costs more than this look.
    const auto days = call.db.Row(R"(
        SELECT TOTAL(deaths), TOTAL(gold), TOTAL(silver), TOTAL(experience), TOTAL(gold_expected),
               TOTAL(silver_expected), TOTAL(experience_expected),
               EXISTS (SELECT 1 FROM battle_draws WHERE player = ?1 AND day <= ?2)
        FROM battle_draws WHERE player = ?1 AND day > ?2)",
                                  call.PlayerId(), call.now / SECONDS_PER_DAY - LUCK_DAYS);
    holdsOldDraws = days->Int(7) != 0;
    for (size_t kind = 0; kind < std::size(DROP_TALLIES); ++kind) {
        const DropTally& tally = DROP_TALLIES[kind];
        const double expected = deaths * Ceiling().DropChance(tally.kind, RoomOthers().lowestLevel);
        stats.Set(tally.expected, expected);
        const auto claim = static_cast<double>(Counter(tally.claimed));
        const double chainClaim = claim + Carried(tally.claimed);
        const double chainDeaths = deaths + Carried("deathsBound");
        const double chainExpected = expected + Carried(tally.expected);
        if (!IsNoClaim(chainClaim, chainDeaths, chainExpected))
            Refuses(chainClaim, BattleCeiling::LuckiestDrops(chainDeaths, chainExpected), tally.claimed, IN_A_CHAIN);
        const auto column = static_cast<int>(kind);
        const double daysClaim = claim + days->Real(1 + column);
        const double daysDeaths = deaths + days->Real(0);
        const double daysExpected = expected + days->Real(4 + column);
        if (!IsNoClaim(daysClaim, daysDeaths, daysExpected))
            Refuses(daysClaim, BattleCeiling::LuckiestDrops(daysDeaths, daysExpected),
                    fmt::format("{} in {} days", tally.claimed, LUCK_DAYS));
    }
}

/// What the player's last days hold, for the drops of the battles to come; older days are judged no more.
void BattleLedger::KeepDraws()
{
    if (holdsOldDraws)
        call.db.Run("DELETE FROM battle_draws WHERE player = ? AND day <= ?", call.PlayerId(),
                    call.now / SECONDS_PER_DAY - LUCK_DAYS);
    call.db.Run(R"(
        INSERT INTO battle_draws (player, day, deaths, gold, silver, experience, gold_expected, silver_expected,
                                  experience_expected)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)
        ON CONFLICT (player, day) DO UPDATE SET deaths = deaths + excluded.deaths, gold = gold + excluded.gold,
            silver = silver + excluded.silver, experience = experience + excluded.experience,
            gold_expected = gold_expected + excluded.gold_expected,
            silver_expected = silver_expected + excluded.silver_expected,
            experience_expected = experience_expected + excluded.experience_expected)",
                call.PlayerId(), call.now / SECONDS_PER_DAY, stats["deathsBound"].DoubleOr(0), Counter("goldDrops"),
                Counter("silverDrops"), Counter("experienceDrops"), stats["goldExpected"].DoubleOr(0),
                stats["silverExpected"].DoubleOr(0), stats["experienceExpected"].DoubleOr(0));
}

/// What a battle does for the tasks of the day, by the names that the client's task panel counts.
void BattleLedger::CountDailyTasks()
{
    Profile& player = call.Player();
    const bool isVip = stats["isBattleAsVip"].BoolOr(false);
    const std::pair<const char*, int64_t> progress[] = {
        {"move", ToLong(stats["mileage"].DoubleOr(0))},
        {"Shoot", Counter("shoots")},
        {"Hit", Counter("hits")},
        {"Kill", Counter("frags")},
        {"Die", Counter("deaths")},
        {"Prolong", Counter("prolongations")},
        {"EarnFuel", Counter("fuel")},
        {"EarnSilver", Counter(isVip ? "silverVIP" : "silverBase")},
        {"EarnExperience", Counter(isVip ? "experienceVIP" : "experienceBase")},
    };
    for (const auto& [action, amount] : progress)
        DailyTasks::Count(player, action, amount);
}

Value BattleLedger::AwardFor(const Value& finalReport) const
{
    if (!result["isProperBattleEnd"].BoolOr(false) || !result["isEnoughPlayers"].BoolOr(false) || !HasRunItsLength())
        return {};
    const Value& awards = call.document["server"]["battle"];
    if (report["mode"].IntOr(0) == TEAM_MODE) {
        const bool hasWon = finalReport["myTeamScore"].DoubleOr(0) > finalReport["enemyTeamScore"].DoubleOr(0);
        return hasWon ? awards["awardForTeamWin"] : Value();
    }
    const int place = result["place"].IntOr(0);
    return place >= 1 && place <= awards["awardsByPlace"].Count() ? awards["awardsByPlace"].Items()[place - 1]
                                                                  : Value();
}

/// A proper end comes once the player's own battle has lasted the mode's length: each game counts its battle from
/// the appearance of its own unit, which waits for the start's answer, however long the room ran before. So a player
/// wins at most one award for each battle's length of his time, whatever rooms he opens.
bool BattleLedger::HasRunItsLength() const
{
    return static_cast<double>(call.now - started) + CLOCK_MARGIN_SECONDS >= CeilingOf(call).Length(0);
}

void BattleLedger::WriteIncome()
{
    const Value& vipRates = call.document["options"]["ProfileInfo"];
    const double experience = stats[EXPERIENCE].DoubleOr(0) * (stats["isDoubleExp"].BoolOr(false) ? 2 : 1);
    stats.Set("experienceBase", ToInt(experience));
    stats.Set("experienceVIP", ToInt(experience * vipRates["vipExpRate"].DoubleOr(1)));
    stats.Set("silverVIP", ToInt(static_cast<double>(Counter("silverBase")) * vipRates["vipSilverRate"].DoubleOr(1)));
}

void BattleLedger::PayIncome()
{
    Profile& player = call.Player();
    const bool isVip = stats["isBattleAsVip"].BoolOr(false);
    Settle(Counter("gold") - Counter("goldSpent"));
    player.Earn(Money::Silver(Counter(isVip ? "silverVIP" : "silverBase")));
    player.AddExperience(Counter(isVip ? "experienceVIP" : "experienceBase"));
    CountWeeklyExperience(call, Counter(isVip ? "experienceVIP" : "experienceBase"));
    player.AddFuel(static_cast<double>(Counter("fuel")));

    if (!stats["isDoubleExp"].BoolOr(false))
        return;
    Value others = Value::NewList();
    for (const Value& unitId : player.Get("DoubleExpTanks").Items()) {
        if (unitId != report["tank"]["tankId"])
            others.Add(unitId);
    }
    player.Set("DoubleExpTanks", others);
}

void BattleLedger::Settle(int64_t gold)
{
    Profile& player = call.Player();
    player.Earn(Money::Gold(std::max<int64_t>(gold, -player.Balance(Currency::Gold))));
}

void BattleLedger::AnswerFinalReport()
{
    call.answer.Set("result", result);
    // Only read from here on, so the answer may share the members rather than copy them.
    ValueDictionary shown;
    for (const auto& [name, value] : stats.Entries()) {
        if (std::ranges::find(TALLIES, name) == std::end(TALLIES))
            shown.Add(name, value);
    }
    call.answer.Set("stats", std::move(shown));
    // Also for a client whose first answer got lost.
    for (const char* member : {"Gold", "Silver", "Experience", "Fuel", "DoubleExpTanks", "Consumables"})
        call.Player().Resend(member);
}

} // namespace backend
