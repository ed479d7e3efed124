// A battle as one player reports it: a start, batches of events, and a last event that closes it.

#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"
#include "engine/value/Json.h"

#include <map>

namespace backend {
namespace {

using namespace engine;

/// One player's battle, for the length of a request.
struct Battle {
    static Battle Load(Call& call);
    void Store(Database& db) const;

    bool IsClosed() const { return !result.IsNull(); }
    void Count(std::string_view counter) { stats.Set(counter, stats[counter].LongOr(0) + 1); }

    int64_t id;
    Value stats;  ///< What the answer to the final report will say.
    Value result; ///< Null until that report.
};

Battle Battle::Load(Call& call)
{
    const int64_t id = call.Int("battleId");
    const auto row = call.db.Row("SELECT stats, result FROM battles WHERE id = ? AND player = ?", id, call.PlayerId());
    if (!row)
        throw Refusal(ErrorCode::BATTLE_NOT_FOUND);
    return {id, Json::Parse(row->Text(0)).value(), Json::Parse(row->Text(1)).value()};
}

void Battle::Store(Database& db) const
{
    db.Run("UPDATE battles SET stats = ?, result = ? WHERE id = ?", Json::Write(stats), Json::Write(result), id);
}

void OnKill(Call&, Battle& battle, const Value&)
{
    battle.Count("frags");
    battle.Count("killsInARow");
    if (battle.stats["killsInARow"].LongOr(0) > battle.stats["maxKillsInARow"].LongOr(0))
        battle.Count("maxKillsInARow");
}

void OnDeath(Call&, Battle& battle, const Value&)
{
    battle.Count("deaths");
    battle.stats.Set("killsInARow", 0);
}

void OnEnd(Call&, Battle& battle, const Value& event)
{
    for (const char* counter : {"shoots", "hits", "takenHits", "givenDamage", "takenDamage"})
        battle.stats.Set(counter, event["stats"][counter].IntOr(0));
    battle.stats.Set("mileage", event["stats"]["odometer"].DoubleOr(0));
    battle.result = ValueDictionary{{"place", event["place"].IntOr(0)},
                                    {"isProperBattleEnd", event["isProperBattleEnd"].BoolOr(false)},
                                    {"isEnoughPlayers", event["isEnoughPlayers"].BoolOr(false)}};
}

/// An event without a handler is only recorded.
const std::map<std::string, void (*)(Call&, Battle&, const Value&)> EVENT_HANDLERS = {
    {"/battle/begin", nullptr},
    {"/battle/kill", OnKill},
    {"/battle/assistKill", [](Call&, Battle& battle, const Value&) { battle.Count("assistKills"); }},
    {"/battle/death", OnDeath},
    {"/battle/useConsumable", nullptr},
    {"/battle/reload", nullptr},
    {"/battle/buyBonus", nullptr},
    {"/battle/buyProlongation", nullptr},
    {"/battle/buyHastenRespawn", nullptr},
    {"/battle/forceRespawn", nullptr},
    {"/battle/takeItem", nullptr},
    {"/battle/end", OnEnd},
};

void StartBattle(Call& call)
{
    const Value report = call.Json("json");
    if (!report.IsDictionary())
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS);
    const Value stats = ValueDictionary{{"isBattleAsVip", call.Player().IsVip()},
                                        {"isNewbie", report["player"]["isNewbie"].BoolOr(false)}};
    call.answer.Set("battleId",
                    call.db.Insert("INSERT INTO battles (player, started, report, stats) VALUES (?, ?, ?, ?)",
                                   call.PlayerId(), call.now, Json::Write(report), Json::Write(stats)));
}

/// An event that the battle already has, from a batch whose answer got lost, is passed over.
void Apply(Call& call, Battle& battle, const Value& event)
{
    if (!event["eventId"].IsInteger())
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS);
    const auto handler = EVENT_HANDLERS.find(event["path"].TextOr(""));
    if (handler == EVENT_HANDLERS.end())
        throw Refusal(ErrorCode::BATTLE_UNKNOWN_EVENT_TYPE);

    // What the client queued behind its final report is too late to count.
    if (battle.IsClosed())
        return;
    const bool isNew = call.db.Run("INSERT OR IGNORE INTO battle_events VALUES (?, ?, ?, ?)", battle.id,
                                   event["eventId"].AsLong(), handler->first, Json::Write(event));
    if (isNew && handler->second)
        handler->second(call, battle, event);
}

void TakeEvents(Call& call)
{
    Battle battle = Battle::Load(call);
    bool holdsFinalReport = false;
    for (const std::string& text : call.form.All("events[]")) {
        const Value event = Json::Parse(text).value_or(Value());
        Apply(call, battle, event);
        holdsFinalReport |= event["path"] == "/battle/end";
    }

    if (battle.IsClosed() && !holdsFinalReport)
        throw Refusal(ErrorCode::BATTLE_CLOSED);
    battle.Store(call.db);
    if (holdsFinalReport) {
        call.answer.Set("result", battle.result);
        call.answer.Set("stats", battle.stats);
    }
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
    routes.Post("/battle/start", StartBattle);
    routes.Post("/battle/events", TakeEvents);
});

} // namespace
} // namespace backend
