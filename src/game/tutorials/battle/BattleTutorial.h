#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"
#include "game/media/voice/VoiceEventKey.h"

#include <string>
#include <vector>

class BattleTutorial_PC_Part;
class IMessageBrokerGlobal;
class ProfileInfo;
class SkipLessonButton;
struct EventInfo_B;
struct EventInfo_III;

namespace engine {
class ClipPlayer;
class Label;
} // namespace engine

/// The lessons of a new player's first battle. Each shows the tutor's message and waits until he has done as it says.
/// The tutorial counts as done once he leaves for the hangar, however far he has come.
class BattleTutorial : public Component {
public:
    NAMED_ENUM(BattleLessons, greetings, move, turret, throttle, upDown, pickUpBonus, fire, useDefense, killEnemies);

    static Ref<BattleTutorial> Instance() { return instance; }
    static bool IsCompleted();
    static BattleLessons CurrentBattleLesson() { return currentBattleLesson; }
    static void SetCurrentBattleLesson(BattleLessons lesson);

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    int GoalBotKills() const;
    const Label& TutorMessage() const { return *lblTutorMessage; }

    // What the lessons by keyboard share with those by touch.
    Routine ShowTutorMessage(std::string key, int voice);
    Routine HideTutorMessage();
    Routine GreetingsCommander();
    Routine CheckIfMoveLessonIsDone();
    Routine PickUpBonusLesson();
    Routine KillEnemiesLesson();
    Routine ShowReminder();
    static void EnableMoving();

protected:
    BattleTutorial() = default;

    /// Those for a touch screen.
    virtual Routine Lessons() = 0;
    Routine MoveLesson();
    static void ReportAccomplished(BattleLessons lesson);

private:
    using TargetSearch = Ref<SceneObject> (*)();

    void OnWake() override;
    void Init();
    Routine RunLessons();
    void Skip();
    Routine Skipping();
    void OnBattleEnd();
    void Complete() const;

    void PlayEmersion(bool appearing);
    float EmersionLength() const;
    void OnStatTableChangeVisibility(const EventInfo_B& isShown) const;
    void OnPickUpBonus(const EventInfo_III& item);
    void CountBotKills() { allBotsDead = ++botKills >= GoalBotKills(); }

    void SetUpArrow() const;
    void TurnArrow(Vector3 target) const;
    Routine PointUntil(bool BattleTutorial::* isDone, TargetSearch findClosest);

    static inline Ref<BattleTutorial> instance;
    static inline BattleLessons currentBattleLesson{};

    float goalDistanceMoveLesson = 0;
    int goalBotKills = 3;
    float delayBetweenLessons = 0.5f;
    Ref<SceneObject> arrow;
    Ref<ClipPlayer> emersion;
    Ref<Label> lblTutorMessage; ///< Its parent is the message's panel.
    Ref<SkipLessonButton> skipLessonButton;
    Ref<BattleTutorial_PC_Part> battleTutorial_PC_Part;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    std::vector<Routine> blinkingRoutines;
    bool tutorMessageVisible = false;
    bool bonusLessonIsDone = false;
    bool allBotsDead = false;
    int botKills = 0; ///< Every death counts, also the player's.
};
