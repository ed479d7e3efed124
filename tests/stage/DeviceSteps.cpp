// Steps that put a consumable's device into a real battle, as if the player had used it.

#include "app/script/ScriptRunner.h"
#include "app/script/Vocabulary.h"
#include "engine/realtime/NetworkedObject.h"
#include "engine/scene/Scenes.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/devices/paths/PathGraphOptimized.h"

#include <fmt/format.h>

#include <algorithm>

using namespace app;

namespace {

/// `put-device NAME ID` at the player's feet, as the consumable of that id: `put-device Turret 6`.
const StepDefinition PUT_DEVICE("put-device", [](ScriptLine& line) {
    return Do([name = line.Word("a template"), id = ToInt(line.Number("a consumable's id"))] {
        const Ref<VehicleController> me = BattleController::MyVehicle();
        if (!me)
            throw ScriptError("the player has no soldier");
        NetworkedObject::Create("Lumbrook/" + name, me->Object().Position(), me->Object().Rotation(),
                                {me->PlayerId(), id});
    });
});

/// `devices N` are in the battle, of anyone.
const ConditionDefinition DEVICES("devices", [](ScriptLine& line) -> ScriptCondition {
    return [count = ToInt(line.Number("their number"))] {
        return static_cast<int>(BattleController::allTurrets.size()) == count;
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
