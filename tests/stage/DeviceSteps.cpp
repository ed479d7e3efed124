// Steps that put a consumable's device into a real battle, as if the player had used it.

#include "app/script/ScriptRunner.h"
#include "app/script/Vocabulary.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/realtime/NetworkedObject.h"
#include "engine/realtime/Realtime.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/devices/Grenade.h"
#include "game/units/devices/Landmine.h"
#include "game/units/devices/paths/PathGraphOptimized.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace app;

namespace {

/// `devices N` are in the battle, of anyone.
const ConditionDefinition DEVICES("devices", [](ScriptLine& line) -> ScriptCondition {
    return [count = ToInt(line.Number("their number"))] {
        return static_cast<int>(BattleController::allTurrets.size()) == count;
    };
});

/// `device-time LEAST MOST`: the first device in the battle has so many seconds left, by its own clock.
const ConditionDefinition DEVICE_TIME("device-time", [](ScriptLine& line) -> ScriptCondition {
    const double least = line.Number("the fewest seconds");
    const double most = line.Number("the most seconds");
    return [least, most] {
        if (BattleController::allTurrets.empty())
            return false;
        const double left = BattleController::allTurrets.begin()->second->RemainTime();
        return left >= least && left <= most;
    };
});

/// The mines in the battle, the oldest first; grenades are none. `of friendly|enemy` keeps those whose owner is the
/// player's friend or not.
std::function<std::vector<Ref<Landmine>>()> ReadMines(ScriptLine& line)
{
    std::optional<bool> ofFriend;
    if (line.Accept("of")) {
        const std::string side = line.Word("friendly or enemy");
        if (side != "friendly" && side != "enemy")
            throw ScriptError("a mine is of a friendly or an enemy owner");
        ofFriend = side == "friendly";
    }
    return [ofFriend] {
        std::vector<Ref<Landmine>> mines = Scenes::FindAll<Landmine>();
        std::erase_if(mines, [&](const Ref<Landmine>& mine) {
            return mine.As<Grenade>() ||
                   (ofFriend &&
                    StaticContainer::AreFriends(mine->OwnerID(), BattleController::MyPlayerId()) != *ofFriend);
        });
        std::ranges::sort(mines, {}, [](const Ref<Landmine>& mine) { return NetworkedObject::Of(*mine)->ViewId(); });
        return mines;
    };
}

Ref<Landmine> Oldest(const std::vector<Ref<Landmine>>& mines)
{
    if (mines.empty())
        throw ScriptError("there is no such mine");
    return mines.front();
}

/// `stand-on-mine [of friendly|enemy]`, the oldest.
const StepDefinition STAND_ON_MINE("stand-on-mine", [](ScriptLine& line) {
    return Do([mines = ReadMines(line)] {
        const Vector3 place = Oldest(mines())->Object().Position();
        const Ref<VehicleController> me = BattleController::MyVehicle();
        me->Object().SetPosition(place);
        me->Rb()->SetPosition(place);
    });
});

/// `stand-by-device`: a step from the first device in the battle, on the ground below it.
const StepDefinition STAND_BY_DEVICE("stand-by-device", [](ScriptLine&) {
    return Do([] {
        if (BattleController::allTurrets.empty())
            throw ScriptError("there is no device");
        const Ref<VehicleController> me = BattleController::MyVehicle();
        const Vector3 device = BattleController::allTurrets.begin()->second->Object().Position();
        const Vector3 place(device.x + 1, me->Object().Position().y, device.z);
        me->Object().SetPosition(place);
        me->Rb()->SetPosition(place);
    });
});

/// `step-out-of-fire`: the player steps sideways off the line from his rival to the first device, so that shots at
/// the device no longer pass through him.
const StepDefinition STEP_OUT_OF_FIRE("step-out-of-fire", [](ScriptLine&) {
    return Do([] {
        if (BattleController::allTurrets.empty())
            throw ScriptError("there is no device");
        const Ref<VehicleController> me = BattleController::MyVehicle();
        const auto rival = std::ranges::find_if(
            BattleController::allVehicles, [](const auto& entry) { return entry.second && !entry.second->IsMain(); });
        if (!me || rival == BattleController::allVehicles.end())
            throw ScriptError("the player has no rival");
        constexpr float ASIDE = 2.5f;
        const Vector3 device = BattleController::allTurrets.begin()->second->Object().Position();
        const Vector3 line = WithY(device - rival->second->Object().Position(), 0);
        const Vector3 wanted = device + Normalized(Cross(Axis::UP, line)) * ASIDE;
        const Vector3 place = Navigation::NearestPoint(wanted, 1).value_or(wanted);
        me->Object().SetPosition(place);
        me->Rb()->SetPosition(place);
    });
});

/// The oldest mine is hit by the player's gun, which tells the client that owns it.
const StepDefinition SHOOT_MINE("shoot-mine", [](ScriptLine& line) {
    return Do([mines = ReadMines(line)] {
        const Ref<NetworkedObject> view = NetworkedObject::Of(*Oldest(mines()));
        Dispatcher::Send(EventId::DestroyThisObject, EventInfo_II(view->ViewId(), BattleController::MyPlayerId()),
                         EventTargetType::ToSpecific, view->Controller()->Actor());
    });
});

/// `put-device NAME ID [on mine [of friendly|enemy]]`, as the player's consumable of that id, at his feet or on the
/// oldest such mine: `put-device Turret 6`.
const StepDefinition PUT_DEVICE("put-device", [](ScriptLine& line) {
    const std::string name = line.Word("a template");
    const int id = ToInt(line.Number("a consumable's id"));
    std::function<std::vector<Ref<Landmine>>()> mines;
    if (line.Accept("on")) {
        if (!line.Accept("mine"))
            throw ScriptError("a device goes on a mine");
        mines = ReadMines(line);
    }
    return Do([name, id, mines] {
        const Ref<VehicleController> me = BattleController::MyVehicle();
        if (!me)
            throw ScriptError("the player has no soldier");
        const Vector3 place = mines ? Oldest(mines())->Object().Position() : me->Object().Position();
        NetworkedObject::Create("Lumbrook/" + name, place, me->Object().Rotation(), {me->PlayerId(), id});
    });
});

/// `mines N [of friendly|enemy]` are in the battle.
const ConditionDefinition MINES("mines", [](ScriptLine& line) -> ScriptCondition {
    const int count = ToInt(line.Number("their number"));
    return [count, mines = ReadMines(line)] { return CountOf(mines()) == count; };
});

/// `mines-gone-apart LEAST MOST [of friendly|enemy]`: the mines are all gone, the last of them at least LEAST and at
/// most MOST seconds of game time after the one before it. The frames only bound that gap, and a long frame can hold
/// both blasts; so it fails only when the bounds that the frames give leave no room for it. A wait resumes in the first
/// frame that ends it, so the last mine may also go as late as LEAST and the length of the frame that last saw it.
const ConditionDefinition MINES_GONE_APART("mines-gone-apart", [](ScriptLine& line) -> ScriptCondition {
    const double least = line.Number("the fewest seconds between the last two");
    const double most = line.Number("the most seconds between the last two");
    struct Seen {
        double lastWithTwo = -1; ///< Game times of the frames that saw so many mines.
        double firstWithOne = -1;
        double lastWithOne = -1;
        double lastFrameWithOne = 0; ///< The length of the last of them.
    };
    return [least, most, mines = ReadMines(line), seen = Seen()]() mutable {
        const int count = CountOf(mines());
        const double now = Time::PreciseNow();
        if (count >= 2) {
            seen = {now, -1, -1, 0};
            return false;
        }
        if (seen.lastWithTwo < 0)
            throw ScriptError("there were never two mines to watch");
        if (count == 1) {
            if (seen.firstWithOne < 0)
                seen.firstWithOne = now;
            seen.lastWithOne = now;
            seen.lastFrameWithOne = Time::Delta();
            return false;
        }
        const double longest = now - seen.lastWithTwo;
        const double shortest = seen.firstWithOne < 0 ? 0 : seen.lastWithOne - seen.firstWithOne;
        if (longest < least || shortest > std::max(most, least + seen.lastFrameWithOne))
            throw ScriptError(
                fmt::format("the last two mines went off between {:.3f} and {:.3f} s apart", shortest, longest));
        return true;
    };
});

/// `sight-device` turns the player's camera on the first device in the battle. The camera moves as it turns, so it
/// takes some frames to settle.
const StepDefinition SIGHT_DEVICE("sight-device", [](ScriptLine&) -> ScriptStep {
    constexpr int FRAMES = 40;
    return [frames = 0]() mutable {
        if (BattleController::allTurrets.empty())
            throw ScriptError("there is no device");
        const Ref<BattleCamera> camera = BattleCamera::Instance();
        const Vector3 point = BattleController::allTurrets.begin()->second->AimPoint();
        camera->Object().SetRotation(LookRotation(point - camera->CamTransform()->Position()));
        return ++frames == FRAMES;
    };
});

/// `waypoints-logged`: the map's waypoints have been read, and the log tells how many there are.
const ConditionDefinition WAYPOINTS_LOGGED("waypoints-logged", [](ScriptLine&) -> ScriptCondition {
    return [] {
        const Ref<SceneObject> map = Scenes::FindByTag("Graph Map");
        const Ref<PathGraphOptimized> graph = map ? map->Get<PathGraphOptimized>() : nullptr;
        if (!graph || graph->NodesCount() == 0)
            return false;
        const std::string line = fmt::format("PathGraphOptimized: Успешно считан. Точек:{}", graph->NodesCount());
        constexpr std::size_t ALL = 100000;
        return std::ranges::any_of(ScriptRunner::Current().Log().Last(ALL),
                                   [&](const LogEntry& entry) { return entry.text == line; });
    };
});

} // namespace
