/*
 * Keeps one current network service and one platform value for the game, and changes both as the
 * services report logins and logouts. The start subscribes to the services, and their
 * initialization answers lead to a check that publishes the "platform defined" message once. A
 * login also leads to that message, whatever the other services have answered. Later changes of
 * identity save the profile or reload the hangar, and a finished save or an entered hangar asks
 * the current service to look for rewarded activity.
 */
#include "game/social/SocialSettings.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tasks/CallbackProcessor.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/settings/Settings.h"
#include "game/social/web/CallbackPool.h"
#include "game/social/web/Moimir.h"
#include "game/social/web/Odnoklassniki.h"
#include "game/social/web/VKManager.h"
#include "game/startup/GameData.h"
#include "game/startup/loading/Loading.h"
#include "game/ui/pages/GUIPager.h"
#include "vendors/social/HostingPage.h"

REGISTER_COMPONENT(SocialSettings);

namespace {

std::string NameOf(const Ref<ISocialService>& network)
{
    return network.As<Tracked>()->LogName();
}

void ReloadHangar()
{
    // The flag goes up before the loading scene is requested, so it is already set for whatever
    // runs during the change.
    SocialSettings::IsHangarReloadRequired = true;
    Loading::gotoLoadingScene();
}

} // namespace

Ref<SocialSettings> SocialSettings::Instance()
{
    // A search that finds nothing leaves `instance` empty, so the next call searches again.
    if (!instance)
        instance = Scenes::FindFirst<SocialSettings>();
    return instance;
}

Ref<ISocialService> SocialSettings::GetSocialService()
{
    // The call to `Instance()` fills `instance`, which is why the static can be read directly
    // after it.
    return Instance() ? instance->service : nullptr;
}

bool SocialSettings::IsBonusForInviteAvailable()
{
    return GameData::IsHangarScene() && ProfileInfo::Instance()->isFuelForInviteAvailable;
}

void SocialSettings::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void SocialSettings::ReportSocialActivity(SocialAction action)
{
    // Runs last, after the request's callback and the save's. `service` is read only then, so a
    // logout in between sends the update to the service that is current by that time.
    const Delegate<> remember{this, [this, action] {
                                  profile->socialActivity.push_back(action);
                                  service->UpdateSocialActivity();
                              }};
    Http::Send("/player/socialActivity", {{"action", EnumName(action)}},
               {this, [this, remember] { profile->SaveToServer({this, remember}); }});
}

void SocialSettings::ReportSocialActivity(std::string_view actionName)
{
    try {
        // The name is converted before the other overload is entered, so a name that `ToEnum`
        // rejects sends nothing and only leaves a log line.
        ReportSocialActivity(ToEnum<SocialAction>(actionName));
    } catch (const std::invalid_argument& error) {
        Logger::Info(error.what());
    }
}

/// The page's network's service becomes the current one, and logs in once it has read the page.
void SocialSettings::SetPlatform(SocialPlatform value)
{
    // From here `Platform()` names the page's network although its service has not logged in yet;
    // `OnSocialLogin` sets it again from the network's own information.
    platform = value;
    // The page's answers come through the pool, which lives as long as this object.
    if (!Object().Get<CallbackPool>())
        Object().Add<CallbackPool>();
    Ref<ISocialService> page;
    switch (value) {
    case SocialPlatform::Vkontakte:
        page = Object().Add<VKManager>();
        break;
    case SocialPlatform::Odnoklassniki:
        page = Object().Add<SocialNetworks::Odnoklassniki>();
        break;
    case SocialPlatform::Mail:
        page = Object().Add<Moimir>();
        break;
    default:
        // Undefined and Facebook end here, with the current service and the pending flag
        // untouched.
        return Logger::Warning(Format("[Social] No page service for {0}", EnumName(value)));
    }
    service = page;
    pageLoginPending = true;
    // When `OnStart` calls this, `services` has already been collected, so the page's service is
    // not in that list and needs its own subscription.
    Listen(*service);
}

void SocialSettings::OnStart()
{
    // `Instance` may have found this very object before its start.
    if (instance && instance != this)
        return;
    instance = this;
    Object().Add<CallbackProcessor>();

    // The networks' services are components beside this one, and start after it.
    services = Object().GetAll<ISocialService>();
    for (const Ref<ISocialService>& network : services)
        Listen(*network);
    Scenes::activeChanged += BIND(OnActiveSceneChanged);

    // Around a page of a network's site the page names the network.
    if (const std::string page = vendors::HostingPage::Network(); !page.empty())
        SetPlatform(page == "vk"   ? SocialPlatform::Vkontakte
                    : page == "ok" ? SocialPlatform::Odnoklassniki
                                   : SocialPlatform::Mail);

    // An empty list raises no initialization event to trigger the check. The check then finds
    // nothing unanswered and publishes at once, unless `SetPlatform` has just marked a page login
    // as pending.
    if (services.empty())
        CheckWhetherAllAnswered();
}

void SocialSettings::Listen(ISocialService& network)
{
    network.InitializationFinished += BIND(OnSocialInitialized);
    network.LoginSucceed += BIND(OnSocialLogin);
    network.LogoutSucceed += BIND(OnSocialLogout);
}

void SocialSettings::OnSocialInitialized(const Ref<ISocialService>& network, SocialInitializationState state)
{
    Logger::Info(Format("[Social] {0}", NameOf(network)));
    if (state == SocialInitializationState::Error) {
        Logger::Info(Format("[Social] {0} initialize error. Remove from services", NameOf(network)));
        // The failed network leaves the list before the check, or it could hold the message back.
        // With one of two networks failed and the other initialized but logged out, the message
        // goes out.
        std::erase(services, network);
    }
    CheckWhetherAllAnswered();
}

void SocialSettings::CheckWhetherAllAnswered()
{
    Logger::Info("[Social] Start check initialize for social");
    // These starting values make an empty list count as fully answered with nobody logged in.
    bool allInitialized = true;
    bool anyLoggedIn = false;
    std::string report = "[Social]\n";
    for (const Ref<ISocialService>& network : services) {
        allInitialized &= network->IsInitialized();
        anyLoggedIn |= network->IsLoggedIn();
        report += Format("{0} isInitialized = {1} isLoggedIn = {2}\n", NameOf(network), network->IsInitialized(),
                         network->IsLoggedIn());
    }
    Logger::Info(report);
    Logger::Info("[Social] End check");

    // With a login under way the message waits for its end, as it does for the page's service.
    if (allInitialized && !anyLoggedIn && !pageLoginPending)
        SendAfterWebPlatformDefined();
}

void SocialSettings::SendAfterWebPlatformDefined()
{
    // The flag is set before publishing, so a subscriber whose work leads back here cannot cause a
    // second message.
    if (std::exchange(afterWebPlatformDefinedSent, true))
        return;
    Logger::Info("[Social] Send AfterWebPlatformDefined");
    broker->Publish<AfterSocialPlatformDefinedMessage>();
}

void SocialSettings::OnSocialLogin(const Ref<ISocialService>& network)
{
    // The web page services log in without ever reporting themselves logged in, so a login is judged by the network
    // that it names. One that names none is refused, and still ends the start's wait for a login.
    const std::optional<SocialNetworkInfo> info = network->GetSocialNetworkInfo();
    if (!info) {
        Logger::Warning(Format("[Social] {0} logged in without saying which network it is", NameOf(network)));
        // Sent directly, because the check would still hold the message back for a pending page
        // login. The platform and the current service stay as they were.
        return SendAfterWebPlatformDefined();
    }

    // Platform and service change before the event is raised, since listeners such as
    // `SocialButton::UpdateLogo` read `Platform()` from their handler.
    platform = info->platform;
    service = network;
    pageLoginPending = false;
    LoginSucceed();

    if (GameData::IsHangarScene())
        profile->SaveToServer(BIND(OnFinishCallback));
    Logger::Info(Format("[Social] {0} OnLoggedIn!", NameOf(network)));
    // Published before any reload, so the message does not wait for the hangar to come back. A
    // login outside the hangar reloads nothing.
    SendAfterWebPlatformDefined();
    if (GameData::IsHangarScene())
        ReloadHangar();
}

void SocialSettings::OnFinishCallback()
{
    if (GUIPager::ActivePageName() == "Settings")
        Settings::SetFirstSettingsTab();
    LookForRewardedActivity();
}

void SocialSettings::OnSocialLogout()
{
    // Points at the do-nothing member rather than at null, so code here can call through `service`
    // without a check. Both values are reset before listeners hear of the logout.
    service = &nobody;
    platform = SocialPlatform::Undefined;
    LogoutSucceed();
    ReloadHangar();
}

void SocialSettings::OnActiveSceneChanged()
{
    // Runs on every change of the active scene, but only the hangar looks for rewards.
    if (GameData::IsHangarScene())
        LookForRewardedActivity();
}

void SocialSettings::LookForRewardedActivity()
{
    if (GameData::isBonusForSocialActivityEnabled)
        service->UpdateSocialActivity();
}
