/*
 * Runs the ground unit's battle lessons one after another, each awaited before the next begins.
 * The turret lesson shows its message, plays the swipe animation and waits until the battle camera
 * has turned far enough, then stops the animation and hides the message. The wait also reports the
 * lesson as accomplished, and it is public so that the mouse version of the lesson can share it.
 */
#include "game/tutorials/battle/BattleTutorialTanks.h"

#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/tutorials/battle/SwipeLessonAnimation.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(BattleTutorialTanks);

void BattleTutorialTanks::Describe(Fields& field)
{
    BattleTutorial::Describe(field);
    field("goalAngleTurretLesson", goalAngleTurretLesson);
    field("swipeLessonAnimation", swipeLessonAnimation);
    field("mouseSprite", mouseSprite);
    field("startPositionMouse", startPositionMouse);
    field("endPositionMouse", endPositionMouse);
    field("timeFromStartToEndPosition", timeFromStartToEndPosition);
}

Routine BattleTutorialTanks::Lessons()
{
    co_await GreetingsCommander();
    co_await MoveLesson();
    co_await RotateTurretLesson();
    co_await PickUpBonusLesson();
    co_await KillEnemiesLesson();
    co_await ShowReminder();
}

Routine BattleTutorialTanks::RotateTurretLesson()
{
    SetCurrentBattleLesson(BattleLessons::turret);
    co_await ShowTutorMessage("tutorialMessage_87", static_cast<int>(VoiceEventKey::TurretLessonTouch));
    swipeLessonAnimation->Play();
    co_await CheckIfTurretLessonIsDone();
    swipeLessonAnimation->Stop();
    co_await HideTutorMessage();
}

Routine BattleTutorialTanks::CheckIfTurretLessonIsDone()
{
    // Without a vehicle of the player's, the wait ends at once and the lesson is not reported as
    // accomplished.
    if (!BattleController::MyVehicle())
        co_return;

    const Ref<SceneObject> camera = &BattleCamera::Instance()->Object();
    const Quaternion start = camera->LocalRotation();
    // The angle is measured from the rotation at the start of the wait, not added up along the
    // way: with a goal of 1, turning by 0.6 and back again does not count as 1.2. The lambda
    // refers to locals of this coroutine, which stay alive while it is suspended.
    co_await Until([&] { return Angle(camera->LocalRotation(), start) >= goalAngleTurretLesson; });
    ReportAccomplished(BattleLessons::turret);
}
