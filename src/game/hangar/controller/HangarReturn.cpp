/*
 * Handles what awaits the player on coming back to the hangar: an advert if one may be shown, then
 * the nickname window, the main menu or the battle's results. ShowInterstitialAdsNonBlocking gets
 * the screen as a callback and sees that it runs even if the advert fails or takes too long. Apart
 * from that, a loaded profile refreshes the strip and finishes a pack purchase noted in the
 * preferences, loading its soldiers one after another.
 */
#include "engine/async/Combinators.h"
#include "engine/device/Preferences.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/controller/HangarLog.h"
#include "game/hangar/models/HangarVehiclesHolder.h"
#include "game/rewards/results/AfterBattleStatistic.h"
#include "game/server/ProfileInfo.h"
#include "game/server/settings/EnterNickName.h"
#include "game/services/ads/ThirdPartyAdsManager.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"

namespace {

constexpr float INTERSTITIAL_LIMIT = 15;
constexpr const char* PENDING_PACK_KEY = "PendingPackPurchase";
constexpr const char* PENDING_PACK_ID_KEY = "PendingPackId";

} // namespace

Task<> HangarController::HandlePostBattleScreenOptimized()
{
    if (IsInterstitialAdsCanBeShowed())
        co_await ShowInterstitialAdsNonBlocking(BIND(ShowPostBattleScreen));
    else
        ShowPostBattleScreen();
}

// All three must hold: not the first entry, adverts not switched off, and no VIP status.
bool HangarController::IsInterstitialAdsCanBeShowed() const
{
    return !firstEnter && !GameData::adsFree && !profile->IsPlayerVIP();
}

// The callback runs when the advert closes, or here after a time-out or an error. An advert that
// closes late can run it a second time, so it must bear repeated calls; ShowPostBattleScreen does
// so with isPostBattleScreenShown.
Task<> HangarController::ShowInterstitialAdsNonBlocking(Delegate<> callback)
{
    splash->SetActiveWaitingIndicator(true);

    const TaskSource<> closed;
    const auto onClosed = [callback, closed] {
        try {
            // Runs before closed is finished, so the waiting task goes on when the screen has
            // already been shown. An exception is passed to the task and not thrown into the
            // adverts' code.
            callback();
            closed.Finish();
        } catch (const std::exception& error) {
            Log::Error(fmt::format("Ad callback error: {}", error.what()));
            closed.Fail(std::current_exception());
        }
    };

    std::string failure;
    try {
        adsManager->Show(AdsShowingMode::AfterBattle, {this, onClosed});
        // True means that the task ended in time, with success or failure, so Check is still
        // needed to bring out a failure of the callback.
        if (co_await WithinSeconds(closed.GetTask(), INTERSTITIAL_LIMIT))
            closed.GetTask().Check();
        else
            failure = "Ads loading timeout, proceeding without ads";
    } catch (const std::exception& error) {
        failure = fmt::format("Ads loading error: {}", error.what());
    }

    splash->SetActiveWaitingIndicator(false);
    // Kept out of the catch block, since co_await's time-out and the errors share this one
    // fallback.
    if (!failure.empty()) {
        Log::Error(failure);
        callback();
    }
}

void HangarController::ShowPostBattleScreen()
{
    // An advert can still close after it has been given up on.
    if (std::exchange(isPostBattleScreenShown, true))
        return;

    splash->SetActiveWaitingIndicator(false);
    // The order decides: a first entry asks for the nickname whatever the battle's statistics say,
    // and a failed connection goes to the main menu in place of results.
    if (firstEnter)
        EnterNickName::Instance()->PopUpNicknameWindow();
    else if (BattleStatisticsManager::BattleStats().GetOr("ConnectionFailed") == 1)
        GUIPager::SetActivePage(GUIPager::MAIN_MENU);
    else if (const Ref<AfterBattleStatistic> results = AfterBattleStatistic::Instance())
        results->Show();
    // Sent whichever screen was chosen, even if there were no results to show.
    broker->Publish(OnReadyToStartWindowsQueueMessage{});
}

void HangarController::ProfileInfoLoadedFromServerMessageHandler()
{
    // Comes before anything is shown from the profile.
    profile->RepairDeliveryTimes();
    ShowUserInfo();
    if (Preferences::GetInt(PENDING_PACK_KEY) != 1)
        return CleanUpAllSoldierClones();

    const std::string packId = Preferences::GetText(PENDING_PACK_ID_KEY);
    HangarLog::Info("Detected pending pack purchase: " + packId);
    // The note is deleted and saved before the purchase is handled, so the same pack is not taken
    // up again at the next load.
    Preferences::Delete(PENDING_PACK_KEY);
    Preferences::Delete(PENDING_PACK_ID_KEY);
    Preferences::Save();
    // Even an empty list removes the clones, so both ways through this handler clean up.
    HandlePackPurchase(GetSoldierIdsFromPack(packId));
}

std::vector<int> HangarController::GetSoldierIdsFromPack(const std::string& packId)
{
    // No pack of this product holds soldiers.
    Logger::Warning("[PackPurchase] GetSoldierIdsFromPack: packId=" + packId + ", возвращаю тестовые id");
    return {};
}

Task<> HangarController::HandlePackPurchase(std::vector<int> newSoldierIds)
{
    Logger::Info("[PackPurchase] Старт: удаляю все клоны");
    CleanUpAllSoldierClones();
    // Restart gives this purchase a new token and cancels the loading of an earlier one, which
    // then ends in its Cancelled branch.
    const CancelToken token = packLoading.Restart();
    for (const int id : newSoldierIds) {
        try {
            co_await UnlessCancelled(HangarVehiclesHolder::Instance()->TryInitHangarVehicleSwitcher_Async(id), token);
        } catch (const Cancelled&) {
            // Leaves the whole loop and not just this soldier, since the newer purchase has taken
            // over.
            co_return Logger::Warning(
                fmt::format("[PackPurchase] Загрузка солдата {} отменена из-за новой покупки пака", id));
        }
        // Reached once the soldier's loading has finished, so he is activated before the next one
        // starts to load.
        EnsureSoldierActiveById(id);
    }
}
