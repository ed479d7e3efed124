/*
 * Drives one network's login button, from the click to the reload of the game. Initialize ties the
 * item to a service, and a click shows the waiting indicator, marks the request as pending and
 * calls Login. Success or failure clears both; success after a click also goes to the loading
 * scene. When focus returns during a pending request, a delayed check ends a login that has
 * brought no result.
 */
#include "game/social/tab/SettingsLoginItemView.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/social/networks/ISocialService.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/loading/Loading.h"

REGISTER_COMPONENT(SettingsLoginItemView);

namespace {

constexpr float FOCUS_CHECK_SECONDS = 1;

} // namespace

void SettingsLoginItemView::Construct(Ref<CorvaneSplashScreen> value)
{
    splash = value;
}

void SettingsLoginItemView::Describe(Fields& field)
{
    field.Required("loginGroup", loginGroup);
    field.Required("loginButton", loginButton);
    field("socialNetworkName", socialNetworkName);
    field("socialNetworkIcons", socialNetworkIcons);
}

void SettingsLoginItemView::OnWake()
{
    loginButton->clicked -= BIND(OnLoginClick);
    loginButton->clicked += BIND(OnLoginClick);
}

void SettingsLoginItemView::OnDestroy()
{
    // The service is null if Initialize has never run.
    if (!service)
        return;
    service->LoginSucceed -= BIND(OnServiceLogin);
    service->LoginFail -= BIND(OnServiceLoginFail);
    // The loading handlers of this item's clicks die with it.
    service->LoginSucceed -= BIND(OnServiceLoginThenLoad);
}

void SettingsLoginItemView::Initialize(Ref<ISocialService> value)
{
    service = value;
    loginRequestSended = false;
    // A service without network info leaves the names and icons as they are.
    if (const std::optional<SocialNetworkInfo> info = service->GetSocialNetworkInfo()) {
        for (const Ref<Label>& label : socialNetworkName)
            if (label)
                label->SetText(info->name);
        for (const Ref<Sprite>& icon : socialNetworkIcons)
            if (icon)
                icon->SetPicture(info->pictureName);
    }
    service->LoginSucceed += BIND(OnServiceLogin);
    service->LoginFail += BIND(OnServiceLoginFail);
    Refresh();
}

void SettingsLoginItemView::Refresh()
{
    loginGroup->SetActive(!service || !service->IsLoggedIn());
}

void SettingsLoginItemView::OnLoginClick()
{
    // While a request is pending, further clicks are ignored, so neither a second login nor a
    // second loading handler is added.
    if (loginRequestSended || !service)
        return;
    if (splash)
        splash->SetActiveWaitingIndicator(true, &loginButton->Object());
    // Flag and handler are set before Login, since a service that answers within the call would
    // otherwise be missed, and the flag would stay set after the answer.
    loginRequestSended = true;
    service->LoginSucceed += BIND(OnServiceLoginThenLoad);
    service->Login();
}

// Subscribed by a click and not in Initialize, so an item that was never clicked only refreshes
// when its service logs in.
void SettingsLoginItemView::OnServiceLoginThenLoad()
{
    Loading::gotoLoadingScene();
}

void SettingsLoginItemView::OnServiceLogin(const Ref<ISocialService>&)
{
    Refresh();
    if (splash)
        splash->SetActiveWaitingIndicator(false);
    loginRequestSended = false;
    LoginSucceed();
}

void SettingsLoginItemView::OnServiceLoginFail()
{
    if (splash)
        splash->SetActiveWaitingIndicator(false);
    loginRequestSended = false;
}

void SettingsLoginItemView::OnFocus(bool focused)
{
    // The network's login screen was left; a login that neither succeeded nor failed ends here.
    if (focused && loginRequestSended)
        CheckLoginAfterFocus();
}

Routine SettingsLoginItemView::CheckLoginAfterFocus()
{
    Logger::Error(Format("socialService.IsLoggedIn | {0}", service && service->IsLoggedIn()));
    // Focus may return before the service reports its result, so it gets a second to do so.
    co_await Seconds(FOCUS_CHECK_SECONDS);
    Logger::Error(Format("socialService.IsLoggedIn | {0}", service && service->IsLoggedIn()));
    // Ending it as a failure removes the indicator and lets the button be clicked again; a login
    // that succeeded has been handled by OnServiceLogin.
    if (!service || !service->IsLoggedIn())
        OnServiceLoginFail();
}
