// Steps for a real battle in which the player has one other soldier for company, and what he reports of it.

#include "app/script/Vocabulary.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/value/Json.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/units/core/TankData.h"
#include "game/units/soldier/SoldierController.h"

using namespace app;

namespace {

const VehicleController& Rival()
{
    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        if (unit && !unit->IsMain())
            return *unit;
    }
    throw ScriptError("the player is alone");
}

Vector3 FindPlaceFacing(const VehicleController& rival)
{
    constexpr float DISTANCE = 4;
    // The camera looks from beside and behind him.
    const auto isOpen = [&](Vector3 place, Quaternion away) {
        const std::array eyes = {Vector3(0, 1, 0), Vector3(-1.5f, 1.5f, 3), Vector3(1.5f, 1.5f, 3), Vector3(0, 2, 3),
                                 Vector3(-0.7f, 1.5f, 3)};
        return std::ranges::none_of(eyes, [&](Vector3 eye) {
            return Physics::CastLine(rival.AimPoint(), place + away * eye, Layers::Mask({"Default", "Terrain"}),
                                     TriggerRule::Skip)
                .has_value();
        });
    };
    for (float heading = 0; heading < 360; heading += 15) {
        const Quaternion away = Euler(0, heading, 0);
        const auto place = Navigation::NearestPoint(rival.Object().Position() + away * Axis::FORWARD * DISTANCE, 0.5f);
        if (place && isOpen(*place, away))
            return *place;
    }
    throw ScriptError("there is no open place around the rival");
}

/// `meet-rival` brings the player to where he has a clear shot.
const StepDefinition MEET_RIVAL("meet-rival", [](ScriptLine&) {
    return Do([] {
        const Ref<VehicleController> me = BattleController::MyVehicle();
        me->NetworkView()->Call(SendTo::All, "Respawn", FindPlaceFacing(Rival()), NO_ROTATION, true, false,
                                me->PlayerId());
    });
});

/// `sight body|head`. The camera moves as it turns, so it takes some frames to settle.
const StepDefinition SIGHT("sight", [](ScriptLine& line) -> ScriptStep {
    constexpr int FRAMES = 40;
    return [frames = 0, atHead = line.Word("body or head") == "head"]() mutable {
        const Ref<BattleCamera> camera = BattleCamera::Instance();
        const Vector3 point = atHead ? Rival().CritAimPoint() : Rival().AimPoint();
        camera->Object().SetRotation(LookRotation(point - camera->CamTransform()->Position()));
        return ++frames == FRAMES;
    };
});

/// `arm ATTACK` gives the player round figures, and makes a veteran of his rival.
const StepDefinition ARM("arm", [](ScriptLine& line) {
    return Do([attack = ToInt(line.Number("the attack"))] {
        const Ref<VehicleController> me = BattleController::MyVehicle();
        me->SetAttack(attack);
        me->SetCustomProperties(StatisticKey::Attack, attack);
        Rival().data->newbie = false;
    });
});

/// `pose-as PROFILE` makes this client take that player's soldier for its own double.
const StepDefinition POSE_AS("pose-as", [](ScriptLine& line) {
    return Do([id = ToInt(line.Number("a profile's id"))] { ProfileInfo::Instance()->profileId = id; });
});

/// `queued PATH STATISTIC LEAST MOST`: such an event waits for the server.
const ConditionDefinition QUEUED("queued", [](ScriptLine& line) -> ScriptCondition {
    const std::string path = line.Word("an event's path");
    const std::string statistic = line.Word("a statistic");
    const float least = line.Number("its least value");
    const float most = line.Number("its largest value");
    return [=] {
        return std::ranges::any_of(Http::Manager::BattleServer()->QueuedEvents(), [&](const std::string& text) {
            const Value event = Json::Parse(text).value();
            const double figure = event["stats"][statistic].DoubleOr(-1);
            return event["path"].ToString() == path && figure >= least && figure <= most;
        });
    };
});

} // namespace
