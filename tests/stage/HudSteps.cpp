#include "app/script/Vocabulary.h"
#include "engine/render/QuadBatch.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InterfaceCamera.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/ProfileInfo.h"
#include "game/units/core/VehicleController.h"

using namespace app;

namespace {

/// `perish`: the player is killed, by his own hand so that it needs nobody else.
const StepDefinition PERISH("perish", [](ScriptLine&) {
    return Do([] {
        const int me = BattleController::MyPlayerId();
        Dispatcher::Send(EventId::ShellHit,
                         EventInfo_IIIIV(me, 100 * BattleController::MyVehicle()->MaxArmor(), me, 0, {}));
    });
});

/// `wound DAMAGE`: the player hurts himself by that much, even while a spawn protects him.
const StepDefinition WOUND("wound", [](ScriptLine& line) {
    return Do([damage = ToInt(line.Number("the damage"))] {
        const Ref<VehicleController> me = BattleController::MyVehicle();
        me->TurnOffInvulnerabilty();
        Dispatcher::Send(EventId::ShellHit, EventInfo_IIIIV(me->PlayerId(), damage, me->PlayerId(), 0, {}));
    });
});

/// `spend-double-experience`, which the first battle of a day has, and which rules the prolongation out.
const StepDefinition SPEND_DOUBLE_EXPERIENCE("spend-double-experience", [](ScriptLine&) {
    return Do([] { ProfileInfo::Instance()->doubleExpVehicles.clear(); });
});

/// `hud-draw-calls MOST`
const ConditionDefinition HUD_DRAW_CALLS("hud-draw-calls", [](ScriptLine& line) -> ScriptCondition {
    return [most = ToInt(line.Number("their largest number"))] {
        const Ref<Camera> camera = BattleGUI::Instance()->GuiCamera();
        QuadBatch batch;
        batch.Begin(*camera);
        camera->Object().Get<Canvas>()->AddQuads(batch);
        batch.Finish();
        return CountOf(batch.Calls()) <= most;
    };
});

} // namespace
