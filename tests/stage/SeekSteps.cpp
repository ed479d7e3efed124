#include "app/script/Vocabulary.h"
#include "engine/input/InputFeed.h"
#include "engine/input/RawInput.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/battle/BattleController.h"
#include "game/battle/bonuses/BonusDispatcher.h"
#include "game/battle/bonuses/BonusItem.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/units/core/VehicleController.h"

using namespace app;

namespace {

constexpr float PIXELS_PER_DEGREE = 2;
constexpr Vector3 CHEST{0, 1.2f, 0};

std::optional<Vector3> NearestGoal(bool isEnemy, Vector3 from)
{
    std::vector<Vector3> goals;
    for (const auto& [id, unit] : BattleController::allVehicles) {
        if (isEnemy && unit && !unit->IsMain() && unit->IsAvailable() && unit->IsAlive())
            goals.push_back(unit->Object().Position());
    }
    for (const Ref<BonusItem>& bonus : BonusDispatcher::Instance()->BonusItems) {
        if (!isEnemy && bonus)
            goals.push_back(bonus->Object().Position());
    }
    const auto nearest = std::ranges::min_element(goals, {}, [=](Vector3 goal) { return Distance(goal, from); });
    return nearest != goals.end() ? std::optional(*nearest) : std::nullopt;
}

void Hold(bool walk, bool fire)
{
    if (walk != RawInput::IsHeld(Key::W))
        (walk ? InputFeed::KeyDown : InputFeed::KeyUp)(Key::W);
    if (fire != RawInput::IsHeld(MouseButton::Left))
        (fire ? InputFeed::MouseDown : InputFeed::MouseUp)(MouseButton::Left);
}

/// Moves the mouse a part of the way, and gives the angle that is left.
float TurnTo(Vector3 direction)
{
    const Vector3 is = EulerAngles(BattleCamera::Instance()->CamTransform()->Rotation());
    const Vector3 wanted = EulerAngles(LookRotation(direction));
    const Vector2 turn(DeltaAngle(is.y, wanted.y), -DeltaAngle(is.x, wanted.x));
    InputFeed::MouseMove(RawInput::MousePosition(), turn * PIXELS_PER_DEGREE);
    return std::hypot(turn.x, turn.y);
}

void PlayFrame(bool isEnemy)
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    const std::optional<Vector3> goal = me ? NearestGoal(isEnemy, me->Object().Position()) : std::nullopt;
    if (!goal)
        return Hold(false, false);

    const Vector3 here = me->Object().Position();
    const Vector3 eye = BattleCamera::Instance()->CamTransform()->Position();
    const auto isInSight = [&](Vector3 from) {
        return !Physics::CastLine(from, *goal + CHEST, Layers::Mask({"Default", "Terrain"}), TriggerRule::Skip);
    };
    if (isEnemy && Distance(here, *goal) < 15 && isInSight(eye) && isInSight(here + CHEST))
        return Hold(false, TurnTo(*goal + CHEST - eye) < 3);

    const std::vector<Vector3> path = Navigation::FindPath(here, *goal);
    const auto corner = std::ranges::find_if(
        path, [=](Vector3 point) { return std::hypot(point.x - here.x, point.z - here.z) > 0.5f; });
    const Vector3 step = (corner != path.end() ? *corner : *goal) - here;
    Hold(TurnTo({step.x, 0, step.z}) < 30, false);
}

/// `seek bonus|enemy SECONDS until CONDITION` walks to the nearest one, and shoots an enemy, by keys and mouse alone.
const StepDefinition SEEK("seek", [](ScriptLine& line) {
    const bool isEnemy = line.Word("bonus or enemy") == "enemy";
    const float seconds = line.Seconds();
    line.Accept("until");
    const ScriptCondition isDone = ReadCondition(line);
    return Deferred([=] {
        return [=, deadline = Time::Real() + seconds] {
            if (isDone()) {
                Hold(false, false);
                return true;
            }
            if (Time::Real() > deadline)
                throw ScriptError("it did not come true in that time");
            PlayFrame(isEnemy);
            return false;
        };
    });
});

} // namespace
