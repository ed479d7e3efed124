/*
 * Runs the ground unit's lessons for keyboard and mouse. The greeting, bonus, enemies and reminder
 * parts are those of the shared tutorial object, while moving and turning the turret are replaced
 * by versions with key pictures and a moving mouse sprite. The turret lesson still ends by the
 * shared camera check, so both versions have the same goal and report it in the same way.
 */
#include "engine/content/Fields.h"
#include "engine/tween/Tweened.h"
#include "engine/widgets/Sprite.h"
#include "game/tutorials/battle/BattleTutorialTanks.h"
#include "game/tutorials/battle/BattleTutorial_PC_Part.h"

class BattleTutorialTanks_PC : public BattleTutorial_PC_Part {
public:
    Routine Lessons() override
    {
        co_await battleTutorial->GreetingsCommander();
        co_await MoveLesson();
        co_await RotateTurretLesson();
        co_await battleTutorial->PickUpBonusLesson();
        co_await battleTutorial->KillEnemiesLesson();
        co_await battleTutorial->ShowReminder();
    }

private:
    // The reference is held as the base type. A cast to a reference cannot give null, so another
    // kind of tutorial here throws `std::bad_cast`.
    BattleTutorialTanks& Tanks() const { return dynamic_cast<BattleTutorialTanks&>(*battleTutorial); }

    Routine MoveLesson()
    {
        BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::move);
        co_await battleTutorial->ShowTutorMessage("tutorialMessageKey_86",
                                                  static_cast<int>(VoiceEventKey::TankMoveLessonButtons));
        SetBtnsSprite(*spr, "arrowBtns");
        SetBtnsSprite(*sprAlt, "wasdBtns");
        // Moving is enabled only once the message and both key pictures are up, and before the
        // wait for the lesson's end.
        BattleTutorial::EnableMoving();
        co_await battleTutorial->CheckIfMoveLessonIsDone();
        co_await HideTutorMessage();
    }

    Routine RotateTurretLesson()
    {
        BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::turret);
        co_await battleTutorial->ShowTutorMessage("tutorialMessageKey_87",
                                                  static_cast<int>(VoiceEventKey::TurretLessonButtons));
        ShowMouse(true);
        // Not awaited, so the hint runs beside the check below. Its handle is kept because the
        // player may finish first, and the hint must stop before its sprites are hidden.
        const Routine hint = AnimationMouse();
        co_await Tanks().CheckIfTurretLessonIsDone();
        hint.Stop();
        ShowMouse(false);
        co_await HideTutorMessage();
    }

    void ShowMouse(bool shown) const
    {
        for (const Ref<SceneObject>& part : {Tanks().mouseSprite, Tanks().startPositionMouse, Tanks().endPositionMouse})
            part->SetActive(shown);
    }

    Routine AnimationMouse()
    {
        const Vector3 start = Tanks().startPositionMouse->Position();
        const Vector3 end = Tanks().endPositionMouse->Position();
        const float seconds = Tanks().timeFromStartToEndPosition;
        Tanks().mouseSprite->SetPosition(start);
        // Two round trips, one leg per goal. With the default of 2 seconds a leg the hint lasts 8
        // seconds and ends at the start position, while the lesson goes on waiting for the player.
        for (const Vector3& goal : {end, start, end, start}) {
            const TweenHandle move = TweenPosition(Tanks().mouseSprite).To(goal, seconds);
            co_await Seconds(seconds);
            // The tween and the wait last equally long; completing the tween here keeps it from
            // running into the next leg.
            move.Complete();
        }
    }
};

REGISTER_COMPONENT(BattleTutorialTanks_PC);
