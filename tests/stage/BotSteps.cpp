// Steps that count, hurt and watch the bots of a real battle.

#include "app/script/Vocabulary.h"
#include "backend/game_server/Database.h"
#include "engine/device/Folders.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/realtime/Realtime.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleController.h"
#include "game/battle/BonusType.h"
#include "game/battle/PlayerStat.h"
#include "game/battle/StaticContainer.h"
#include "game/bots/BotDispatcher.h"
#include "game/bots/brain/AutoMode.h"
#include "game/bots/brain/SoldierBotAI.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/FirearmsController.h"
#include "game/units/weapons/ShellType.h"
#include "game/units/weapons/ShootingController.h"
#include "game/units/weapons/ShootingStates.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

using namespace app;

namespace {

std::vector<Ref<SoldierController>> Bots()
{
    std::vector<Ref<SoldierController>> bots;
    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        if (unit && unit->IsBot())
            bots.push_back(unit.As<SoldierController>());
    }
    return bots;
}

bool Fits(const SoldierController& bot, const std::string& trait);

/// A bot's id, or a trait of `Fits` for every bot that has it when the step runs.
std::function<std::vector<int>()> ReadBots(ScriptLine& line)
{
    if (line.NextIsNumber())
        return [id = ToInt(line.Number("a bot's id"))] { return std::vector{id}; };
    return [trait = line.Word("a bot's id or a trait")] {
        std::vector<int> ids;
        for (const Ref<SoldierController>& bot : Bots()) {
            if (Fits(*bot, trait))
                ids.push_back(bot->PlayerId());
        }
        return ids;
    };
}

/// A bot has moved a little since it looked, so its line of fire may seem to graze a corner or the top of a low wall.
/// A wall that is really in the way also stops the lines that run beside that one.
Ref<Collider> WallBetween(Vector3 eye, Vector3 struck)
{
    constexpr float TOLERANCE = 0.1f;
    const Vector3 aside = Normalized(Cross(struck - eye, Axis::UP));
    std::optional<RayHit> wall;
    for (const Vector3& way : {aside, -aside, Axis::UP, Axis::DOWN, Vector3()}) {
        const Vector3 shift = way * TOLERANCE;
        wall = Physics::CastLine(eye + shift, struck + shift, Layers::Mask({"Default", "Terrain"}), TriggerRule::Skip);
        if (!wall)
            return nullptr;
    }
    return wall->collider;
}

/// Follows every bot from frame to frame, and fails the script when one misbehaves.
class BotWatch : public Tracked {
public:
    BotWatch()
    {
        Dispatcher::Subscribe(EventId::TankKilled, BIND(OnKill));
        Dispatcher::Subscribe(EventId::ShellHit, BIND(OnHit));
        Dispatcher::Subscribe(EventId::ItemTaken, BIND(OnBonus));
        for (const EventId credit : {EventId::SilverAcquired, EventId::GoldAcquired, EventId::ExperienceAcquired})
            Dispatcher::Subscribe(credit, BIND(OnCredit));
    }

    float Seconds() const { return Time::Now() - start; }

    void Look()
    {
        for (const Ref<SoldierController>& bot : Bots()) {
            Record& record = records[bot->PlayerId()];
            record.seconds += Time::Delta();
            LookAtWalk(*bot, record);
            LookAtFire(*bot, record);
        }
        if (!fault.empty())
            throw ScriptError(fault);
    }

    void Judge() const
    {
        int bonuses = 0;
        for (const auto& [id, record] : records) {
            const std::string report = fmt::format(
                "bot {}: {:.0f} s, {:.0f} m, {} shots, {} hits, {} kills, {} deaths, {} bonuses", id, record.seconds,
                record.metres, record.shots, record.hits, record.kills, record.deaths, record.bonuses);
            Logger::Info(report);
            bonuses += record.bonuses;
            const bool tookPart = record.metres > 50 && record.shots > 0 && record.kills + record.deaths > 0;
            if (record.seconds > Seconds() * 0.75f && !tookPart)
                throw ScriptError("idle " + report);
        }
        if (bonuses == 0)
            throw ScriptError("no bot took a bonus");
        if (wasPlayerCredited && !hasPlayerTakenBonus)
            throw ScriptError("the player was credited with what a bot took");
    }

private:
    struct Record {
        float seconds = 0;
        float metres = 0;
        float secondsStuck = 0;
        Vector3 place{};
        Vector3 eye{};
        int rounds = 0;
        int shots = 0;
        int hits = 0;
        int kills = 0;
        int deaths = 0;
        int bonuses = 0;
    };

    void LookAtWalk(const SoldierController& bot, Record& record)
    {
        const Vector3 place = bot.Object().Position();
        const BotState state = bot.soldierBotAI->GetBotState();
        const float moved = Distance(place, record.place);
        record.secondsStuck += Time::Delta();
        if (moved > 1 || bot.IsDead() || state == BotState::PositionHold) {
            record.metres += moved < 2 ? moved : 0;
            record.place = place;
            record.secondsStuck = 0;
        }

        const bool isOffTheMap = moved > 1 && bot.IsAlive() && !Navigation::NearestPoint(place, 1);
        if (record.secondsStuck > 15 || isOffTheMap)
            fault = fmt::format("bot {} is {} at {:.1f} {:.1f} {:.1f} in the state {}", bot.PlayerId(),
                                isOffTheMap ? "off the map" : "stuck", place.x, place.y, place.z, state);
    }

    void LookAtFire(const SoldierController& bot, Record& record)
    {
        // It looked before its agent took this frame's step.
        const Vector3 eye = std::exchange(record.eye, bot.WeaponPosition());
        const int rounds = bot.Firearms()->Counter();
        if (std::exchange(record.rounds, rounds) != rounds + 1)
            return;

        ++record.shots;
        const RayHit& hit = bot.AimingHit();
        if (!bot.HasHit() || !hit.collider || !hit.collider->Object().GetInParents<SoldierController>())
            return;

        if (const Ref<Collider> wall = WallBetween(eye, hit.point))
            fault = fmt::format("bot {} shoots through {}", bot.PlayerId(), wall->Object().Name());
    }

    void OnKill(const EventInfo_II& kill)
    {
        if (Record* victim = records.Find(kill.int1))
            ++victim->deaths;
        if (Record* killer = records.Find(kill.int2))
            ++killer->kills;
    }

    void OnHit(const EventInfo_IIIIV& hit)
    {
        if (Record* attacker = records.Find(hit.int3))
            ++attacker->hits;
        // A blast hurts whoever stands in it, friends too; only a shot at a team mate is a fault.
        const bool isShot = hit.int4 == EnumNumber(ShellType::Usual);
        if (isShot && StaticContainer::AreFriends(hit.int1, hit.int3))
            fault = fmt::format("bot {} has hurt its team mate {}", hit.int3, hit.int1);
    }

    void OnBonus(const EventInfo_III& taken)
    {
        if (Record* taker = records.Find(taken.int3))
            ++taker->bonuses;
        hasPlayerTakenBonus |= taken.int3 == BattleController::MyPlayerId();
    }

    void OnCredit() { wasPlayerCredited = true; }

    const float start = Time::Now();
    OrderedMap<int, Record> records;
    std::string fault;
    bool hasPlayerTakenBonus = false;
    bool wasPlayerCredited = false;
};

const StepDefinition WATCH_BOTS("watch-bots", [](ScriptLine& line) {
    return Deferred([seconds = line.Seconds()]() -> ScriptStep {
        return [seconds, watch = std::make_shared<BotWatch>()] {
            watch->Look();
            if (watch->Seconds() < seconds)
                return false;
            watch->Judge();
            return true;
        };
    });
});

/// hurt-bot ID|TRAIT DAMAGE, as the player, on the master.
const StepDefinition HURT_BOT("hurt-bot", [](ScriptLine& line) {
    const auto ids = ReadBots(line);
    return Do([ids, damage = ToInt(line.Number("the damage"))] {
        for (const int id : ids()) {
            BattleController::FindVehicle(id)->TurnOffInvulnerabilty();
            Dispatcher::Send(EventId::ShellHit, EventInfo_IIIIV(id, damage, BattleController::MyPlayerId(), 0, {}));
        }
    });
});

/// fall-to-bot ID: that bot kills the player.
const StepDefinition FALL_TO_BOT("fall-to-bot", [](ScriptLine& line) {
    return Do([id = ToInt(line.Number("a bot's id"))] {
        const Ref<VehicleController> me = BattleController::MyVehicle();
        me->TurnOffInvulnerabilty();
        Dispatcher::Send(EventId::ShellHit, EventInfo_IIIIV(me->PlayerId(), 100 * me->MaxArmor(), id, 0, {}));
    });
});

/// remove-bot ID|TRAIT, as the master does to make room for a player: none comes in its place until another unit
/// joins.
const StepDefinition REMOVE_BOT("remove-bot", [](ScriptLine& line) {
    return Do([ids = ReadBots(line)] {
        const std::vector<int> found = ids();
        if (found.empty())
            throw ScriptError("there is no such bot");
        for (const int id : found) {
            const Ref<VehicleController> bot = BattleController::FindVehicle(id);
            if (!bot)
                throw ScriptError("there is no such bot");
            BotDispatcher::Instance()->RemoveBot(bot, true);
        }
    });
});

/// bot-takes-bonus ID|TRAIT: that bot is told, as by the bonuses, that it has picked one up.
const StepDefinition BOT_TAKES_BONUS("bot-takes-bonus", [](ScriptLine& line) {
    return Do([ids = ReadBots(line)] {
        for (const int id : ids())
            Dispatcher::Send(EventId::ItemTaken, EventInfo_III(static_cast<int>(BonusType::Health), 0, id));
    });
});

/// stun-bot ID, with a blast beside it.
const StepDefinition STUN_BOT("stun-bot", [](ScriptLine& line) {
    return Do([id = ToInt(line.Number("a bot's id"))] {
        const Vector3 blast = BattleController::FindVehicle(id)->Object().Position() + Axis::RIGHT;
        Dispatcher::Send(EventId::StunBehaviourStart, EventInfo_IV(id, blast));
    });
});

/// bot-reloaded ID|TRAIT: that bot is told, as by a gun, that its reload is over, which lets it throw a grenade.
const StepDefinition BOT_RELOADED("bot-reloaded", [](ScriptLine& line) {
    return Do([ids = ReadBots(line)] {
        for (const int id : ids())
            Dispatcher::Send(EventId::MainVehWeaponReloaded, EventInfo_I(id));
    });
});

/// `hold-bots-fire`: the bots that are on this client now never pull the trigger from here on, whatever is under
/// their sights. Their brains go on thinking, walking and using their kit.
const StepDefinition HOLD_BOTS_FIRE("hold-bots-fire", [](ScriptLine&) {
    return Do([] {
        constexpr int NEVER_FAST = -1; ///< No magazine has fewer rounds left, so no fast reload either.
        for (const Ref<SoldierController>& bot : Bots())
            bot->Firearms()->SetFireRules([] { return false; }, {}, {}, NEVER_FAST, 0);
    });
});

/// A brain drives the player's soldier from here on.
const StepDefinition AUTO_MODE("auto-mode", [](ScriptLine&) {
    return Do([] { BattleController::MyVehicle()->Object().Add<AutoMode>(); });
});

const StepDefinition HAND_BOTS_OVER("hand-bots-over", [](ScriptLine&) {
    return Do([] {
        const int heir = Realtime::OtherPlayers().at(0)->Actor();
        BotAI::LostMasterStatusEvent(heir);
        Realtime::HandMasterTo(heir);
    });
});

/// The states that pulled the calmed bots' triggers, by the bots' ids.
using HeldTriggers = std::map<int, ShootingController::Machine::StatePointer>;

/// Without its brain a bot still fires at whatever passes its sight, so its trigger is taken from it as well, and a
/// burst under way ends; the owner tells the other clients so.
void HoldFire(SoldierController& bot, HeldTriggers& held)
{
    const Ref<ShootingController> shooting = bot.GetShootingController();
    if (!shooting)
        return;
    ShootingController::Machine& machine = shooting->ShootingStateMachine();
    held.try_emplace(bot.PlayerId(), machine.CurrentState());
    machine.SetState(ShootingStates::noShoot);
    if (bot.Firearms()->IsBurstFireEnded())
        return;
    if (bot.IsMine())
        shooting->StopFire();
    else
        bot.Firearms()->FireStop();
}

void GiveTriggersBack(const HeldTriggers& held)
{
    for (const auto& [id, state] : held) {
        const Ref<VehicleController> bot = BattleController::FindVehicle(id);
        const Ref<ShootingController> shooting = bot ? bot->GetShootingController() : nullptr;
        if (shooting && state)
            shooting->ShootingStateMachine().SetState(state);
    }
}

/// `calm-bots SECONDS`: no bot thinks, fires or walks for that long, also one that respawns meanwhile.
const StepDefinition CALM_BOTS("calm-bots", [](ScriptLine& line) {
    return Deferred([seconds = line.Seconds()]() -> ScriptStep {
        return [end = Time::Now() + seconds, held = std::make_shared<HeldTriggers>()] {
            for (const Ref<SoldierController>& bot : Bots()) {
                bot->soldierBotAI->SetEnabled(false);
                HoldFire(*bot, *held);
            }
            if (Time::Now() < end)
                return false;
            GiveTriggersBack(*held);
            return true;
        };
    });
});

/// Steps the brains in place of the frame loop for a minute, and logs their mean time in a frame.
const StepDefinition TIME_BRAINS("time-brains", [](ScriptLine&) -> ScriptStep {
    constexpr int FRAMES = 3600;
    return [frames = 0, spent = std::chrono::duration<double, std::milli>()]() mutable {
        for (const Ref<SoldierController>& bot : Bots()) {
            bot->soldierBotAI->SetEnabled(false);
            const auto start = std::chrono::steady_clock::now();
            bot->soldierBotAI->Think();
            spent += std::chrono::steady_clock::now() - start;
        }
        if (++frames < FRAMES)
            return false;
        Logger::Info(fmt::format("Brains took {:.4f}ms", spent.count() / FRAMES));
        return true;
    };
});

bool Fits(const SoldierController& bot, const std::string& trait)
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    const OrderedMap<std::string, bool> traits = {
        {"all", true},
        {"dead", bot.IsDead()},
        {"whole", bot.Armor() == bot.MaxArmor()},
        {"own", bot.IsMine()},
        {"friendly", bot.IsMainsFriend()},
        {"enemy", !bot.IsMainsFriend()},
        {"nameless", bot.PlayerName() == "Bot"},
        {"plain", bot.data->patternId == 0 && bot.VehicleGroup() == 1},
        {"walking", bot.IsAlive() && bot.IsMove()},
        {"halted", bot.Object().Get<NavigationAgent>()->IsStopped()},
        {"firing", !bot.Firearms()->IsBurstFireEnded()},
        {"scored", bot.Statistics()->kills > 0},
        {"after-me", me && bot.soldierBotAI && bot.soldierBotAI->Target() == me},
    };
    return traits.At(trait);
}

/// `bots TRAIT LEAST [MOST]` counts those that have a trait of `Fits`.
const ConditionDefinition BOTS("bots", [](ScriptLine& line) -> ScriptCondition {
    const std::string trait = line.Word("a trait");
    const int least = ToInt(line.Number("their number"));
    const int most = line.NextIsNumber() ? ToInt(line.Number("their largest number")) : least;
    return [=] {
        const auto count = std::ranges::count_if(Bots(), [&](const auto& bot) { return Fits(*bot, trait); });
        return count >= least && count <= most;
    };
});

/// `bots-back`: every bot that lies dead when the wait begins has been seen alive since, however often it falls
/// again; one that has left the battle counts as back.
const ConditionDefinition BOTS_BACK("bots-back", [](ScriptLine&) -> ScriptCondition {
    return [fallen = std::optional<std::vector<Ref<SoldierController>>>()]() mutable {
        if (!fallen) {
            fallen = Bots();
            std::erase_if(*fallen, [](const Ref<SoldierController>& bot) { return !bot->IsDead(); });
        }
        std::erase_if(*fallen, [](const Ref<SoldierController>& bot) { return !bot || !bot->IsDead(); });
        return fallen->empty();
    };
});

/// `bot ID TRAIT`
const ConditionDefinition BOT("bot", [](ScriptLine& line) -> ScriptCondition {
    const int id = ToInt(line.Number("a bot's id"));
    return [id, trait = line.Word("a trait")] {
        const Ref<VehicleController> bot = BattleController::FindVehicle(id);
        return bot && Fits(*bot.As<SoldierController>(), trait);
    };
});

/// `armour ID SHARE`: that bot has at least this share of its full armour.
const ConditionDefinition ARMOUR("armour", [](ScriptLine& line) -> ScriptCondition {
    const int id = ToInt(line.Number("a bot's id"));
    return [id, share = line.Number("a share")] {
        const Ref<VehicleController> bot = BattleController::FindVehicle(id);
        return bot && static_cast<double>(bot->Armor()) >= share * bot->MaxArmor();
    };
});

/// `travelled METRES`: the player has come that far on foot.
const ConditionDefinition TRAVELLED("travelled", [](ScriptLine& line) -> ScriptCondition {
    return [metres = line.Number("a distance")] { return BattleController::MyVehicle()->Odometer() >= metres; };
});

/// `reported "PATH" KEY NUMBER`: the built-in server has such an event of a battle.
const ConditionDefinition REPORTED("reported", [](ScriptLine& line) -> ScriptCondition {
    const std::string path = line.Text("an event's path");
    const std::string key = "$." + line.Word("a key");
    const int number = ToInt(line.Number("its value"));
    return [path, key, number, db = std::shared_ptr<backend::Database>()]() mutable {
        if (!db)
            db = std::make_shared<backend::Database>(Folders::Data() / "server.sqlite");
        return db->Row("SELECT 1 FROM battle_events WHERE path = ? AND json_extract(event, ?) = ?", path, key, number)
            .has_value();
    };
});

} // namespace
