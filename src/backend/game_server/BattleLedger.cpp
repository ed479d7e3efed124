#include "backend/game_server/BattleLedger.h"

#include "backend/game_server/BattleCeiling.h"
#include "backend/game_server/DailyTasks.h"
#include "backend/game_server/WeeklyScores.h"
#include "engine/base/Numbers.h"
#include "engine/value/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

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

/// Items that are counted by the piece.
const std::map<std::string, std::string_view> ITEM_COUNTERS = {
    {"Fuel", "fuel"},    {"Boost", "speedBoosters"}, {"Reload", "reloadBoosters"}, {"Attack", "attackBoosters"},
    {"Health", "heals"}, {"Landmine", "mines"},      {"MissileShell", "missiles"}};

const Value& Rules(const Call& call)
{
    return call.document["options"]["GameData"];
}

/// Any size, so that a claim beyond what the battle can pay is refused as such.
int64_t AmountIn(const Value& event, std::string_view name)
{
    const int64_t amount = event.At(name).AsLong();
    if (amount < 0)
        throw ValueError(fmt::format("'{}' is negative", name));
    return amount;
}

/// A player who left the choice to chance pays the price of the random map, whichever he got.
bool IsPriceOfMap(const Call& call, int64_t mapId, int64_t fuel)
{
    return std::ranges::any_of(call.document["options"]["Maps"].Items(), [&](const Value& map) {
        const int id = map["mapId"].IntOr(0);
        return (id == mapId || id == RANDOM_MAP) && map["fuelRequired"].IntOr(0) == fuel;
    });
}

} // namespace

int64_t BattleLedger::Open(Call& call, const Value& report)
{
    Profile& player = call.Player();
    const int64_t fuel = report["fuel"].LongOr(-1);
    if (!IsPriceOfMap(call, report["mapId"].LongOr(0), fuel))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS,
                      fmt::format("{} fuel is no price of map {}", fuel, report["mapId"].LongOr(0)));
    if (player.Fuel() < static_cast<double>(fuel))
        throw Refusal(ErrorCode::SHOP_NOT_ENOUGH_MONEY, fmt::format("{} fuel, {} needed", player.Fuel(), fuel));
    player.AddFuel(-static_cast<double>(fuel));
    CloseAbandoned(call);

    const bool isDoubleExp = std::ranges::count(player.Get("DoubleExpTanks").Items(), report["tank"]["tankId"]) > 0;
    const Value stats = ValueDictionary{{"isBattleAsVip", player.IsVip()},
                                        {"isDoubleExp", isDoubleExp},
                                        {"isNewbie", report["player"]["isNewbie"].BoolOr(false)}};
    return call.db.Insert("INSERT INTO battles (player, started, report, stats) VALUES (?, ?, ?, ?)", call.PlayerId(),
                          call.now, Json::Write(report), Json::Write(stats));
}

/// A battle that never reported its end pays nothing, but what was bought in it is still owed.
void BattleLedger::CloseAbandoned(Call& call)
{
    while (const auto row =
               call.db.Row("SELECT id FROM battles WHERE player = ? AND result = 'null'", call.PlayerId())) {
        BattleLedger battle(call, row->Int(0));
        if (const int64_t owed = battle.UnpaidPurchases(); owed > 0)
            battle.Settle(-owed);
        battle.result = Value::NewDictionary();
        battle.Store();
    }
}

BattleLedger::~BattleLedger() = default;

BattleLedger::BattleLedger(Call& call, int64_t battleId) : call(call), id(battleId)
{
    const auto row =
        call.db.Row("SELECT report, stats, result FROM battles WHERE id = ? AND player = ?", id, call.PlayerId());
    if (!row)
        throw Refusal(ErrorCode::BATTLE_NOT_FOUND, fmt::format("no battle {} of this player", id));
    report = row->Json(0);
    stats = row->Json(1);
    result = row->Json(2);
}

void BattleLedger::Store() const
{
    call.db.Run("UPDATE battles SET stats = ?, result = ? WHERE id = ?", Json::Write(stats), Json::Write(result), id);
}

void BattleLedger::Kill(const Value& event)
{
    const int64_t experience = AmountIn(event, "experience");
    Believe(experience, Ceiling().KillExperience(), "experience for one kill");
    Believe(Counter("frags") + 1, Ceiling().Deaths(Counter("prolongations")), "kills");
    EarnExperience(static_cast<double>(experience));
    Count("frags");
    Count("killsInARow");
    stats.Set("maxKillsInARow", std::max(Counter("killsInARow"), Counter("maxKillsInARow")));
}

void BattleLedger::AssistKill(const Value& event)
{
    const int64_t experience = AmountIn(event, "experience");
    Believe(experience, Ceiling().KillExperience(), "experience for one assist");
    Believe(Counter("assistKills") + 1, Ceiling().Deaths(Counter("prolongations")), "assists");
    EarnExperience(static_cast<double>(experience) * Rules(call)["percentageExpForAssist"].DoubleOr(0));
    Count("assistKills");
}

void BattleLedger::Death(const Value&)
{
    Count("deaths");
    stats.Set("killsInARow", 0);
}

void BattleLedger::TakeItem(const Value& event)
{
    const std::string item = event.At("item").ToString();
    // The event itself is already recorded, and so is a refused one, which an honest game never sends.
    const int64_t pickups =
        call.db.Row("SELECT COUNT(*) FROM battle_events WHERE battle = ? AND path = '/battle/takeItem'", id)->Int(0);
    Believe(pickups, Ceiling().Pickups(Counter("prolongations")), "pickups");
    if (item == "Gold" || item == "GoldRush" || item == "Silver" || item == "Experience")
        Believe(AmountIn(event, "amount"), Ceiling().Pickup(item), fmt::format("{} in one pickup", item));
    if (item == "Gold" || item == "GoldRush")
        Count("gold", AmountIn(event, "amount"));
    else if (item == "Silver")
        Count("silverBase", AmountIn(event, "amount"));
    else if (item == "Experience")
        EarnExperience(static_cast<double>(AmountIn(event, "amount")));
    else if (const auto counter = ITEM_COUNTERS.find(item); counter != ITEM_COUNTERS.end())
        Count(counter->second);
}

const BattleCeiling& BattleLedger::Ceiling()
{
    if (!ceiling)
        ceiling = std::make_unique<BattleCeiling>(call.document);
    return *ceiling;
}

/// The battle's events pass here one by one, so a claim beyond what the battle can pay is refused whole. The game
/// that made it has lied, so nothing else that it reports of this battle is believed either.
void BattleLedger::Believe(int64_t claim, int64_t most, std::string_view what)
{
    if (claim <= most)
        return;
    stats.Set(REFUSED, true);
    throw std::runtime_error(
        fmt::format("player {} claims {} {}, {} at most; the battle pays nothing", call.PlayerId(), claim, what, most));
}

int64_t BattleLedger::GoldPickedUp() const
{
    return stats[REFUSED].BoolOr(false) ? 0 : Counter("gold");
}

int64_t BattleLedger::UnpaidPurchases() const
{
    return std::max<int64_t>(Counter("goldSpent") - GoldPickedUp(), 0);
}

void BattleLedger::UseConsumable(const Value& event)
{
    const int64_t consumableId = event.At("consumableId").AsLong();
    Profile& player = call.Player();
    if (player.ConsumableCount(consumableId) <= 0)
        throw ValueError(fmt::format("there is no consumable {} left", consumableId));
    player.AddConsumables(consumableId, -1);
}

void BattleLedger::EarnExperience(double points)
{
    stats.Set("experience", stats["experience"].DoubleOr(0) + points);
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
}

void BattleLedger::BuyAtDoublingPrice(std::string_view purchases, int64_t firstPrice)
{
    Spend(firstPrice << Counter(purchases));
    Count(purchases);
}

void BattleLedger::Spend(int64_t gold)
{
    if (call.Player().Balance(Currency::Gold) + GoldPickedUp() - Counter("goldSpent") < gold)
        throw std::runtime_error(fmt::format("the player cannot pay {} gold", gold));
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
    // A lying report earns nothing, not even its award; what was bought in it is still owed.
    if (stats[REFUSED].BoolOr(false))
        return Settle(-UnpaidPurchases());

    // The award comes first, so that it too can cover what was spent.
    if (const Value award = AwardFor(event); !award.IsNull()) {
        result.Set("award", award);
        call.Player().Earn(Money::Read(award));
    }
    WriteIncome();
    PayIncome();
    CountDailyTasks();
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
    if (!result["isProperBattleEnd"].BoolOr(false) || !result["isEnoughPlayers"].BoolOr(false))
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

void BattleLedger::WriteIncome()
{
    const Value& vipRates = call.document["options"]["ProfileInfo"];
    const double experience = stats["experience"].DoubleOr(0) * (stats["isDoubleExp"].BoolOr(false) ? 2 : 1);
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
    call.answer.Set("stats", stats);
    // Marks them as changed, also for a client whose first answer got lost.
    for (const char* member : {"Gold", "Silver", "Experience", "Fuel", "DoubleExpTanks", "Consumables"})
        call.Player().Edit(member);
}

} // namespace backend
