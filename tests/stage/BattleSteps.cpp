// Steps that move, kill and count in a real battle, and read what the built-in server has been told about it.

#include "app/script/ScriptRunner.h"
#include "app/script/Vocabulary.h"
#include "engine/async/Worker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/realtime/Realtime.h"
#include "engine/scene/Scenes.h"
#include "engine/value/Json.h"
#include "game/battle/BattleController.h"
#include "game/battle/PlayerStat.h"
#include "game/battle/bonuses/BonusDispatcher.h"
#include "game/battle/bonuses/BonusItem.h"
#include "game/battle/bonuses/GoldRush.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/battle_ui/markers/TankIndicator.h"
#include "game/battle_ui/markers/TankIndicators.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/loading/Loading.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <thread>

using namespace app;

namespace {

int Whole(ScriptLine& line, std::string_view what)
{
    return ToInt(line.Number(what));
}

void StandAt(Vector3 place)
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    me->Object().SetPosition(place);
    me->Rb()->SetPosition(place);
}

std::vector<Ref<BonusItem>> VisibleBonuses()
{
    std::vector<Ref<BonusItem>> bonuses = BonusDispatcher::Instance()->BonusItems;
    std::erase_if(bonuses, [](const Ref<BonusItem>& bonus) { return !bonus->Visible(); });
    return bonuses;
}

/// `stand-at [by] X Y Z`: there, or so far from where the player stands.
const StepDefinition STAND_AT("stand-at", [](ScriptLine& line) {
    const bool isOffset = line.Accept("by");
    return Do([isOffset, place = Vector3{line.Number("x"), line.Number("y"), line.Number("z")}] {
        StandAt(isOffset ? BattleController::MyVehicle()->Object().Position() + place : place);
    });
});

/// `stand-by ID`: face to face with that player, close enough to touch him.
const StepDefinition STAND_BY("stand-by", [](ScriptLine& line) {
    return Do([id = ToInt(line.Number("a player's id"))] {
        const Ref<VehicleController> other = BattleController::FindVehicle(id);
        if (!other)
            throw ScriptError("there is no such player");
        constexpr float ARM_LENGTH = 0.8f;
        StandAt(other->Object().Position() + other->Object().Forward() * ARM_LENGTH);
    });
});

/// `stand-away-from ID X Y Z`: at that place or at its mirror image through the map's centre (-X Y -Z), whichever is
/// farther from that player, who may be wandering anywhere.
const StepDefinition STAND_AWAY_FROM("stand-away-from", [](ScriptLine& line) {
    return Do([id = ToInt(line.Number("a player's id")),
               place = Vector3{line.Number("x"), line.Number("y"), line.Number("z")}] {
        const Ref<VehicleController> other = BattleController::FindVehicle(id);
        if (!other)
            throw ScriptError("there is no such player");
        const Vector3 mirrored(-place.x, place.y, -place.z);
        const Vector3 there = other->Object().Position();
        StandAt(Distance(place, there) >= Distance(mirrored, there) ? place : mirrored);
    });
});

/// On the oldest one, if there still is one.
const StepDefinition STAND_ON_BONUS("stand-on-bonus", [](ScriptLine&) {
    return Do([] {
        if (const auto bonuses = VisibleBonuses(); !bonuses.empty())
            StandAt(bonuses.front()->BonusPosition());
    });
});

/// `kill ID` hits that player until he is dead, which takes until his protection after a spawn is over. A player who
/// is still down here, whose rising his own game has sent but this one has not yet heard, is waited for first: his
/// last death is not this kill.
const StepDefinition KILL("kill", [](ScriptLine& line) -> ScriptStep {
    return [id = Whole(line, "a player's id"), nextHit = 0.f, downSince = -1.f, seenAlive = false]() mutable {
        const Ref<VehicleController> victim = BattleController::FindVehicle(id);
        if (!victim)
            throw ScriptError("there is no such player");
        seenAlive = seenAlive || victim->IsAlive();
        if (!seenAlive) {
            constexpr float LONGEST_RISE = 30;
            if (downSince < 0)
                downSince = Time::Now();
            else if (Time::Now() - downSince > LONGEST_RISE)
                throw ScriptError(fmt::format("he did not rise within {:.0f} s", LONGEST_RISE));
            return false;
        }
        if (victim->IsAlive() && Time::Now() >= nextHit) {
            nextHit = Time::Now() + 1;
            Dispatcher::Send(EventId::ShellHit,
                             EventInfo_IIIIV(id, 10 * victim->MaxArmor(), BattleController::MyPlayerId(), 0, {}),
                             EventTargetType::ToSpecific, id);
        }
        return victim->IsDead();
    };
});

/// How long the next loading scene is held up; 0 once it has been.
double loadDelaySeconds = 0;

/// Keeps every worker busy until then, so that the archive of the next scene, which a worker reads, comes late.
void HoldUpWorkers(const std::string& scene)
{
    if (loadDelaySeconds <= 0 || scene != Loading::SCENE_NAME)
        return;
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(std::exchange(loadDelaySeconds, 0));
    constexpr int MORE_THAN_THE_WORKERS = 16;
    for (int i = 0; i < MORE_THAN_THE_WORKERS; ++i)
        Workers::Submit([until] { std::this_thread::sleep_until(until); }, [] {});
    Logger::Info("The next scene loads late");
}

/// `slow-scene-load SECONDS`: the next loading scene stays so much longer, as on a phone with slow storage. The game
/// goes on meanwhile; only the work of its worker threads waits. It makes sense in real time alone.
const StepDefinition SLOW_SCENE_LOAD("slow-scene-load", [](ScriptLine& line) {
    return Do([seconds = line.Number("seconds")] {
        static bool subscribed = false;
        if (!std::exchange(subscribed, true))
            Scenes::loaded += HoldUpWorkers;
        loadDelaySeconds = seconds;
    });
});

/// `table` prints the battle's table as `table ID:TEAM:KILLS:DEATHS ...`, by id, for comparing across clients. Once
/// the battle has ended for the player, it is his final table, which keeps those whose time ran out before his.
const StepDefinition TABLE("table", [](ScriptLine&) {
    return Do([] {
        const PlayerStats* present = BattleController::GameStat();
        if (!present)
            throw ScriptError("there is no battle");
        const Ref<BattleStatisticsManager> statistics = BattleStatisticsManager::Instance();
        std::vector<std::shared_ptr<PlayerStat>> records;
        if (BattleController::IsBattleFinished() && statistics && !statistics->AllVehiclesStatsSorted().empty())
            records = statistics->AllVehiclesStatsSorted();
        else
            records = present->Values();
        std::ranges::sort(records, {}, &PlayerStat::playerId);
        std::string line = "table";
        for (const auto& record : records)
            line += fmt::format(" {}:{}:{}:{}", record->playerId, record->teamId, record->kills, record->deaths);
        PrintLine(line);
    });
});

const ConditionDefinition MASTER("master", [](ScriptLine&) { return &Realtime::IsMaster; });

const ConditionDefinition ABOVE_GROUND("above-ground", [](ScriptLine&) {
    return [] { return BattleController::MyVehicle()->Object().Position().y > -1; };
});

/// `full-armour N`: the player's soldier went into the battle with this much armour.
const ConditionDefinition FULL_ARMOUR("full-armour", [](ScriptLine& line) -> ScriptCondition {
    return [armour = Whole(line, "the armour")] {
        const Ref<VehicleController> me = BattleController::MyVehicle();
        return me && me->MaxArmor() == armour;
    };
});

/// `bonuses N` are to be seen.
const ConditionDefinition BONUSES("bonuses", [](ScriptLine& line) -> ScriptCondition {
    return [count = Whole(line, "their number")] { return CountOf(VisibleBonuses()) == count; };
});

/// `apart ID ID METRES`: here, those two players are at least so far from each other.
const ConditionDefinition APART("apart", [](ScriptLine& line) -> ScriptCondition {
    return [first = Whole(line, "a player's id"), second = Whole(line, "a player's id"),
            metres = line.Number("a distance")] {
        const Ref<VehicleController> one = BattleController::FindVehicle(first);
        const Ref<VehicleController> other = BattleController::FindVehicle(second);
        return one && other && Distance(one->Object().Position(), other->Object().Position()) >= metres;
    };
});

/// `near ID X Y Z METRES`: here, that player stands within so many metres of that place.
const ConditionDefinition NEAR("near", [](ScriptLine& line) -> ScriptCondition {
    return [id = Whole(line, "a player's id"), place = Vector3{line.Number("x"), line.Number("y"), line.Number("z")},
            metres = line.Number("a distance")] {
        const Ref<VehicleController> unit = BattleController::FindVehicle(id);
        return unit && Distance(unit->Object().Position(), place) <= metres;
    };
});

/// `marker ID` shows over that player.
const ConditionDefinition MARKER("marker", [](ScriptLine& line) -> ScriptCondition {
    return [id = Whole(line, "a player's id")] {
        const Ref<TankIndicator> marker = TankIndicators::GetIndicator(id);
        return marker && !marker->Hidden();
    };
});

/// `standing ID KILLS DEATHS` is that player's record in the table.
const ConditionDefinition STANDING("standing", [](ScriptLine& line) -> ScriptCondition {
    const int id = Whole(line, "a player's id");
    const int kills = Whole(line, "his kills");
    return [id, kills, deaths = Whole(line, "his deaths")] {
        const auto record = BattleController::GameStat()->GetOr(id);
        return record && record->kills == kills && record->deaths == deaths;
    };
});

/// `pot GOLD LEADER`
const ConditionDefinition POT("pot", [](ScriptLine& line) -> ScriptCondition {
    const int gold = Whole(line, "the gold in it");
    return [gold, leader = Whole(line, "the leader's id")] {
        return GoldRush::TotalStake() == gold && GoldRush::Leader() == leader;
    };
});

/// `owns gold|silver|fuel AMOUNT`
const ConditionDefinition OWNS("owns", [](ScriptLine& line) -> ScriptCondition {
    const std::string goods = line.Word("gold, silver or fuel");
    return [goods, amount = Whole(line, "an amount")] {
        const ProfileInfo& profile = *ProfileInfo::Instance();
        return amount == (goods == "gold"     ? profile.Gold()
                          : goods == "silver" ? profile.Silver()
                                              : ToInt(profile.Fuel()));
    };
});

bool Includes(const Value& whole, const Value& part)
{
    if (!part.IsDictionary())
        return Json::Write(whole) == Json::Write(part);
    for (const auto& [key, member] : part.Entries()) {
        if (!Includes(whole[key], member))
            return false;
    }
    return true;
}

/// The report of a start, or one of a batch's events, in the server's log of a request.
bool HoldsReport(std::string_view request, const std::string& path, const Value& wanted)
{
    const bool isStart = path == "/battle/start";
    const std::string_view field = isStart ? " json=" : " events[]=";
    for (size_t at = request.find(field); at != request.npos; at = request.find(field, at + 1)) {
        const std::string_view rest = request.substr(at + field.size());
        const std::string_view upToNext = rest.substr(0, rest.find(field));
        const Value report = Json::Parse(upToNext.substr(0, upToNext.rfind('}') + 1)).value_or(Value());
        if ((isStart || report["path"].TextOr("") == path) && Includes(report, wanted))
            return true;
    }
    return false;
}

/// `server-heard PATH 'JSON'`: a report has had these members. It needs `--set server.log=true`.
const ConditionDefinition SERVER_HEARD("server-heard", [](ScriptLine& line) -> ScriptCondition {
    const std::string path = line.Word("a report's path");
    const Value wanted = Json::Parse(line.Word("its members")).value();
    return [path, wanted] {
        return std::ranges::any_of(ScriptRunner::Current().Log().Last(200),
                                   [&](const LogEntry& entry) { return HoldsReport(entry.text, path, wanted); });
    };
});

} // namespace
