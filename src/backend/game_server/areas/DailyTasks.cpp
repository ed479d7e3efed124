// Daily tasks: three a day, counted from battles and purchases, each paid once, and a reward for taking them all.

#include "backend/game_server/DailyTasks.h"

#include "backend/game_server/Catalogue.h"
#include "backend/game_server/Routes.h"

#include <algorithm>
#include <vector>

namespace backend {
namespace {

using namespace engine;

constexpr int64_t ODOMETER_UNITS_PER_AMOUNT = 1000;

int64_t Target(const Value& task)
{
    const int64_t amount = task["amount"].LongOr(0);
    return task["action"] == "move" ? amount * ODOMETER_UNITS_PER_AMOUNT : amount;
}

bool IsFinished(const Value& task)
{
    return task["progress"].LongOr(0) >= Target(task);
}

Value NewTask(const Value& pattern, int slot)
{
    return ValueDictionary{
        {"slotIndex", slot},
        {"action", pattern["action"].TextOr("")},
        {"amount", pattern["amount"].LongOr(1)},
        {"progress", 0},
        {"isRewardReceived", false},
        {"difficulty", pattern["difficulty"].TextOr("Easy")},
        {"reward", pattern["reward"].Clone()},
    };
}

/// The standard weapon is given, and every other one may open at a later level than the player's.
bool CanBuyAWeapon(const Profile& player, const Call& call)
{
    return std::ranges::any_of(call.document["options"]["TanksData"]["decals"].Items(), [&](const Value& weapon) {
        return weapon["id"].LongOr(0) != Catalogue::STANDARD_WEAPON && Catalogue::IsOnSale(weapon, player);
    });
}

/// A task that the player cannot do at his level would stand unfinished all day.
bool CanBeDone(const Value& pattern, const Profile& player, const Call& call)
{
    return pattern["action"] != "buyDecal" || CanBuyAWeapon(player, call);
}

/// A different set after each one that is finished, and on each day; every task of a set asks for its own action.
void DealTasks(Profile& player, Call& call, int64_t rewardCount)
{
    const Value& setup = call.document["server"]["dailyTasks"];
    std::vector<const Value*> pool;
    for (const Value& pattern : setup["pool"].Items()) {
        if (CanBeDone(pattern, player, call))
            pool.push_back(&pattern);
    }
    const auto count = std::min<int64_t>(setup["tasksOfTheDay"].LongOr(3), std::ssize(pool));
    const int64_t day = player.Get("NextDayServerTime").LongOr(0) / (int64_t{24} * 60 * 60);
    const int64_t first = (day + rewardCount) * count;
    Value tasks = Value::NewList();
    for (int64_t slot = 0; slot < count; ++slot)
        tasks.Add(NewTask(*pool[static_cast<size_t>((first + slot) % std::ssize(pool))], static_cast<int>(slot)));
    player.Set("DailyTasks",
               ValueDictionary{{"tasks", tasks}, {"rewardCount", rewardCount}, {"isRewardReceived", false}});
    player.Set("Quests", Value::NewList());
}

/// A new day deals a new set, and the reward for all starts afresh. A server without tasks to deal has none.
const Upkeep NEW_DAY("dailyTasks", [](Profile& player, Call& call) {
    if (call.document["server"]["dailyTasks"]["pool"].Count() == 0)
        return;
    const Value& dayEnd = player.Get("NextDayServerTime");
    // Every request comes here, and the tasks are then not parsed.
    const bool hasTasks = player.Reckoned("DailyTasks", "has tasks",
                                          [](const Value& tasks) { return tasks.Has("tasks") ? 1.0 : 0.0; }) != 0;
    // Tasks that a profile starts with are the first day's.
    if (!player.Notes().Has("dailyTasksUntil") && hasTasks)
        player.Notes().Set("dailyTasksUntil", dayEnd);
    if (player.Notes()["dailyTasksUntil"] == dayEnd && hasTasks)
        return;
    DealTasks(player, call, 0);
    player.Notes().Set("dailyTasksUntil", dayEnd);
});

Value& TaskInSlot(Profile& player, int64_t slot)
{
    for (Value& task : player.Edit("DailyTasks").At("tasks").AsList()) {
        if (task["slotIndex"].LongOr(-1) == slot)
            return task;
    }
    throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no task in that slot");
}

void PayTask(Call& call, int64_t slot)
{
    Profile& player = call.Player();
    Value& task = TaskInSlot(player, slot);
    if (task["isRewardReceived"].BoolOr(false) || !IsFinished(task))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "not finished, or paid already");
    player.Earn(Money::Read(task["reward"][player.IsVip() ? "vip" : "base"]));
    task.Set("isRewardReceived", true);
    player.Edit("Quests");
}

/// With refreshing on, a cycle of 0 never runs out.
void PayAllTasks(Call& call)
{
    Profile& player = call.Player();
    const Value& day = player.Get("DailyTasks");
    const bool allTaken = std::ranges::all_of(day["tasks"].Items(),
                                              [](const Value& task) { return task["isRewardReceived"].BoolOr(false); });
    const Value& options = call.document["options"]["DailyTasks"];
    const int64_t cycle = options["TasksRefreshingCycle"].LongOr(0);
    const bool refreshes = options["TasksRefreshingEnabled"].BoolOr(false);
    const int64_t rewardCount = day["rewardCount"].LongOr(0);
    const bool cycleIsUsedUp = refreshes && cycle != 0 && rewardCount >= cycle;
    if (!allTaken || cycleIsUsedUp || day["isRewardReceived"].BoolOr(false) || !options.Has("Reward"))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "the day's reward is not due");

    player.Earn(Money::Read(options["Reward"]));
    if (refreshes && (cycle == 0 || rewardCount + 1 < cycle)) {
        DealTasks(player, call, rewardCount + 1);
        return;
    }
    Value& changed = player.Edit("DailyTasks");
    changed.Set("rewardCount", rewardCount + 1);
    changed.Set("isRewardReceived", true);
    player.Edit("Quests");
}

void ReceiveReward(Call& call)
{
    if (call.form.Find("slot"))
        PayTask(call, call.Int("slot"));
    else
        PayAllTasks(call);
    // Balances travel with every answer, so the page can show what was paid.
    for (const char* member : {"Gold", "Silver"})
        call.Player().Edit(member);
}

const Area DAILY_TASKS("dailyTasks", [](Routes& routes) { routes.Post("/dailyTasks/receive/reward", ReceiveReward); });

} // namespace

void DailyTasks::Count(Profile& player, std::string_view action, int64_t amount)
{
    if (amount <= 0 || !player.Get("DailyTasks").Has("tasks"))
        return;
    for (const Value& task : player.Get("DailyTasks")["tasks"].Items()) {
        if (task["action"] != action || task["isRewardReceived"].BoolOr(false) || IsFinished(task))
            continue;
        for (Value& edited : player.Edit("DailyTasks").At("tasks").AsList()) {
            if (edited["slotIndex"] == task["slotIndex"])
                edited.Set("progress", std::min(edited["progress"].LongOr(0) + amount, Target(edited)));
        }
        player.Edit("Quests");
    }
}

} // namespace backend
