/*
 * Leads from the answer to the quit question to the end of the game. QuitGameAsync shows an advert
 * if there can be one and waits for it a limited time. Its closing, the time limit, an error and
 * the case without adverts all end in PassingApplicationQuit, where isQuitting lets just the first
 * call through.
 */
#include "game/hangar/HangarController.h"
#include "game/services/ads/ThirdPartyAdsManager.h"
#include "game/services/notifications/PushNotifications.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"

namespace {

constexpr float ADVERT_LIMIT = 5;
constexpr float ADVERT_POLL = 0.1f;

} // namespace

void HangarController::QuitGame(MessageBox::Answer answer)
{
    if (answer == MessageBox::Answer::Yes)
        QuitGameAsync();
    else
        GUIPager::Back();
}

Task<> HangarController::QuitGameAsync()
{
    Logger::Info("[QuitGame] QuitGameAsync started");
    splash->SetActiveWaitingIndicator(true);
    // adsFree is tested first, and without a manager there is nothing to show either.
    if (GameData::adsFree || !adsManager) {
        Logger::Info("[QuitGame] No ads, quitting directly");
        co_return PassingApplicationQuit();
    }

    try {
        Logger::Info("[QuitGame] Showing ads before quit");
        adsManager->Show(AdsShowingMode::OnQuit, {this, [this] {
                                                      Logger::Info("[QuitGame] Ads closed callback");
                                                      PassingApplicationQuit();
                                                  }});
        // Looks about every 0.1 s whether the closing callback has raised isQuitting, so after
        // roughly 50 looks, or 5 s, the game quits without it.
        for (float waited = 0; !isQuitting && waited < ADVERT_LIMIT; waited += ADVERT_POLL)
            co_await Seconds(ADVERT_POLL);
        if (!isQuitting)
            Logger::Warning("[QuitGame] Ads timeout, forcing quit");
    } catch (const std::exception& error) {
        Logger::Error(fmt::format("[QuitGame] Ads error: {}", error.what()));
    }
    // After a closed advert this is a second call, and the flag makes it do nothing.
    PassingApplicationQuit();
}

void HangarController::PassingApplicationQuit()
{
    // Sets the flag and reads its old value in one step, so the notifications are scheduled once.
    if (std::exchange(isQuitting, true))
        return;
    Logger::Info("[QuitGame] passingApplicationQuit called");
    // A failure here is logged and held back, or it would keep the game from quitting.
    try {
        if (const auto push = PushNotifications::Instance())
            push->ScheduleLocalNotifications();
    } catch (const std::exception& error) {
        Logger::Error(fmt::format("[QuitGame] Push notifications error: {}", error.what()));
    }
    splash->SetActiveWaitingIndicator(false);
    GameData::QuitGame();
}
