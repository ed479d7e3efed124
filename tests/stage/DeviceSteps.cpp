// Steps that put a consumable's device into a real battle, as if the player had used it.

#include "app/script/ScriptRunner.h"
#include "app/script/Vocabulary.h"
#include "engine/realtime/NetworkedObject.h"
#include "game/battle/BattleController.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/BaseTurret.h"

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

} // namespace
