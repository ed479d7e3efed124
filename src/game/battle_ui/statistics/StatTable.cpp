/*
 * Runs the statistics table, which has one part for each reason to open it: a death, a wish to
 * quit, a countdown to leaving, and the end of the battle. Callers use the static Show, which
 * decides whether the table may open; Open then fills it, switches the parts and lets EnterState
 * start what the state needs. While the countdown to leaving runs, other openings are held back,
 * except the end of the battle. That countdown ends in Flee when it runs out, or in QuitCancel
 * when the player changes his mind.
 */
#include "game/battle_ui/statistics/StatTable.h"

#include "engine/content/Fields.h"
#include "engine/realtime/Realtime.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameManager.h"
#include "game/battle_ui/controls/Input.h"
#include "game/battle_ui/statistics/Counter.h"
#include "game/battle_ui/statistics/StatTableRow.h"
#include "game/battle_ui/top_panel/ScoreCounter.h"
#include "game/battle_ui/top_panel/TopPanelValues.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/media/audio/interface/BattleSoundManager.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/social/buttons/SocialButton.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/Localizer.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(StatTable);

namespace {

constexpr int NO_RANK = 99;
constexpr size_t ENOUGH_PLAYERS = 2;
constexpr float SHARE_SUCCESS_SECONDS = 5;

} // namespace

// Must come before OnWake, which subscribes through the broker straight away.
void StatTable::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo,
                          Ref<CorvaneSplashScreen> splashScreen)
{
    broker = globalBroker;
    profile = profileInfo;
    splash = splashScreen;
}

void StatTable::Describe(Fields& field)
{
    field.Required("ownRowPrefab", ownRowPrefab);
    field.Required("otherRowPrefab", otherRowPrefab);
    field.Required("friendRowPrefab", friendRowPrefab);
    field.Required("friendEmptyRow", friendEmptyRow);
    field.Required("enemyEmptyRow", enemyEmptyRow);
    field("tableBody", tableBody);
    field("tableBody2", tableBody2);
    field("rowSpacing", rowSpacing);
    field("rowHideXOffset", rowHideXOffset);

    field.Required("afterDeathPart", afterDeathPart);
    field.Required("quitPart", quitPart);
    field.Required("waitingExitPart", waitingExitPart);
    field.Required("battleEndPart", battleEndPart);
    field("hastenRespBtn", hastenRespBtn);
    field("exitBtn", exitBtn);
    field.Required("btnHasten", btnHasten);
    field.Required("lblHastenPrice", lblHastenPrice);
    field.Required("btnBuyBonusAttack", buyAttack.button);
    field.Required("btnBuyBonusReload", buyReload.button);
    field.Required("lblAttackBonusPrice", buyAttack.priceLabel);
    field.Required("lblReloadBonusPrice", buyReload.priceLabel);
    field("lblHeader", lblHeader);
    field.Required("lblMyTeamScore", lblMyTeamScore);
    field.Required("lblEnemyTeamScore", lblEnemyTeamScore);
    field.Required("counter", counter);
    field.Required("exitCounter", exitCounter);
    field("_shareButton", shareButton);

    field("buttonShowHideAfterDeathStatTable_UP", watchButtonUp);
    field("buttonShowHideAfterDeathStatTable_DOWN", watchButtonDown);
    field.Required("ObserverOrGoBackToStatTable", watchLabel);
    field("bgAllScreen", bgAllScreen);
    field("bgUp", bgUp);
    field("bgDown", bgDown);
    field("rowsForHide", rowsForHide);
    field("VehInViewName", VehInViewName);

    field("objectsActivatedIfNewbieSandBox", objectsActivatedIfNewbieSandBox);
    field("objectsActivatedIfVip", objectsActivatedIfVip);
    field("objectsDisactivatedIfVip", objectsDisactivatedIfVip);
    field("objectsActivatedIfDeathmatch", objectsActivatedIfDeathmatch);
    field("objectsActivatedIfTeamMode", objectsActivatedIfTeamMode);

    field.Method(BIND(OnHasten));
    field.Method(BIND(OnBuyBonusClick));
    field.Method(BIND(OnClickHide));
    field.Method(BIND(QuitCancel));
    field.Method(BIND(OnBackToGameClick));
    field.Method(BIND(OnEndClick));
    field.Method(BIND(OnShareButtonPress));
    field.Method(BIND(OnExitClick));
}

void StatTable::OnWake()
{
    // Until this is set, the static methods do nothing or answer false, so calls before the table
    // has woken are harmless.
    instance = this;
    currentBonusPrice = GameManager::BONUS_START_PRICE;
    counter->OnStop += BIND(OnCountdownEnd);
    // Running out is what makes the player leave. Stopping the timer does not raise this event, so
    // a cancelled countdown has no such effect.
    exitCounter->OnStop += BIND(Flee);
    Dispatcher::Subscribe(EventId::PhotonJoinedRoom, BIND(Initialize));
    Dispatcher::Subscribe(EventId::MyTankRespawned, BIND(OnMyTankRespawned));
    Dispatcher::Subscribe(EventId::TroubleDisconnect, BIND(OnTroubleDisconnect));
    broker->Receive<TeamScoreChangedMessage>().Subscribe(BIND(ShowTeamScores));
    Object().SetActive(false);
}

void StatTable::Initialize()
{
    // Reached both from joining the room and from the first opening, whichever comes first; the
    // rows must be created only once.
    if (std::exchange(initiated, true))
        return;
    myVehicleRank = NO_RANK;
    isEnoughPlayers = false;

    MiscTools::SetObjectsActivity(objectsActivatedIfTeamMode, GameData::IsTeamMode());
    MiscTools::SetObjectsActivity(objectsActivatedIfDeathmatch, !GameData::IsTeamMode());
    if (lblHeader)
        lblHeader->SetText(Localizer::GetText(GameData::GameModeLocalizationKey()));
    lblHastenPrice->SetText(std::to_string(GameData::hastenPrice));
    MiscTools::CheckBtnVipState(objectsActivatedIfVip, objectsDisactivatedIfVip, profile->IsPlayerVIP());
    // Both checks are given objectsDisactivatedIfVip, so the sandbox check comes second and is
    // left out for a VIP, whose setting it could otherwise overrule.
    if (!profile->IsPlayerVIP())
        MiscTools::CheckNewbieSandBoxState(objectsActivatedIfNewbieSandBox, objectsDisactivatedIfVip);
    SetWatching(false);
    CreateRows();
}

void StatTable::Show(const PlayerStats& statistics, int ownId, TableState state)
{
    if (!instance)
        return;
    BattleSoundManager::PlayClick();
    // An end that comes while he counts down to leaving is no leaving early: he sees the end, and is paid for it.
    if (state == TableState::BattleEnd)
        instance->StopLeaving();
    // A death during the countdown to leaving is remembered and not shown, so that QuitCancel can
    // open its table later. Any other call clears the memory.
    instance->isDeathScheduled = instance->waitingForExit && state == TableState::AfterDeath;
    // An end of the battle gets through here, because StopLeaving has just cleared the flag.
    if (!instance->waitingForExit)
        instance->Open(statistics, ownId, state);
}

void StatTable::Open(const PlayerStats& statistics, int ownId, TableState newState)
{
    Object().SetActive(true);
    onScreen = true;
    openedInFrame = Time::FrameNumber();
    // Does nothing if joining the room has already done it, but the columns below need the rows
    // that it creates.
    Initialize();
    state = newState;
    ShowTeamScores();
    FillColumns(statistics, ownId);

    // Every part is set each time, so the part of the previous state goes when the table changes
    // state without being hidden.
    afterDeathPart->SetActive(state == TableState::AfterDeath);
    quitPart->SetActive(state == TableState::Quit);
    battleEndPart->SetActive(state == TableState::BattleEnd);
    waitingExitPart->SetActive(state == TableState::ExitWaiting);
    // Comes after the columns are filled, since the end of the battle disconnects in there.
    EnterState(statistics);
    Dispatcher::Send(EventId::OnStatTableChangeVisibility, EventInfo_B(true));
}

void StatTable::EnterState(const PlayerStats& statistics)
{
    if (state == TableState::AfterDeath) {
        StartRespawnCountdown();
    } else if (state == TableState::BattleEnd) {
        SetWatching(false);
        // A respawn countdown may still be running from a death just before the end. It is stopped
        // without raising OnStop, so no OnCountdownEnd follows.
        counter->StopTimer();
        // Once true it stays true, so players who have left by the end do not undo it.
        isEnoughPlayers = isEnoughPlayers || statistics.size() >= ENOUGH_PLAYERS;
        Realtime::Disconnect();
    } else if (state == TableState::ExitWaiting) {
        // From here on Show opens nothing but the end of the battle, until StopLeaving or
        // QuitCancel clears the flag.
        waitingForExit = true;
        // The wait is the respawn time, but no longer than the battle lasts. With a respawn time
        // of 10, 60 s left give 10 and 4 s left give 4; a negative remainder gives 0. The respawn
        // time itself must not be negative, as clamp needs ordered limits.
        exitCounter->StartTimer(std::clamp(BattleController::TimeRemaining(), 0, GameData::respawnTime), true);
    }
}

void StatTable::Hide()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    // The table stays open when the player has no vehicle, and in a deathmatch while he is dead.
    if (!instance || !me || (me->IsDead() && GameData::IsMode(GameMode::Deathmatch)))
        return;
    BattleSoundManager::PlayClick();
    instance->onScreen = false;
    // Also ends a running respawn countdown, without its OnStop.
    instance->counter->StopTimer();
    instance->Object().SetActive(false);
    Dispatcher::Send(EventId::OnStatTableChangeVisibility, EventInfo_B(false));
}

void StatTable::Refresh(const PlayerStats& statistics, int ownId)
{
    // Before Initialize there are no rows to fill. A hidden table is still refreshed.
    if (instance && instance->initiated)
        instance->FillColumns(statistics, ownId);
}

bool StatTable::IsQuitPartActive()
{
    return instance && instance->quitPart->IsActiveSelf();
}

bool StatTable::IsExitCountdownActive()
{
    return instance && instance->exitCounter->IsActive();
}

void StatTable::ShowTeamScores()
{
    const bool hasTeams = GameData::IsTeamMode();
    // Without teams both labels are emptied, so no score of an earlier text remains.
    lblMyTeamScore->SetText(hasTeams ? ScoreCounter::ScoreText(ScoreCounter::FriendTeamScore()) : "");
    lblEnemyTeamScore->SetText(hasTeams ? ScoreCounter::ScoreText(ScoreCounter::EnemyTeamScore()) : "");
}

// The controller opens the table on "Back" too. Reading the keys after it, and not in the frame of the opening, keeps
// one press from doing both.
void StatTable::OnLateUpdate()
{
    if (openedInFrame == Time::FrameNumber())
        return;
    // The key counts only while the button is activated, so it cannot do what the button would
    // refuse.
    if (state == TableState::AfterDeath && btnHasten->Activated() && Input::GetButtonDown("Hasten Respawn"))
        OnHasten();
    if (state == TableState::Quit && Input::GetButtonDown("Back"))
        Hide();
}

void StatTable::OnExitToHangarClick()
{
    // Goes through Show and not Open, so a second click during the countdown is ignored and does
    // not start it again.
    Show(*BattleController::GameStat(), BattleController::MyPlayerId(), TableState::ExitWaiting);
    // The warning about the battle's last seconds is taken down, as the countdown to leaving now
    // shows.
    if (TopPanelValues::CriticalTime())
        TopPanelValues::ShowCriticalTime(false, 0);
}

// Called when exitCounter runs out. With 4 s of battle left the wait was cut to 4 s and ends with
// nothing remaining, so the battle ends by time; with 60 s left the player counts as having fled.
// A tutorial takes the second way in either case.
void StatTable::Flee()
{
    // A countdown that the battle's remaining time cut short runs out in the battle's last moment, which is its end.
    if (!profile->IsBattleTutorial() && BattleController::Instance() && BattleController::TimeRemaining() == 0)
        return BattleController::EndBattle(BattleController::EndBattleCause::Timeouted);
    // The flight is announced and reported to the server first, and leaving for the hangar comes
    // last.
    Dispatcher::Send(EventId::PlayerFled);
    Http::Manager::BattleServer()->EndBattle("NormalDisconnectForUserRequest");
    BattleController::ExitToHangar(true);
}

void StatTable::StopLeaving()
{
    // Stopped and not moved to its end, because the end would raise OnStop and so call Flee.
    exitCounter->StopTimer();
    waitingForExit = false;
    isDeathScheduled = false;
}

void StatTable::QuitCancel()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    // Without a vehicle nothing is cancelled and the countdown goes on.
    if (!me)
        return;
    BattleSoundManager::PlayClick();
    // The seconds already spent waiting: a countdown from 10 that shows 7 gives 3.
    respawnTimeCorrection = exitCounter->CountAtStart() - exitCounter->CurrentCount();
    exitCounter->StopTimer();
    waitingForExit = false;

    // Reads the remembered death and clears it in one step, so it cannot open the table a second
    // time.
    const bool showsDeath = std::exchange(isDeathScheduled, false);
    // A living player goes back to the battle, and Hide does not refuse him even in a deathmatch.
    // One who died during the countdown now gets the table that Show held back.
    if (me->IsAlive())
        Hide();
    else if (showsDeath)
        Open(*BattleController::GameStat(), BattleController::MyPlayerId(), TableState::AfterDeath);
}

void StatTable::OnBackToGameClick()
{
    Hide();
}

void StatTable::OnEndClick()
{
    BattleSoundManager::PlayClick();
    // Hides the object directly, because Hide would refuse a player without a vehicle or one who
    // is dead in a deathmatch. No change of visibility is announced this way.
    Object().SetActive(false);
    BattleController::ExitToHangar(true);
}

void StatTable::OnShareButtonPress()
{
    // The flag is held until OnShared, so further clicks during a post do nothing.
    if (std::exchange(postingInProgress, true))
        return;
    BattleSoundManager::PlayClick();
    shareButton->SetActivated(false);
    Logger::Warning("Share button pressed");
    Share();
}

Routine StatTable::Share()
{
    splash->SetActiveWaitingIndicator(true, &shareButton->Object());
    // Waits until the frame is complete before the screenshot is asked for. Share returns to its
    // caller here and goes on later.
    co_await EndOfFrame();
    SocialButton::PostScreenshot(Localizer::GetText("textBattleRatingPost"), BIND(OnShared));
}

// Takes the outcome either way: a failed post must also free the flag and remove the waiting
// indicator, or the player could not try again.
void StatTable::OnShared(bool succeeded)
{
    shareButton->ShowPostOutcome(succeeded, SHARE_SUCCESS_SECONDS);
    postingInProgress = false;
    splash->SetActiveWaitingIndicator(false);
}
