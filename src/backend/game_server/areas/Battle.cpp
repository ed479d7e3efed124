// A battle as one player reports it: a start, batches of events, and a last event that closes it.

#include "backend/game_server/BattleLedger.h"
#include "backend/game_server/Database.h"
#include "backend/game_server/KeptParts.h"
#include "backend/game_server/LogLine.h"
#include "backend/game_server/Routes.h"
#include "engine/base/Logger.h"
#include "engine/value/Json.h"

#include <map>

namespace backend {
namespace {

using namespace engine;

/// An event without a handler is only recorded.
const std::map<std::string, void (BattleLedger::*)(const Value&)> EVENT_HANDLERS = {
    {"/battle/begin", nullptr},
    {"/battle/kill", &BattleLedger::Kill},
    {"/battle/assistKill", &BattleLedger::AssistKill},
    {"/battle/death", &BattleLedger::Death},
    {"/battle/useConsumable", &BattleLedger::UseConsumable},
    {"/battle/reload", nullptr},
    {"/battle/buyBonus", &BattleLedger::BuyBonus},
    {"/battle/buyProlongation", &BattleLedger::BuyProlongation},
    {"/battle/buyHastenRespawn", &BattleLedger::BuyHastenRespawn},
    {"/battle/forceRespawn", nullptr},
    {"/battle/takeItem", &BattleLedger::TakeItem},
    {"/battle/end", &BattleLedger::End},
};

void StartBattle(Call& call)
{
    const Value& setup = call.document["server"]["battle"];
    call.answer.Set("battleId", BattleLedger::Open(call, call.Json("json")));
    call.answer.Set("options", ValueDictionary{{"BonusDispatcher", setup["BonusDispatcher"]}});
    // Some hundred names, the same for every start: written once, not a byte at a time for each.
    const Value names = call.keptBattleParts
                            ? call.keptBattleParts->Get(call, "botNames", [&] { return setup["botNames"]; })
                            : setup["botNames"];
    call.answer.Set("bots", ValueDictionary{{"names", names}});
}

/// The events of one batch that were passed over, told once: a forged report may hold thousands.
struct Skipped {
    int64_t count = 0;
    std::string first; ///< The path of the first and why.

    void Add(const Value& event, std::string_view why)
    {
        if (count++ == 0)
            first = fmt::format("'{}': {}", ForLog(event["path"].TextOr("")), why);
    }

    void Tell(const BattleLedger& battle) const
    {
        if (count == 1)
            Logger::Warning(fmt::format("[Server] Battle {} skips the event {}", battle.Id(), first));
        else if (count > 1)
            Logger::Warning(
                fmt::format("[Server] Battle {} skips {} events, the first of them {}", battle.Id(), count, first));
    }
};

/// An event that the battle already has, from a batch whose answer got lost, is passed over. So is a faulty one: the
/// client would send a refused batch again for ever. Any other failure, of the server's own, fails the whole batch and
/// undoes it, so that the game's next try counts it.
void Apply(Call& call, BattleLedger& battle, const Value& event, Skipped& skipped)
{
    const auto skip = [&](std::string_view why) { skipped.Add(event, why); };
    const auto handler = EVENT_HANDLERS.find(event["path"].TextOr(""));
    if (handler == EVENT_HANDLERS.end() || !event["eventId"].IsInteger())
        return skip("its path is unknown, or it has no id");

    const bool isNew = call.db.Run("INSERT OR IGNORE INTO battle_events VALUES (?, ?, ?, ?)", battle.Id(),
                                   event["eventId"].AsLong(), handler->first, Json::Write(event));
    // The answer that told what a resent event changed got lost, so this one tells the stock again: before the final
    // report nothing else of the profile changes.
    if (!isNew)
        call.Player().Resend("Consumables");
    try {
        if (isNew && handler->second)
            (battle.*handler->second)(event);
    } catch (const FaultyEvent& fault) {
        skip(fault.what());
    }
}

void TakeEvents(Call& call)
{
    BattleLedger battle(call, call.Int("battleId"));
    bool holdsFinalReport = false;
    Skipped skipped;
    for (const std::string& text : call.form.All("events[]")) {
        const Value event = Json::Parse(text).value_or(Value());
        // What the client queued behind its final report is too late to count.
        if (!battle.IsClosed())
            Apply(call, battle, event, skipped);
        holdsFinalReport |= event["path"] == "/battle/end";
    }
    skipped.Tell(battle);

    if (battle.IsClosed() && !holdsFinalReport)
        throw Refusal(ErrorCode::BATTLE_CLOSED, "the battle has ended");
    battle.Store();
    if (battle.IsClosed())
        battle.AnswerFinalReport();
}

const Area BATTLE("battle", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS battles (
            id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL REFERENCES players, started INTEGER NOT NULL,
            report TEXT NOT NULL, stats TEXT NOT NULL, result TEXT NOT NULL DEFAULT 'null');
        CREATE TABLE IF NOT EXISTS battle_events (
            battle INTEGER NOT NULL REFERENCES battles, number INTEGER NOT NULL, path TEXT NOT NULL,
            event TEXT NOT NULL, PRIMARY KEY (battle, number));
    )");
    // A battle's room bounds its gold rush. What a player's page counts of his battles outlives the oldest of them.
    routes.Migration(TableVersion::BoundedBattles, R"(
        CREATE INDEX IF NOT EXISTS battles_by_player ON battles (player, id);
        CREATE INDEX IF NOT EXISTS battles_by_room ON battles (json_extract(report, '$.room.name'), started);
        CREATE TABLE IF NOT EXISTS battle_totals (
            player INTEGER PRIMARY KEY REFERENCES players, battles INTEGER NOT NULL,
            max_kills_in_a_row INTEGER NOT NULL, shoots INTEGER NOT NULL, hits INTEGER NOT NULL,
            frags INTEGER NOT NULL, mileage REAL NOT NULL, deaths INTEGER NOT NULL);
    )");
    // How many drops of each kind a player picked up over his days, against the deaths that could have dropped them
    // and how many of each kind they give on average.
    routes.Migration(TableVersion::BattleDraws, R"(
        CREATE TABLE battle_draws (
            player INTEGER NOT NULL REFERENCES players, day INTEGER NOT NULL, deaths REAL NOT NULL,
            gold INTEGER NOT NULL, silver INTEGER NOT NULL, experience INTEGER NOT NULL, gold_expected REAL NOT NULL,
            silver_expected REAL NOT NULL, experience_expected REAL NOT NULL, PRIMARY KEY (player, day));
    )");
    // A battle's id is one above the highest, with no counter to write at each start: every player's newest battle
    // is kept, so the highest id given stays in the table and none is given again. The events and the draws lie in
    // their key's order, a b-tree each rather than the rows and their key apart.
    routes.Migration(TableVersion::FewerPagesWritten, R"(
        CREATE TABLE battles_numbered (
            id INTEGER PRIMARY KEY, player INTEGER NOT NULL REFERENCES players, started INTEGER NOT NULL,
            report TEXT NOT NULL, stats TEXT NOT NULL, result TEXT NOT NULL DEFAULT 'null');
        INSERT INTO battles_numbered (id, player, started, report, stats, result)
            SELECT id, player, started, report, stats, result FROM battles ORDER BY id;
        CREATE TABLE battle_events_in_order (
            battle INTEGER NOT NULL REFERENCES battles_numbered, number INTEGER NOT NULL, path TEXT NOT NULL,
            event TEXT NOT NULL, PRIMARY KEY (battle, number)) WITHOUT ROWID;
        -- An event whose battle has gone (an older server's leftovers) could pass for a new battle's of its number.
        INSERT INTO battle_events_in_order (battle, number, path, event)
            SELECT battle, number, path, event FROM battle_events WHERE battle IN (SELECT id FROM battles_numbered)
            ORDER BY battle, number;
        DROP TABLE battle_events;
        DROP TABLE battles;
        DELETE FROM sqlite_sequence WHERE name = 'battles';
        ALTER TABLE battles_numbered RENAME TO battles;
        ALTER TABLE battle_events_in_order RENAME TO battle_events;
        CREATE INDEX battles_by_player ON battles (player, id);
        CREATE INDEX battles_by_room ON battles (json_extract(report, '$.room.name'), started);
        CREATE TABLE battle_draws_in_order (
            player INTEGER NOT NULL REFERENCES players, day INTEGER NOT NULL, deaths REAL NOT NULL,
            gold INTEGER NOT NULL, silver INTEGER NOT NULL, experience INTEGER NOT NULL, gold_expected REAL NOT NULL,
            silver_expected REAL NOT NULL, experience_expected REAL NOT NULL, PRIMARY KEY (player, day)) WITHOUT ROWID;
        INSERT INTO battle_draws_in_order (player, day, deaths, gold, silver, experience, gold_expected,
                                           silver_expected, experience_expected)
            SELECT player, day, deaths, gold, silver, experience, gold_expected, silver_expected, experience_expected
            FROM battle_draws;
        DROP TABLE battle_draws;
        ALTER TABLE battle_draws_in_order RENAME TO battle_draws;
    )");
    routes.Post("/battle/start", StartBattle);
    routes.Post("/battle/events", TakeEvents);
});

} // namespace
} // namespace backend
