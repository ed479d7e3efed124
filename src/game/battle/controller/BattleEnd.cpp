// The controller's frame: the keys of the statistics table, the clock and its prolongation, and the ways out.

#include "engine/device/Preferences.h"
#include "engine/input/PlayerControls.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameManager.h"
#include "game/battle/bonuses/GoldRush.h"
#include "game/battle/connection/BattleConnectManager.h"
#include "game/battle/controller/BattleEffects.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/battle/tasks/BattleTaskAction.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/chat/BattleChatCommands.h"
#include "game/battle_ui/settings/BattleSettings.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/battle_ui/top_panel/TopPanelValues.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/extensions/TextExtensions.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"
#include "game/units/core/VehicleController.h"

namespace {

using TableState = StatTable::TableState;

// AddTimeOnline adds to this preference only where it exists already and never creates it.
constexpr const char* TimeOnlineKey = "TimeOnline";
constexpr float LAST_OFFER_SECONDS = 3;
constexpr double ACCOMPLISHED_TOLERANCE = 0.1;
constexpr int PLACE_OF_INACTIVE = 101;

void HideProlongOffer()
{
    TopPanelValues::ShowCriticalTime(false, 0);
}

} // namespace

void BattleController::OnUpdate()
{
    // An instance that has been replaced must not move the clock or end the battle of the current
    // one.
    if (instance != this)
        return;
    HandleMenuKeys();

    const Ref<BattleConnectManager> connection = BattleConnectManager::Instance();
    // Time counts only once the room has been full and while the connection is in battle.
    // Otherwise Hold moves the stamp along, so the time spent waiting is not charged afterwards.
    if (roomWasFulled && connection && connection->InBattle())
        clock.Run(Time::Delta(), Realtime::NetworkTime(), GameData::reconnectTimeout);
    else
        clock.Hold(Realtime::NetworkTime());

    // The return skips the offer and the effect icons, which have no meaning once the battle is
    // over. The tutorial never runs out of time.
    if (playerInBattle && clock.SecondsLeft() <= 0 && !profile->IsBattleTutorial())
        return EndBattle(EndBattleCause::Timeouted);

    UpdateProlongOffer();
    if (playerInBattle)
        effects->CheckMyEffects();
}

// The settings key opens the table on its quit part and closes it only from there. Back deals with
// one layer per press: battle settings first, then chat commands, and only with neither on screen
// does it open the table. It never closes the table.
void BattleController::HandleMenuKeys()
{
    PlayerControls& controls = PlayerControls::Get();
    if (controls.WasPressed("OpenBattleSettings")) {
        if (!StatTable::OnScreen() && myVehicle)
            StatTable::Show(gameStat, myPlayerId, TableState::Quit);
        else if (StatTable::OnScreen() && StatTable::IsQuitPartActive())
            StatTable::Hide();
    }
    if (controls.WasPressed("Back")) {
        if (BattleSettings::OnScreen())
            BattleSettings::SetActive(false);
        else if (BattleChatCommands::OnScreen())
            BattleChatCommands::Instance()->Hide();
        else if (!StatTable::OnScreen() && myVehicle)
            StatTable::Show(gameStat, myPlayerId, TableState::Quit);
    }
}

void BattleController::ShowStatTable()
{
    const TableState state = StatTable::State();
    // The table stays up after the battle, during the wait for the exit and after a death, so this
    // call cannot dismiss it in those states.
    if (!StatTable::OnScreen())
        StatTable::Show(gameStat, myPlayerId, TableState::Quit);
    else if (state != TableState::BattleEnd && state != TableState::ExitWaiting && state != TableState::AfterDeath)
        StatTable::Hide();
}

void BattleController::RefreshStatTable()
{
    if (StatTable::OnScreen())
        StatTable::Refresh(gameStat, myPlayerId);
}

void BattleController::AfterCountdown()
{
    if (myVehicle)
        myVehicle->MakeRespawn(/*forced*/ false, /*restoreLife*/ true, /*firstTime*/ false);
}

// Makes the offer once, when the time left falls to ProlongTimeShow. mayShowCriticalTime keeps it
// from being made again in the next frame.
void BattleController::UpdateProlongOffer()
{
    if (!myVehicle)
        return;
    // An offer still on screen is withdrawn for the last seconds.
    if (clock.SecondsLeft() < LAST_OFFER_SECONDS && TopPanelValues::CriticalTime())
        return HideProlongOffer();

    const bool isDue = GameData::IsProlongTimeEnabled() && clock.SecondsLeft() <= GameData::ProlongTimeShow();
    if (!isDue || !mayShowCriticalTime || StatTable::State() == TableState::ExitWaiting)
        return;
    if (CanPayProlongation() && !myVehicle->DoubleExperience())
        TopPanelValues::ShowCriticalTime(true, currentProlongPrice);
    // Cleared even if nothing was shown, for want of gold or because of double experience.
    // OnGoldAcquired or a prolongation can set it again.
    mayShowCriticalTime = false;
}

bool BattleController::CanPayProlongation() const
{
    return profile->CanBuy(Price(currentProlongPrice, PriceCurrency::Gold));
}

void BattleController::OnGoldAcquired()
{
    // While an offer is on screen the flag stays as it is, or the offer would be shown a second
    // time.
    if (!TopPanelValues::CriticalTime())
        mayShowCriticalTime = CanPayProlongation();
}

void BattleController::ProlongGameForMoney()
{
    // Kept before the price goes up, because the stake below is half of what was paid and not of
    // the new price. With a price of 10 and a ratio of 1.5, the next one costs 15 and the stake is
    // 5.
    const int paid = currentProlongPrice;
    currentProlongPrice = ToInt(static_cast<float>(paid) * GameManager::PROLONG_PRICE_INCREASE_RATIO);
    AddTimeOnline(GameData::ProlongTimeAddition());
    // Takes the seconds off the time already played and leaves battleDuration alone: 2 seconds
    // left and an addition of 60 make 62.
    clock.Prolong(GameData::ProlongTimeAddition());

    HideProlongOffer();
    // Judged by the raised price, so a further offer comes only if the player can afford that one.
    mayShowCriticalTime = CanPayProlongation();
    GoldRush::PlayerStake(paid / 2);
    Dispatcher::Send(EventId::GameProlonged);
    ReportTaskProgress(BattleTaskAction::Prolong);
}

void BattleController::AddTimeOnline(float seconds)
{
    if (Preferences::Has(TimeOnlineKey))
        Preferences::SetFloat(TimeOnlineKey, Preferences::GetFloat(TimeOnlineKey) + seconds);
}

void BattleController::EndBattle(EndBattleCause cause)
{
    // The first cause wins, as Finish may run only once per battle. The instance must exist when
    // it does.
    if (!IsBattleFinished())
        instance->Finish(cause);
}

// Closes the battle in a fixed order: the player is taken out, the others are told, the statistics
// are completed, and only then the connection is cut. The final table is left to the callback,
// which runs after the disconnect.
void BattleController::Finish(EndBattleCause cause)
{
    if (myVehicle)
        myVehicle->SetIsAvailable(false);
    // From here on OnUpdate can neither report a time-out nor refresh the effects.
    playerInBattle = false;
    normalDisconnect = true;
    BattleStatisticsManager::BattleStats()["PhotonDisconnect"] = 0;
    HideProlongOffer();
    // Sends events to the other clients, so it has to come before ForcedDisconnect.
    AnnounceEnd(cause);

    isBattleFinished = true;
    Dispatcher::Send(SquadFacade::InSquad() ? EventId::SquadBattleEnd : EventId::BattleEnd,
                     EventInfo_I(static_cast<int>(cause)));
    BattleStatisticsManager::SetOtherBattleStats();
    SpendDoubleExperience();
    BattleConnectManager::Instance()->ForcedDisconnect(EnumExtensions::ToFriendlyString(cause), true,
                                                       BIND(DisconnectAndShow_Continue));
}

// Only inactivity and a time-out are announced to the others. For other causes nothing is sent
// from here.
void BattleController::AnnounceEnd(EndBattleCause cause)
{
    if (cause == EndBattleCause::Inactivity) {
        StatTable::SetMyVehicleRank(PLACE_OF_INACTIVE);
        Dispatcher::Send(EventId::PlayerKickout, EventInfo_I(myPlayerId), EventTargetType::ToAll);
        Dispatcher::Send(EventId::HideEnemy, EventInfo_I(myPlayerId));
    } else if (cause == EndBattleCause::Timeouted) {
        battleAccomplished = true;
        Dispatcher::Send(EventId::TankOutOfTime, EventInfo_I(myPlayerId), EventTargetType::ToAll);
    }
}

void BattleController::DisconnectAndShow_Continue()
{
    PlayerStats finalTable;
    if (const Ref<BattleStatisticsManager> statistics = BattleStatisticsManager::Instance()) {
        for (const std::shared_ptr<PlayerStat>& record : statistics->AllVehiclesStatsSorted())
            finalTable.Set(record->playerId, record);
    }
    // The running table stands in when the statistics manager is gone or has no records.
    StatTable::Show(finalTable.empty() ? gameStat : finalTable, myPlayerId, TableState::BattleEnd);
    Http::Manager::BattleServer()->EndBattle("NormalDisconnectForUserRequest");
    if (const Ref<BattleCamera> camera = BattleCamera::Instance())
        camera->ReturnToStart();
}

// Can be called without a controller, which is why each use of the instance is guarded.
void BattleController::ExitToHangar(bool normalExit, const std::string& cause)
{
    // No time-out may come while the player is on his way out.
    if (instance)
        instance->clock.timeInBattlePhoton = 0;
    BattleStatisticsManager::SetOtherBattleStats();
    Dispatcher::Send(EventId::OnExitToHangar);
    if (instance)
        instance->normalDisconnect = normalExit;
    // Written while the room can still be reached, as the disconnect follows below.
    if (Realtime::IsMaster() && normalExit)
        Realtime::Room().Set({{"lm", MyPlayerId()}});

    // With a live connection the hangar waits for the disconnect, through the callback. Without
    // one there is nothing to wait for.
    const Ref<BattleConnectManager> connection = BattleConnectManager::Instance();
    if (connection && Realtime::IsConnected())
        connection->ForcedDisconnect(cause, normalExit, &ExitToHangarAfterDisconnect);
    else
        ExitToHangarAfterDisconnect();
}

void BattleController::ExitToHangarAfterDisconnect()
{
    // Has to precede the return to the hangar, because it still reads the player's vehicle and the
    // controller.
    CheckIfBattleAccomplished();
    GameManager::ReturnToHangar();
}

void BattleController::CheckIfBattleAccomplished()
{
    // The vehicle is tested first, so the instance is not touched when there is none. With an
    // accomplished time of 500, a network time of 499.9 is enough.
    battleAccomplished =
        MyVehicle() && Realtime::NetworkTime() >= instance->battleAccomplishedTime - ACCOMPLISHED_TOLERANCE;
}

void BattleController::OnTroubleDisconnect()
{
    // Stops the time-out in OnUpdate from ending the battle while the message is open. The way out
    // begins only in the callback, FailureQuit.
    playerInBattle = false;
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("PhotonDisconnect"), BIND(FailureQuit));
}

void BattleController::FailureQuit()
{
    BattleStatisticsManager::SetOtherBattleStats();
    Http::Manager::BattleServer()->EndBattle("FailureDisconnect");
    // Not a normal exit, so even a master leaves the room property unwritten.
    ExitToHangar(false);
}
