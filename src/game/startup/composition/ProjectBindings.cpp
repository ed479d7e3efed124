/*
 * Fills the project's container with the services that outlast a single scene's own installers, in
 * three steps: foundations, managers and the declaration of signals. `DeclareSignals` resolves the
 * signal bus that `BindManagers` binds, so it has to run after it. Many services come from
 * resource templates through `BindCommon`; the others are bound by their class alone.
 */
#include "game/startup/composition/ProjectBindings.h"

#include "engine/device/Config.h"
#include "engine/inject/Container.h"
#include "game/bank/iap/IapManager.h"
#include "game/bank/kits/KitsManager.h"
#include "game/bots/settings/BotConsumableSettings.h"
#include "game/core/components/CustomGameDataContainer.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tasks/CoroutineHelper.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/media/audio/AudioDispatcher.h"
#include "game/media/materials/MaterialManager.h"
#include "game/media/quality/QualityManager.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/pages/ExternalRedirectService.h"
#include "game/server/pages/WebPageManager.h"
#include "game/server/settings/QualitySettings.h"
#include "game/services/analytics/AppTrackingTransparency.h"
#include "game/services/notifications/PushNotifications.h"
#include "game/social/IMailRuData.h"
#include "game/social/MailRuUserData.h"
#include "game/social/SocialSettings.h"
#include "game/social/avatars/Registry.h"
#include "game/startup/SignalManager.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/startup/settings/ServiceSettings.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/screen/ScreenExtensionData.h"

namespace {

/// Binds the template "Common/NAME", whose copy keeps that name.
template <class T>
void BindCommon(Container& container, const std::string& name)
{
    // For "IapManager" this loads "Common/IapManager" and names the copy "IapManager". Renaming a
    // template therefore means changing the name passed in.
    container.Bind<T>().FromResource("Common/" + name).Named(name);
}

} // namespace

// `IMailRuData` is bound only if the setting "mailru.user_id" has a value, so code that uses it
// has to allow for its absence.
void ProjectBindings::BindFoundations(Container& container)
{
    container.BindFactory<Http::Request::Factory>();
    container.Bind<ScreenExtensionData>().WithSteps();
    container.Bind<GameDataContainer>().WithSteps();
    BindCommon<Dispatcher>(container, "Dispatcher");
    BindCommon<ServiceSettings>(container, "ServiceSettings");
    // Only the games launcher starts the game with the player's Mail.ru identity.
    if (!Config::GetText("mailru.user_id").empty())
        container.Bind<MailRuUserData, IMailRuData>();
    BindCommon<IapManager>(container, "IapManager");
    BindCommon<SocialSettings>(container, "SocialSettings");
}

void ProjectBindings::BindManagers(Container& container)
{
    BindCommon<CoroutineHelper>(container, "CoroutineHelper");
    BindCommon<MaterialManager>(container, "MaterialManager");
    BindCommon<QualityManager>(container, "QualityManager");
    container.Bind<QualitySettings>().WithSteps();
    BindCommon<PushNotifications>(container, "PushNotifications");
    BindCommon<CustomGameDataContainer>(container, "CustomGameDataContainer");
    container.Bind<Http::Manager>();
    container.Bind<Localizer>();
    container.Bind<AudioDispatcher>();
    container.Bind<Avatars::Registry>().Named("AvatarsRegistry");
    container.Bind<BotConsumableSettings>();
    // Bound under both the class and its interface, so that code can ask for either.
    // `AppTrackingTransparency` below is bound in the same way.
    container.Bind<WebPageManager, IWebPageManager>();
    container.Bind<KitsManager>();
    container.Bind<ExternalRedirectService>().WithSteps();
    // `SignalManager` takes the bus in its constructor and keeps it in a static field.
    // `SignalManager::Bus` gives an empty reference until that has happened or `SetBus` has been
    // called.
    container.Bind<SignalBus>();
    container.Bind<SignalManager>();
    container.Bind<AppTrackingTransparency, IAppTrackingTransparency>();
    container.Bind<MatchMaker>().WithSteps();
}

// Declares the signals by their exact type. A new signal type meant for the bus needs a line of
// its own here.
void ProjectBindings::DeclareSignals(Container& container)
{
    // Dereferenced without a test, so the bus must already be bound.
    SignalBus& bus = *container.Resolve<SignalBus>();
    bus.Declare<SignalResponseBattleClosed>();
    bus.Declare<BattleJoinedSignal>();
    bus.Declare<BattleLeftSignal>();
    bus.Declare<EulaAcceptedSignal>();
    bus.Declare<NickNameChangedSignal>();
    bus.Declare<BattleTutorialSkippedSignal>();
    bus.Declare<EnterNickNameTutorialCompletedSignal>();
    bus.Declare<BattleTutorialStepCompletedSignal>();
    bus.Declare<HangarTutorialStepCompletedSignal>();
    bus.Declare<PageChangedSignal>();
    // The purchase signals are declared one by one, and their common base `ProductBoughtSignal` is
    // left out.
    bus.Declare<CamouflageBoughtSignal>();
    bus.Declare<DecalBoughtSignal>();
    bus.Declare<ModuleBoughtSignal>();
    // Derives from `ModuleBoughtSignal` without adding a field, yet has its own declaration, which
    // keeps a delivery apart from a purchase.
    bus.Declare<ModuleDeliveredSignal>();
    bus.Declare<VehicleBoughtSignal>();
    bus.Declare<ServerChoosedSignal>();
    bus.Declare<InAppPuchasedSignal>();
    bus.Declare<AdvertisementModuleBoughtSignal>();
}
