/*
 * Carries the game from one scene to the next by way of a loading scene. The static functions note
 * the wanted scene and switch over; the component that wakes there puts up the splash and starts a
 * coroutine that waits for what the game needs, swaps the archives and loads the target. The
 * request and the name of the last loaded scene are static, so they outlast any one instance of
 * the component.
 */
#include "game/startup/loading/Loading.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/device/Preferences.h"
#include "engine/device/SystemHints.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/core/logging/Log.h"
#include "game/core/tools/InputMath.h"
#include "game/hangar/HangarController.h"
#include "game/media/archives/AssetBundleManager.h"
#include "game/server/ProfileInfo.h"
#include "game/server/choice/ServerChooser.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

REGISTER_COMPONENT(Loading);

namespace {

constexpr float SAVE_CHECK_SECONDS = 3;

/// Lets the old scene's memory go before the next archive is opened.
constexpr float SETTLE_SECONDS = 3;

// Settled means that a server is stored in the preferences and no chooser is open; a scene without
// a chooser passes the second test.
bool IsServerSettled()
{
    const Ref<ServerChooser> chooser = Scenes::FindFirst<ServerChooser>(Search::IncludeInactive);
    return Preferences::Has(ServerChooser::CURRENT_SERVER_PREFS_KEY) && !(chooser && chooser->IsChooseServerVisible());
}

} // namespace

void Loading::loadScene(std::string scene)
{
    // The name must be stored before the switch, because `LoadAsync` reads it in the loading
    // scene.
    requestedScene = std::move(scene);
    gotoLoadingScene();
}

void Loading::gotoLoadingScene()
{
    Scenes::Load(SCENE_NAME);
}

void Loading::Construct(Ref<ProfileInfo> profileInfo, Ref<GameData> hub, Ref<CorvaneSplashScreen> splashScreen)
{
    profile = profileInfo;
    gameData = hub;
    splash = splashScreen;
}

void Loading::OnWake()
{
    Http::Manager::OnServersCheck();
    GameData::Init();

    // The splash may still hold an indicator from an earlier pass, and then a second one is not
    // made.
    if (!splash->WaitingIndicator())
        CreateWaitingIndicator();
    ShowSplash();

    HelpTools::SaveNativeResolution();
    Screen::SetFullscreen(true);

    StartAndLoadingAsync();
}

void Loading::CreateWaitingIndicator()
{
    const std::string path = Format("{0}/{1}/WaitingIndicator{2}", GameData::CurInterface(), ADVICE_RESOURCES_PATH,
                                    Text::Upper(GameData::InterfaceShortName()));
    if (const Ref<SceneObject> original = Resources::LoadTemplate(path))
        splash->CreateWaitingIndicator(*original);
}

void Loading::ShowSplash()
{
    const bool firstEntry = HangarController::FirstEnter();
    // On the first entry with the server chooser open this gives (false, false), which leaves the
    // screen to the chooser; every later entry gives (true, true).
    splash->SetActive(!firstEntry || IsServerSettled(), !firstEntry);
    splash->SetActiveWaitingIndicator(true);
}

Task<> Loading::StartAndLoadingAsync()
{
    co_await NextFrame();
    SystemHints::Current().loadingPriority = LoadingPriority::High;
    co_await Until(Localizer::Loaded);
    co_await Frames(2);

    if (HangarController::FirstEnter()) {
        co_await Until(GameData::ServerDataReceived);
        if (profile->importantUpdate)
            co_return co_await LoadAsync();

        // After a start from the cache there is neither a session to save in, nor a clock for the hangar.
        if (GameData::timeGettingError || !co_await SaveProfile())
            co_return gameData->CriticalError(GameData::SERVER_DATA_ERROR);
        // Raised only once the save has succeeded, so a start that ends in the error is not
        // counted.
        ++profile->launchesCount;
    }

    co_await LoadAsync();
    SystemHints::Current().loadingPriority = LoadingPriority::BelowNormal;
}

Task<bool> Loading::SaveProfile()
{
    profile->SaveToServer({this, [this](const Http::Response&, bool succeeded) { saveSucceeded = succeeded; }});
    // The callback only fills the member, and this loop looks at it every three seconds: an answer
    // after four seconds is noticed at six.
    while (!saveSucceeded.has_value())
        co_await Seconds(SAVE_CHECK_SECONDS);
    co_return *saveSucceeded;
}

Task<> Loading::LoadAsync()
{
    co_await Resources::FreeUnused();
    SystemHints::Current().CollectGarbage();
    co_await Seconds(SETTLE_SECONDS);
    co_await Until([] { return !Http::Manager::BattleServer()->IsWaitingForBattleEnd(); });

    const std::string target = requestedScene.value_or(GameData::HangarSceneName());
    // Going to the same scene again needs neither a download nor an unload, since its archive is
    // already held.
    if (target != lastLoadedScene) {
        try {
            co_await AssetBundleManager::DownloadAssetBundleAsync(AssetBundleManager::ProductBundleName(target));
        } catch (const std::exception& error) {
            // A failed download is only logged; whether the scene can be loaded is decided by the
            // check below.
            Log::Exception(error);
        }
        // This comes before the unload, so on failure the old archive stays held and the request
        // is kept.
        if (!Scenes::Exists(target))
            co_return gameData->CriticalError(Localizer::GetText("lblGameFilesDamaged"));
        if (!lastLoadedScene.empty())
            AssetBundleManager::Unload(AssetBundleManager::ProductBundleName(lastLoadedScene), false);
    }

    Scenes::Load(target);
    lastLoadedScene = target;
    // Without this reset, a later plain `gotoLoadingScene` would lead here again instead of to the
    // hangar.
    requestedScene.reset();
}
