// Daily tasks: three a day, counted from battles and purchases, each paid once, and a reward for taking them all.

#include "backend/game_server/DailyTasks.h"

#include "backend/game_server/Catalogue.h"
#include "backend/game_server/Routes.h"
#include "engine/base/Fnv.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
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

/// One of 32 bits for each action, chosen by its name alone, so that it stays the same in every row that stores it.
int64_t ActionBit(std::string_view action)
{
    return int64_t{1} << (Fnv32(action) % 32);
}

bool IsOpen(const Value& task)
{
    return !task["isRewardReceived"].BoolOr(false) && !IsFinished(task);
}

/// What the day's tasks hold, worked out once from their stored text, since every request asks it and a battle's report
/// asks it for each action that it counts, mostly of none that is open: a bit for each action that a task still open
/// asks for, and one above them for whether there are tasks at all.
constexpr int64_t HAS_TASKS = int64_t{1} << 32;

double TaskMarks(const Value& day)
{
    if (!day.Has("tasks"))
        return 0;
    int64_t marks = HAS_TASKS;
    for (const Value& task : day["tasks"].Items()) {
        if (task["action"].IsText() && IsOpen(task))
            marks |= ActionBit(task["action"].AsText());
    }
    return static_cast<double>(marks);
}

int64_t Marks(const Profile& player)
{
    const double marks = player.Reckoned("DailyTasks", "open actions", TaskMarks);
    // A value that no server wrote tells nothing: every action is then looked for.
    return marks >= 0 && marks < static_cast<double>(2 * HAS_TASKS) ? static_cast<int64_t>(marks) : -1;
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
    const bool hasTasks = (Marks(player) & HAS_TASKS) != 0;
    // Tasks that a profile starts with are the first day's.
    if (!player.Notes().Has("dailyTasksUntil") && hasTasks)
        player.EditNotes().Set("dailyTasksUntil", dayEnd);
    if (player.Notes()["dailyTasksUntil"] == dayEnd && hasTasks)
        return;
    DealTasks(player, call, 0);
    player.EditNotes().Set("dailyTasksUntil", dayEnd);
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
    if (amount <= 0)
        return;
    if ((Marks(player) & ActionBit(action)) == 0)
        return;
    for (const Value& task : player.Get("DailyTasks")["tasks"].Items()) {
        if (task["action"] != action || !IsOpen(task))
            continue;
        for (Value& edited : player.Edit("DailyTasks").At("tasks").AsList()) {
            if (edited["slotIndex"] == task["slotIndex"])
                edited.Set("progress", std::min(edited["progress"].LongOr(0) + amount, Target(edited)));
        }
        player.Edit("Quests");
    }
}

} // namespace backend
