#include "app/script/Vocabulary.h"
#include "engine/input/InputFeed.h"
#include "engine/input/RawInput.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Screen.h"
#include "game/battle/BattleController.h"
#include "game/battle/bonuses/BonusDispatcher.h"
#include "game/battle/bonuses/BonusItem.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/markers/TankIndicator.h"
#include "game/battle_ui/markers/TankIndicators.h"
#include "game/units/core/VehicleController.h"

#include <ranges>

using namespace app;

namespace {

constexpr float PIXELS_PER_DEGREE = 2;
constexpr Vector3 CHEST{0, 1.2f, 0};

/// Enemies or bonuses, the nearest to `from` first.
std::vector<Vector3> GoalsByDistance(bool isEnemy, Vector3 from)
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
    std::ranges::sort(goals, {}, [=](Vector3 goal) { return Distance(goal, from); });
    return goals;
}

std::optional<Vector3> NearestGoal(bool isEnemy, Vector3 from)
{
    const std::vector<Vector3> goals = GoalsByDistance(isEnemy, from);
    return goals.empty() ? std::nullopt : std::optional(goals.front());
}

/// A person's hands: keys and mouse on a desktop, two thumbs on a phone.
class Hands {
public:
    virtual ~Hands() = default;
    /// Turns a part of the way towards `direction`, and gives the angle that is left.
    virtual float TurnTo(Vector3 direction) = 0;
    virtual void Hold(bool walk, bool fire) = 0;
    virtual void LetGo() { Hold(false, false); }
};

float AngleLeft(Vector3 direction, Vector2& turn)
{
    const Vector3 is = EulerAngles(BattleCamera::Instance()->CamTransform()->Rotation());
    const Vector3 wanted = EulerAngles(LookRotation(direction));
    turn = Vector2(DeltaAngle(is.y, wanted.y), -DeltaAngle(is.x, wanted.x));
    return std::hypot(turn.x, turn.y);
}

class KeysAndMouse : public Hands {
public:
    float TurnTo(Vector3 direction) override
    {
        Vector2 turn;
        const float left = AngleLeft(direction, turn);
        InputFeed::MouseMove(RawInput::MousePosition(), turn * PIXELS_PER_DEGREE);
        return left;
    }

    void Hold(bool walk, bool fire) override
    {
        if (walk != RawInput::IsHeld(Key::W))
            (walk ? InputFeed::KeyDown : InputFeed::KeyUp)(Key::W);
        if (fire != RawInput::IsHeld(MouseButton::Left))
            (fire ? InputFeed::MouseDown : InputFeed::MouseUp)(MouseButton::Left);
    }
};

/// The left thumb pushes the floating stick forward, the right one swipes; the gun fires by itself when it is on
/// an enemy, so "fire" only keeps both thumbs still.
class Thumbs : public Hands {
public:
    ~Thumbs() override { LetGo(); }

    void LetGo() override
    {
        Lift(STICK, stickDown);
        Lift(SWIPE, swipeDown);
    }

    float TurnTo(Vector3 direction) override
    {
        Vector2 turn;
        const float left = AngleLeft(direction, turn);
        const Vector2 rest = Screen::Size() * Vector2(0.7f, 0.45f);
        if (!std::exchange(swipeDown, true)) {
            swipe = rest;
            InputFeed::FingerDown(SWIPE, swipe);
            return left;
        }
        // A swipe that nears the edge starts again, as a thumb does.
        const Vector2 next = swipe + glm::clamp(turn * SWIPE_PIXELS_PER_DEGREE, -MAX_SWIPE, MAX_SWIPE);
        if (Distance(next, rest) > Screen::Height() * 0.3f) {
            Lift(SWIPE, swipeDown);
            return left;
        }
        InputFeed::FingerMove(SWIPE, swipe = next);
        return left;
    }

    void Hold(bool walk, bool /*fire*/) override
    {
        const Vector2 base = Screen::Size() * Vector2(0.15f, 0.3f);
        if (walk && !stickDown) {
            stickDown = true;
            InputFeed::FingerDown(STICK, base);
        } else if (walk) {
            InputFeed::FingerMove(STICK, base + Vector2(0, Screen::Height() * 0.15f));
        } else {
            Lift(STICK, stickDown);
        }
    }

private:
    static constexpr int STICK = 11;
    static constexpr int SWIPE = 12;
    static constexpr float SWIPE_PIXELS_PER_DEGREE = 3;
    static constexpr float MAX_SWIPE = 40;

    static void Lift(int finger, bool& isDown)
    {
        if (std::exchange(isDown, false))
            InputFeed::FingerUp(finger);
    }

    bool stickDown = false;
    bool swipeDown = false;
    Vector2 swipe;
};

void PlayFrame(Hands& hands, bool isEnemy)
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    const std::optional<Vector3> goal = me ? NearestGoal(isEnemy, me->Object().Position()) : std::nullopt;
    if (!goal)
        return hands.Hold(false, false);

    const Vector3 here = me->Object().Position();
    const Vector3 eye = BattleCamera::Instance()->CamTransform()->Position();
    const auto isInSight = [&](Vector3 from) {
        return !Physics::CastLine(from, *goal + CHEST, Layers::Mask({"Default", "Terrain"}), TriggerRule::Skip);
    };
    if (isEnemy && Distance(here, *goal) < 15 && isInSight(eye) && isInSight(here + CHEST))
        return hands.Hold(false, hands.TurnTo(*goal + CHEST - eye) < 3);

    const std::vector<Vector3> path = Navigation::FindPath(here, *goal);
    const auto corner = std::ranges::find_if(
        path, [=](Vector3 point) { return std::hypot(point.x - here.x, point.z - here.z) > 0.5f; });
    const Vector3 step = (corner != path.end() ? *corner : *goal) - here;
    hands.Hold(hands.TurnTo({step.x, 0, step.z}) < 30, false);
}

/// `seek bonus|enemy SECONDS [by finger] until CONDITION` walks to the nearest one, and shoots an enemy, by keys and
/// mouse alone, or by fingers alone.
const StepDefinition SEEK("seek", [](ScriptLine& line) {
    const bool isEnemy = line.Word("bonus or enemy") == "enemy";
    const float seconds = line.Seconds();
    const bool byFinger = line.Accept("by");
    if (byFinger && !line.Accept("finger"))
        throw ScriptError("only \"by finger\" can follow");
    line.Accept("until");
    const ScriptCondition isDone = ReadCondition(line);
    return Deferred([=] {
        std::shared_ptr<Hands> hands;
        if (byFinger)
            hands = std::make_shared<Thumbs>();
        else
            hands = std::make_shared<KeysAndMouse>();
        return [=, deadline = Time::Real() + seconds] {
            if (isDone()) {
                hands->LetGo();
                return true;
            }
            if (Time::Real() > deadline)
                throw ScriptError("it did not come true in that time");
            PlayFrame(*hands, isEnemy);
            return false;
        };
    });
});

/// `arrow at nearest bonus|enemy`: the lesson's arrow in front of the camera points at the one nearest to the player,
/// and nearer to it than to any other. It steers smoothly and looks for its target once a second, so it may trail a
/// walking bot by a few degrees.
const ConditionDefinition ARROW("arrow", [](ScriptLine& line) -> ScriptCondition {
    constexpr float TOLERANCE_DEGREES = 15;
    line.Accept("at");
    line.Accept("nearest");
    const bool isEnemy = line.Word("bonus or enemy") == "enemy";
    return [=] {
        const Ref<VehicleController> me = BattleController::MyVehicle();
        const Ref<SceneObject> arrow =
            BattleCamera::Instance() ? BattleCamera::Instance()->CamTransform()->Find("Arrow") : nullptr;
        if (!me || !arrow || !arrow->IsActiveInScene())
            return false;
        const std::vector<Vector3> goals = GoalsByDistance(isEnemy, me->Object().Position());
        const auto offBy = [&](Vector3 goal) { return Angle(arrow->Forward(), goal - arrow->Position()); };
        return !goals.empty() && offBy(goals.front()) < TOLERANCE_DEGREES &&
               std::ranges::all_of(
                   goals | std::views::drop(1), [&](Vector3 other) { return offBy(other) > offBy(goals.front()); });
    };
});

/// `follow arrow SECONDS until CONDITION` walks as a new player does in a lesson: he turns the mouse to where the
/// lesson's arrow points and holds W, and looks neither at the map nor for a way round. Fails when the time is up.
const StepDefinition FOLLOW("follow", [](ScriptLine& line) {
    constexpr float WALKING_ANGLE = 30;
    if (line.Word("arrow") != "arrow")
        throw ScriptError("only the lesson's arrow can be followed");
    const float seconds = line.Seconds();
    line.Accept("until");
    const ScriptCondition isDone = ReadCondition(line);
    return Deferred([=] {
        return [=, hands = std::make_shared<KeysAndMouse>(), deadline = Time::Real() + seconds] {
            if (isDone()) {
                hands->LetGo();
                return true;
            }
            if (Time::Real() > deadline) {
                hands->LetGo();
                throw ScriptError("the arrow did not lead him there in time");
            }
            const Ref<SceneObject> arrow =
                BattleCamera::Instance() ? BattleCamera::Instance()->CamTransform()->Find("Arrow") : nullptr;
            if (!arrow || !arrow->IsActiveInScene()) {
                hands->Hold(false, false);
                return false;
            }
            const Vector3 way = arrow->Forward();
            hands->Hold(hands->TurnTo({way.x, 0, way.z}) < WALKING_ANGLE, false);
            return false;
        };
    });
});

/// `face ID` turns the player's view to that player's chest, by the mouse alone.
const StepDefinition FACE("face", [](ScriptLine& line) {
    return Deferred([id = ToInt(line.Number("a player's id"))] {
        return [id, hands = std::make_shared<KeysAndMouse>(), deadline = Time::Real() + 5] {
            const Ref<VehicleController> other = BattleController::FindVehicle(id);
            if (!other)
                throw ScriptError("there is no such player");
            const Vector3 eye = BattleCamera::Instance()->CamTransform()->Position();
            if (hands->TurnTo(other->Object().Position() + CHEST - eye) < 3) {
                hands->LetGo();
                return true;
            }
            if (Time::Real() > deadline)
                throw ScriptError("the player could not turn to him");
            return false;
        };
    });
});

/// `meet ID`: face to face with that player, close enough to touch him, until his marker shows here. He may walk on
/// meanwhile, so the player steps up to him again whenever he is out of reach. Fails after 5 s.
const StepDefinition MEET("meet", [](ScriptLine& line) {
    return Deferred([id = ToInt(line.Number("a player's id"))] {
        return [id, hands = std::make_shared<KeysAndMouse>(), deadline = Time::Real() + 5] {
            const Ref<VehicleController> other = BattleController::FindVehicle(id);
            if (!other)
                throw ScriptError("there is no such player");
            if (const Ref<TankIndicator> marker = TankIndicators::GetIndicator(id); marker && !marker->Hidden()) {
                hands->LetGo();
                return true;
            }
            if (Time::Real() > deadline)
                throw ScriptError("his marker did not show");

            constexpr float ARM_LENGTH = 0.8f;
            constexpr float REACH = 2;
            const Ref<VehicleController> me = BattleController::MyVehicle();
            if (Distance(me->Object().Position(), other->Object().Position()) > REACH) {
                const Vector3 place = other->Object().Position() + other->Object().Forward() * ARM_LENGTH;
                me->Object().SetPosition(place);
                me->Rb()->SetPosition(place);
            }
            hands->TurnTo(other->Object().Position() + CHEST - BattleCamera::Instance()->CamTransform()->Position());
            return false;
        };
    });
});

} // namespace
