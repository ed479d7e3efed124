/*
 * Brings the hangar up in stages along RealStart_Async: it waits for the pager, prepares a first
 * entry, credits fuel, loads the shop, marks the controller as initialised, announces that, and
 * then takes the splash down and opens a page. An important update cuts this path short before
 * anything is loaded. Analytics, saving, cache clearing and shader warm-up are started without
 * being awaited, and each begins after its own delay. Failures in shop loading and in the delayed
 * jobs are logged instead of passed on, so they do not stop the start-up.
 */
#include "engine/async/Combinators.h"
#include "engine/base/Numbers.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/device/SystemHints.h"
#include "engine/input/RawInput.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/HangarCrashPrevention.h"
#include "game/hangar/controller/HangarLog.h"
#include "game/hangar/panels/FuelBarManager.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/media/archives/CacheManager.h"
#include "game/server/ProfileInfo.h"
#include "game/server/settings/Settings.h"
#include "game/services/analytics/FirebaseAnalyticsWrapper.h"
#include "game/shop/ShopManager.h"
#include "game/social/SocialSettings.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"

namespace {

constexpr int LOW_MEMORY_MEGABYTES = 4096;
constexpr const char* SHADER_COLLECTION = "ShaderVariants/AllShaders";

// In seconds. The delays keep background work out of the frames in which the hangar is first seen.
constexpr float SHOP_LOADING_LIMIT = 30;
constexpr float HEAVY_COMPONENTS_DELAY = 1;
constexpr float SPLASH_DELAY = 0.5f;
constexpr float SPLASH_DELAY_FOR_UPDATE = 1;
constexpr float ANALYTICS_DELAY = 0.1f;
constexpr float CACHE_CLEARING_DELAY = 0.5f;
constexpr float SAVE_DELAY = 1;
constexpr float WARM_UP_DELAY = 2;

// A reading below 1 is not treated as low, and the limit itself is: 0 gives false, 4096 gives true
// and 4097 gives false.
bool IsLowOnMemory()
{
    return Device::MemoryMegabytes() >= 1 && Device::MemoryMegabytes() <= LOW_MEMORY_MEGABYTES;
}

Task<> FreeMemory()
{
    co_await Resources::FreeUnused();
    SystemHints::Current().CollectGarbage();
}

void LogMemoryAndQuality()
{
    HangarLog::Info(IsLowOnMemory() ? "Low memory device detected, recommending quality settings optimization"
                                    : "Sufficient memory detected");
    HangarLog::Info(fmt::format("Current user quality level: {}, respecting user choice", Settings::GraphicsLevel()));
}

Task<> LoadShops()
{
    try {
        const Task<> loading = ShopManager::Instance()->Load_Async();
        // A false result means that the 30 seconds ran out. The function then returns normally,
        // and the hangar opens without waiting any longer for the shop.
        if (!co_await WithinSeconds(loading, SHOP_LOADING_LIMIT))
            co_return Log::Error("ShopManager loading timed out");
        // Finishing in time does not mean success. The line below is reached only if Check returns
        // without throwing, and whatever it throws goes to the handlers.
        loading.Check();
        HangarLog::Info("ShopManager loaded successfully");
    } catch (const Cancelled&) {
        // Handlers are tried in order, so a cancellation is reported as a timeout and does not
        // reach the general one.
        Log::Error("ShopManager loading timed out");
    } catch (const std::exception& error) {
        const std::string failure = fmt::format("ShopManager loading failed: {}", error.what());
        HangarLog::Error(failure);
        Log::Error(failure, true);
        HangarLog::Warning("Continuing without ShopManager due to error");
    }
}

} // namespace

Task<> HangarController::InitializeHeavyComponentsAsync()
{
    co_await NextFrame();
    // Subscribing comes before the one-second delay, so that messages published during the delay
    // already reach the handlers.
    broker->Receive<PageChangedMessage>().Subscribe(BIND(PageChangedMessageHandler));
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(ProfileInfoLoadedFromServerMessageHandler));
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(OnLanguageChangeMessageHandler));

    co_await Seconds(HEAVY_COMPONENTS_DELAY);
    co_await NextFrame();
    SquadFacade::Initialize(broker, profile);
    co_await NextFrame();

    ShowFuelCapacity();
    doubleExpWrapper->SetActive(false);
    lastTick = GameData::GetCorrectedTime();
    HangarLog::Info("Heavy components initialization completed");
}

// The battle tutorial leaves the scene in the middle of this. The task ends with the controller then, and so does not
// take the splash off the loading scene.
Task<> HangarController::RealStart_Async()
{
    HangarLog::Boot("HangarController.RealStart_Async started");
    // PrepareFirstEntry and OpenFirstPage both set pages through the pager, so nothing may go on
    // until it exists.
    co_await Until(GUIPager::HasInstance);
    HangarLog::Boot("GUIPager.Instance initialized");
    broker->Publish(AfterLocalizationLoadMessage{});
    co_await NextFrame();

    if (firstEnter) {
        PrepareFirstEntry();
        // This replaces the rest of the start: the shop is not loaded, isInitialized is not set
        // here and AfterHangarInitMessage is not sent.
        if (profile->importantUpdate)
            co_return co_await StopForImportantUpdate();
    }

    // The time away is credited as fuel first, so the capacity shown next already includes it.
    RefuelByTime(GameData::CurrentTimeStamp() - profile->lastVisit);
    ShowFuelCapacity();
    broker->Publish(GameModeChangedMessage{});
    StartClock();

    HangarLog::Boot("Before LoadCriticalComponentsParallel");
    co_await LoadCriticalComponentsParallel();
    HangarLog::Boot("LoadCriticalComponentsParallel finished");

    ShowUserInfo();
    hasDoubleExpTanksIndicator->SetActive(!profile->doubleExpVehicles.empty());
    // Set only after the critical load, because InitHangarAndGiveWeaponAsync holds back until the
    // controller reports that it is initialised.
    isInitialized = true;
    GameManager::SetPropertiesNUll();
    // On this platform a first entry holds back AfterHangarInitMessage and the splash until the
    // soldier is armed or the attempt has ended. The flag above is set by then, so code waiting
    // for it is not held up.
    if (firstEnter && Device::Platform() == DevicePlatform::IPhone)
        co_await InitializeCurrentSoldierWeaponAsync();
    GameData::allOffersList.clear();
    broker->Publish(AfterHangarInitMessage{});

    LogMemoryAndQuality();
    WarmUpLater();
    OnTimerTick += BIND(CheckForNewDay);
    if (!firstEnter) {
        HangarLog::Info("Not first hangar enter, saving to server in background");
        SaveToServerInBackground();
    }

    co_await Seconds(SPLASH_DELAY);
    HideSplash();
    ClearOutdatedCacheInBackground();
    ApplyMaxFuelRule();
    co_await OpenFirstPage();
}

void HangarController::PrepareFirstEntry()
{
    HangarLog::Info("First hangar enter");
    GUIPager::SetActivePage(GUIPager::MAIN_MENU);
    // Both values must be 0 for the profile to count as blank. With vehicle 0 but 500 silver, for
    // example, it is left as it is.
    if (profile->CurrentVehicle() == 0 && profile->Silver() == 0) {
        HangarLog::Info("Loading profile defaults");
        profile->LoadDefaults();
    }
    SendFirebaseAnalyticsInBackground_Optimized();
}

Task<> HangarController::StopForImportantUpdate()
{
    HangarLog::Info("Important update required");
    broker->Publish(GameUpdateRequiredMessage{});
    // The message goes out while the splash is still up, which leaves its receivers a second to
    // react before the screen is uncovered.
    co_await Seconds(SPLASH_DELAY_FOR_UPDATE);
    HideSplash();
}

Task<> HangarController::LoadCriticalComponentsParallel()
{
    HangarLog::Info("LoadCriticalComponentsParallel started");
    // Memory is freed before the loads begin, since they are about to claim more of it.
    if (IsLowOnMemory()) {
        co_await FreeMemory();
        co_await NextFrame();
    }
    co_await AllOf({LoadShopManagerAsync(), AddButtonsAsync(), RepairDeliveryTimesAsync()});
    HangarLog::Info("LoadCriticalComponentsParallel all tasks finished");
}

Task<> HangarController::LoadShopManagerAsync()
{
    HangarLog::Info("LoadShopManagerAsync started");
    // The watchdog is optional. Keeping it in a local sends the end of the operation to the same
    // object that was told of the start, and LoadShops turns timeouts and standard exceptions into
    // log lines, so the end is still reported after them.
    const Ref<HangarCrashPrevention> watchdog = HangarCrashPrevention::Instance();
    if (watchdog)
        watchdog->StartOperation(HangarCrashPrevention::SHOP_MANAGER_LOAD);

    if (ShopManager::Instance())
        co_await LoadShops();
    else
        HangarLog::Error("ShopManager.Instance is null!");

    if (watchdog)
        watchdog->EndOperation(HangarCrashPrevention::SHOP_MANAGER_LOAD);
}

Task<> HangarController::AddButtonsAsync()
{
    // The co_return makes a coroutine of a plain call, so that it can stand in the AllOf list
    // beside the shop load. It never suspends on the way.
    co_return AddButtons();
}

Task<> HangarController::RepairDeliveryTimesAsync()
{
    co_return profile->RepairDeliveryTimes();
}

Task<> HangarController::OpenFirstPage()
{
    // Either flag is enough to ask for a reload, so both are cleared together; one left set would
    // send the next entry down this branch again. The branch skips the post-battle screen.
    if (isHangarReloadRequired || SocialSettings::IsHangarReloadRequired) {
        isHangarReloadRequired = SocialSettings::IsHangarReloadRequired = false;
        GUIPager::SetActivePage(GUIPager::MAIN_MENU);
        broker->Publish(OnReadyToStartWindowsQueueMessage{});
        co_return;
    }

    co_await HandlePostBattleScreenOptimized();
    if (!Device::IsHandheld()) {
        RawInput::SetCursorLocked(false);
        RawInput::SetCursorVisible(true);
    }
}

void HangarController::HideSplash() const
{
    splash->SetActive(false);
    splash->SetActiveWaitingIndicator(false);
}

// Callers drop the returned task, so exceptions from the work have to be caught and logged here.
// The prefix is kept as a bare pointer across the delay, so it must outlive it; the callers pass
// string literals.
Task<> HangarController::RunInBackground(float delay, const char* errorPrefix, Delegate<> work)
{
    co_await Seconds(delay);
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{}{}", errorPrefix, error.what()));
    }
}

void HangarController::SendFirebaseAnalyticsInBackground_Optimized()
{
    RunInBackground(ANALYTICS_DELAY, "Firebase analytics error: ", [] {
        // The clock is read when the work runs, so the figure includes the 0.1 second delay. A
        // reading of 12.5 is logged as 12500.
        FirebaseAnalyticsWrapper::LogTiming("Loading", ToInt(Time::Real() * 1000));
    });
}

void HangarController::SaveToServerInBackground()
{
    RunInBackground(SAVE_DELAY, "Save to server error: ", {this, [this] { profile->SaveToServer(); }});
}

void HangarController::ClearOutdatedCacheInBackground()
{
    RunInBackground(CACHE_CLEARING_DELAY, "Cache clearing error: ", &CacheManager::ClearOutdatedCache);
}

Task<> HangarController::WarmUpLater()
{
    co_await Seconds(WARM_UP_DELAY);
    if (Device::MemoryMegabytes() > LOW_MEMORY_MEGABYTES)
        HangarLog::Info("Sufficient memory available for high quality settings");
    co_await WarmupShadersAsync();
    // Memory is freed last, so that whatever the warm-up leaves unused goes too.
    co_await FreeMemory();
}

Task<> HangarController::WarmupShadersAsync()
{
    // Static, so it outlives the controller: coming back to the hangar does not warm the shaders
    // again.
    static bool isWarmedUp = false;

    HangarLog::Info("WarmupShadersAsync started");
    if (!Resources::HasYaml(SHADER_COLLECTION)) {
        HangarLog::Warning(fmt::format("{} not found, skipping the warm-up", SHADER_COLLECTION));
    } else if (!std::exchange(isWarmedUp, true)) {
        SystemHints::Current().WarmUpShaders();
        co_await NextFrame();
    }
    HangarLog::Info("WarmupShadersAsync finished");
}
