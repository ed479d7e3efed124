/*
 * Shows the logged-in user with a logout button and carries a logout through to the owner.
 * Initialize keeps the service, subscribes to its logout event and draws the state. A click asks
 * for confirmation before the service is called, and the service's event then refreshes the view
 * and raises LogoutSucceed.
 */
#include "game/social/tab/SettingsLogoutItemView.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Touchable.h"
#include "game/social/networks/ISocialService.h"
#include "game/social/tab/SocialUserInfoView.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"

REGISTER_COMPONENT(SettingsLogoutItemView);

void SettingsLogoutItemView::Construct(Ref<CorvaneSplashScreen> value)
{
    splash = value;
}

void SettingsLogoutItemView::Describe(Fields& field)
{
    field.Required("logoutGroup", logoutGroup);
    field.Required("logoutButton", logoutButton);
    field("userInfo", userInfo);
}

void SettingsLogoutItemView::OnWake()
{
    // Removing the handler before adding it keeps a repeated wake from subscribing it twice.
    logoutButton->clicked -= BIND(OnLogoutClick);
    logoutButton->clicked += BIND(OnLogoutClick);
}

void SettingsLogoutItemView::OnDestroy()
{
    if (service)
        service->LogoutSucceed -= BIND(OnServiceLogout);
}

void SettingsLogoutItemView::Initialize(Ref<ISocialService> value)
{
    service = value;
    service->LogoutSucceed += BIND(OnServiceLogout);
    Refresh();
}

void SettingsLogoutItemView::Refresh()
{
    logoutGroup->SetActive(service && service->IsLoggedIn());
    if (userInfo)
        userInfo->Initialize(service);
}

void SettingsLogoutItemView::OnLogoutClick()
{
    MessageBox::Show(MessageBox::Type::Question, Localizer::GetText("lblLogoutConfirmText"),
                     Delegate<MessageBox::Answer>{this, [this](MessageBox::Answer answer) {
                                                      // The service is tested when the answer arrives, not
                                                      // at the click.
                                                      if (answer == MessageBox::Answer::Yes && service)
                                                          service->Logout();
                                                  }});
}

void SettingsLogoutItemView::OnServiceLogout()
{
    Refresh();
    if (splash)
        splash->SetActiveWaitingIndicator(false);
    // Raised last, because SocialItemsWindow answers it with a rebuild that destroys this item.
    LogoutSucceed();
}
