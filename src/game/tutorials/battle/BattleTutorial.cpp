/*
 * Runs the first battle's lessons as a chain of routines, which show a message, wait for a
 * condition and report the outcome by events. Once the battle's GUI is ready, Init clears the
 * controls and starts the lessons for touch or for keyboard, which share the parts defined here.
 * Events of the battle set the flags for the bonus and the kills, which PointUntil polls while it
 * turns the arrow to the nearest target. The last lesson or Skip ends the battle; leaving for the
 * hangar marks the tutorial as done and saves the profile.
 */
#include "game/tutorials/battle/BattleTutorial.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle/bonuses/BonusDispatcher.h"
#include "game/battle/bonuses/BonusItem.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/battle_ui/GUIControlSpriteGroups.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/controls/JoystickController.h"
#include "game/battle_ui/controls/JoystickManager.h"
#include "game/bots/BotDispatcher.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/PictureTools.h"
#include "game/core/tools/TimedRoutines.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/social/SocialSettings.h"
#include "game/startup/GameData.h"
#include "game/startup/SignalManager.h"
#include "game/startup/Signals.h"
#include "game/tutorials/battle/BattleTutorial_PC_Part.h"
#include "game/tutorials/battle/SkipLessonButton.h"
#include "game/ui/localisation/Localizer.h"
#include "game/units/core/TankData.h"
#include "game/units/core/VehicleController.h"

namespace {

using Groups = GUIControlSpriteGroups;

constexpr float BLINKING_INTERVAL = 0.2f;
constexpr float DIRECTION_CHECK_TIME = 1;
constexpr int NO_VOICE = -1;

/// Of equally near ones the first. None without the player's unit.
Ref<SceneObject> ClosestToPlayer(const std::vector<Ref<SceneObject>>& objects)
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    // An empty list must be caught here, as the search below would return its end, which can't be
    // dereferenced.
    if (!me || objects.empty())
        return nullptr;
    return *std::ranges::min_element(objects, {}, [&](const Ref<SceneObject>& object) {
        // Squares order the objects just as the distances would, without a square root.
        return SquaredDistance(object->Position(), me->Object().Position());
    });
}

Ref<SceneObject> GetClosestBonus()
{
    std::vector<Ref<SceneObject>> bonuses;
    for (const Ref<BonusItem>& bonus : BonusDispatcher::Instance()->BonusItems) {
        if (bonus)
            bonuses.emplace_back(&bonus->Object());
    }
    return ClosestToPlayer(bonuses);
}

// Leaves out the player's own unit, units that aren't available and those with less than 1 armor,
// so the arrow doesn't point at a wreck.
Ref<SceneObject> GetClosestEnemy()
{
    std::vector<Ref<SceneObject>> enemies;
    for (const auto& [id, unit] : BattleController::allVehicles) {
        if (unit && unit->IsAvailable() && !unit->IsMain() && unit->data->armor >= 1)
            enemies.emplace_back(&unit->Object());
    }
    return ClosestToPlayer(enemies);
}

} // namespace

// Asks the profile and not the instance, so it also works where no tutorial is in the scene.
bool BattleTutorial::IsCompleted()
{
    return ProfileInfo::Instance()->IsBattleTutorialCompleted();
}

void BattleTutorial::SetCurrentBattleLesson(BattleLessons lesson)
{
    // Stored before the event goes out, so that a subscriber who asks for the current lesson gets
    // the new one.
    currentBattleLesson = lesson;
    Dispatcher::Send(EventId::BattleLessonStarted, EventInfo_I(static_cast<int>(lesson)));
}

void BattleTutorial::ReportAccomplished(BattleLessons lesson)
{
    // The turret lesson sends no signal; its event below goes out like that of the others.
    if (lesson != BattleLessons::turret)
        SignalManager::Bus()->TryFire(BattleTutorialStepCompletedSignal{static_cast<int>(lesson)});
    Dispatcher::Send(EventId::BattleLessonAccomplished, EventInfo_I(static_cast<int>(lesson)));
}

void BattleTutorial::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void BattleTutorial::Describe(Fields& field)
{
    field("goalDistanceMoveLesson", goalDistanceMoveLesson);
    field("goalBotKills", goalBotKills);
    field("delayBetweenLessons", delayBetweenLessons);
    field.Required("arrow", arrow);
    field.Required("emersion", emersion);
    field.Required("lblTutorMessage", lblTutorMessage);
    field("skipLessonButton", skipLessonButton);
    field.Required("battleTutorial_PC_Part", battleTutorial_PC_Part);
    field.Method(BIND(Skip));
}

// Two of the products have a fixed goal of 2; the others use the number from the template, or 3
// without one.
int BattleTutorial::GoalBotKills() const
{
    return GameData::IsGame(Game::Lumbrook) || GameData::IsGame(Game::Halvering) ? 2 : goalBotKills;
}

void BattleTutorial::OnWake()
{
    instance = this;
    // Init touches the joysticks and sprite groups, so it waits for the GUI and doesn't run on
    // waking.
    Dispatcher::Subscribe(EventId::BattleGUIIntialized, BIND(Init), Dispatcher::PRIORITY_COUNT - 1);
    Dispatcher::Subscribe(EventId::BattleEnd, BIND(OnBattleEnd));
    Dispatcher::Subscribe(EventId::SquadBattleEnd, BIND(OnBattleEnd));
    Dispatcher::Subscribe(EventId::TankKilled, BIND(CountBotKills));
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, BIND(OnStatTableChangeVisibility));
    Dispatcher::Subscribe(EventId::OnExitToHangar, BIND(Complete));
}

void BattleTutorial::Init()
{
    Groups::SetActiveSpriteGroups(Groups::AllBlinkingSprites(), false);
    Groups::SetActiveTextGroups(Groups::AllTextLines(), false);
    // All controls start switched off; the lesson on moving turns the first one back on through
    // EnableMoving.
    for (const Ref<JoystickController>& joystick : JoystickManager::Instance()->Items())
        joystick->SetIsOn(false);
    // Cleared at the start, so that the tutorial counts as open until Complete sets it again.
    profile->accomplishedTutorials.Set(Tutorials::battleTutorial, false);
    RunLessons();
}

Routine BattleTutorial::RunLessons()
{
    // A web build takes the keyboard's lessons even on a device with a touch screen.
    if (Device::SupportsTouch() && !SocialSettings::IsWebPlatform())
        co_await Lessons();
    else
        co_await battleTutorial_PC_Part->Lessons();
    BattleController::EndBattle(BattleController::EndBattleCause::FinishedTutorial);
}

void BattleTutorial::Skip()
{
    // Stops the lessons before the farewell starts; the other way round, the farewell would be
    // among the routines to stop.
    StopAllRoutines();
    Skipping();
}

Routine BattleTutorial::Skipping()
{
    SignalManager::Bus()->TryFire(BattleTutorialSkippedSignal{});
    Dispatcher::Send(EventId::BattleTutorialSkipping);
    arrow->SetActive(false);
    // With a message on screen, the battle ends only after it has folded away; otherwise it ends
    // at once.
    if (tutorMessageVisible)
        co_await HideTutorMessage();
    BattleController::EndBattle(BattleController::EndBattleCause::FinishedTutorial);
}

void BattleTutorial::OnBattleEnd()
{
    // The battle can end in the middle of a lesson, whose routine would otherwise go on waiting
    // and showing messages.
    StopAllRoutines();
    Realtime::SetOffline(false);
}

void BattleTutorial::Complete() const
{
    BattleStatisticsManager::BattleStats()["ProperEndBattle"] = 1;
    HangarController::HangarReenter();
    profile->accomplishedTutorials.Set(Tutorials::battleTutorial, true);
    profile->SaveToServer();
}

// The pause comes first and sets the messages apart. The routine returns as soon as the clip
// starts, without waiting for it to finish.
Routine BattleTutorial::ShowTutorMessage(std::string key, int voice)
{
    co_await Seconds(delayBetweenLessons);
    lblTutorMessage->SetText(Localizer::GetText(key));
    PlayEmersion(true);
    broker->Publish(VoiceRequiredMessage{voice});
}

// Waits for the whole clip, so that the next message doesn't change the text while this one is
// still in sight.
Routine BattleTutorial::HideTutorMessage()
{
    PlayEmersion(false);
    co_await Seconds(EmersionLength());
}

// One clip serves both ways. With a clip of 0.5 seconds, appearing runs from 0 up to 0.5, and
// hiding starts at 0.5 and runs back to 0.
void BattleTutorial::PlayEmersion(bool appearing)
{
    tutorMessageVisible = appearing;
    ClipPlayer::Playback& playback = emersion->PlaybackOf();
    playback.speed = appearing ? 1 : -1;
    playback.time = appearing ? 0 : playback.Length();
    emersion->Play();
}

float BattleTutorial::EmersionLength() const
{
    return emersion->PlaybackOf().Length();
}

// The statistics table and the tutor's message take turns: the panel and the skip button disappear
// while the table is shown, and come back after it. The lessons themselves go on.
void BattleTutorial::OnStatTableChangeVisibility(const EventInfo_B& isShown) const
{
    lblTutorMessage->Object().Parent()->SetActive(!isShown.bool1);
    if (skipLessonButton)
        skipLessonButton->Object().SetActive(!isShown.bool1);
}

Routine BattleTutorial::GreetingsCommander()
{
    // The message comes without a voice of its own; the greeting is requested once the panel
    // starts to appear, and gets 4 seconds.
    co_await ShowTutorMessage("tutorialMessage_5", NO_VOICE);
    broker->Publish(VoiceRequiredMessage{static_cast<int>(VoiceEventKey::GreetingsComander)});
    co_await Seconds(4);
    ReportAccomplished(BattleLessons::greetings);
    co_await HideTutorMessage();
}

void BattleTutorial::EnableMoving()
{
    JoystickManager::Instance()->Items().front()->SetIsOn(true);
}

Routine BattleTutorial::MoveLesson()
{
    SetCurrentBattleLesson(BattleLessons::move);
    co_await ShowTutorMessage("tutorialMessage_86", static_cast<int>(VoiceEventKey::TankMoveLessonJoystick));

    Groups::SetActiveSpriteGroups(Groups::MoveJoystickSprites(), true);
    // The routines are kept so that CheckIfMoveLessonIsDone can stop them once the player has
    // driven far enough.
    for (const Ref<Sprite>& sprite : Groups::MoveJoystickSprites())
        blinkingRoutines.push_back(
            RunOn(*this, [&] { return MiscToolsCommon::BlinkingRoutine(Ref<Widget>(sprite), BLINKING_INTERVAL); }));
    EnableMoving();

    co_await CheckIfMoveLessonIsDone();
    co_await HideTutorMessage();
}

Routine BattleTutorial::CheckIfMoveLessonIsDone()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    if (!me)
        co_return;

    Vector3 last = me->Object().Position();
    // Adds up the path driven and not the distance from the start, so driving to and fro counts
    // too. A step of 3 along x and 4 along z adds 5; height is ignored. The loop also ends if the
    // unit disappears.
    for (float odometer = 0; odometer < goalDistanceMoveLesson && me;) {
        const Vector3 step = me->Object().Position() - last;
        odometer += std::hypot(step.x, step.z);
        last += step;
        co_await NextFrame();
    }

    // Takes the routines out of the list while stopping them, so none is stopped twice.
    for (const Routine& blinking : std::exchange(blinkingRoutines, {}))
        blinking.Stop();
    // Blinking can be stopped at any moment, also when the sprites are faint, so their full
    // opacity is restored.
    MiscToolsCommon::SetSpritesAlpha(Groups::MoveJoystickSprites(), 1);
    ReportAccomplished(BattleLessons::move);
}

Routine BattleTutorial::PickUpBonusLesson()
{
    SetCurrentBattleLesson(BattleLessons::pickUpBonus);
    co_await ShowTutorMessage("tutorialMessage_8", static_cast<int>(VoiceEventKey::BonusPickUpLesson));

    // Subscribed only after the message has begun to appear, so a bonus taken earlier doesn't
    // count.
    Dispatcher::Subscribe(EventId::ItemTaken, BIND(OnPickUpBonus));
    co_await PointUntil(&BattleTutorial::bonusLessonIsDone, GetClosestBonus);
    ReportAccomplished(BattleLessons::pickUpBonus);
    Dispatcher::Unsubscribe(EventId::ItemTaken, BIND(OnPickUpBonus));
    co_await HideTutorMessage();
}

void BattleTutorial::OnPickUpBonus(const EventInfo_III& item)
{
    // Compares the taker's id with the player's. Once set, the flag stays set: a bonus taken by
    // another afterwards doesn't clear it.
    bonusLessonIsDone |= item.int3 == BattleController::MyPlayerId();
}

Routine BattleTutorial::KillEnemiesLesson()
{
    Groups::SetActiveSpriteGroups(Groups::GunSightCircleSprites(), true);
    // Makes as many bots as kills are needed. They exist before the message shows, and since
    // deaths are counted from waking on, an early kill counts as well.
    for (int i = 0; i < GoalBotKills(); ++i)
        BotDispatcher::Instance()->CreateBotForCurrentProject();
    SetCurrentBattleLesson(BattleLessons::killEnemies);
    co_await ShowTutorMessage("tutorialMessage_11", static_cast<int>(VoiceEventKey::KillEnemiesLesson));

    // With a goal of 2, the first death leaves the flag false and the second sets it, which ends
    // the pointing.
    co_await PointUntil(&BattleTutorial::allBotsDead, GetClosestEnemy);
    ReportAccomplished(BattleLessons::killEnemies);
    co_await HideTutorMessage();
}

Routine BattleTutorial::ShowReminder()
{
    co_await ShowTutorMessage("tutorialMessage_82", static_cast<int>(VoiceEventKey::TanksAndFlightHealthbarLesson));
    co_await Seconds(2);
    co_await HideTutorMessage();
    // Hiding has already waited for one length of the clip, so this adds a second one as a pause
    // before whatever follows.
    co_await Seconds(EmersionLength());
}

// Takes the flag as a pointer to a member, so it reads the current value on each round while event
// handlers change it. If the flag is set already, the loop doesn't run and the arrow is just
// hidden.
Routine BattleTutorial::PointUntil(bool BattleTutorial::* isDone, TargetSearch findClosest)
{
    SetUpArrow();
    Ref<SceneObject> target;
    // Starting from 0 makes the first search happen at once. After that, a search at 12.5 seconds
    // sets the next for 13.5; in between, the arrow follows the same target, even if another comes
    // nearer.
    for (float nextSearch = 0; !(this->*isDone);) {
        if (Time::Now() >= nextSearch) {
            target = findClosest();
            nextSearch = Time::Now() + DIRECTION_CHECK_TIME;
        }
        // Hidden while there is nothing to point at, for instance before a bonus has appeared.
        arrow->SetActive(target != nullptr);
        if (target)
            TurnArrow(target->Position());
        co_await PhysicsStep();
    }
    arrow->SetActive(false);
}

void BattleTutorial::SetUpArrow() const
{
    // The parent is set first, as the position, angles and scale below are relative to the camera.
    arrow->SetParent(BattleCamera::Instance()->CamTransform());
    arrow->SetLocalPosition(GameData::IsGame(Game::Halvering) ? Vector3(0.94f, 0.427f, -1.215f)
                                                              : Vector3(0, 0.38f, 1.5f));
    arrow->SetLocalEulerAngles({});
    arrow->SetLocalScale(Vector3(0.15f));
}

void BattleTutorial::TurnArrow(Vector3 target) const
{
    // Covers a tenth of the remaining turn at each physics step, so the arrow swings smoothly: of
    // 90 degrees about 81 are left after one step and about 73 after two.
    arrow->SetRotation(Lerp(arrow->Rotation(), LookRotation(Normalized(target - arrow->Position())), 0.1f));
}
