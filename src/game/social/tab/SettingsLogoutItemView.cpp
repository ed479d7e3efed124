#include "game/social/tab/SettingsLogoutItemView.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"
#include "game/social/avatars/Avatar.h"
#include "game/social/models/Player.h"
#include "game/social/networks/ISocialService.h"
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
    field("userName", userName);
    field("userAvatar", userAvatar);
}

void SettingsLogoutItemView::OnWake()
{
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
    const bool loggedIn = service && service->IsLoggedIn();
    logoutGroup->SetActive(loggedIn);
    const std::shared_ptr<Tanks::Models::Player> player = loggedIn ? service->Player() : nullptr;
    if (!player || !player->social)
        return;
    if (userName)
        userName->SetText(Format("{0} {1}", player->social->firstName, player->social->lastName));
    if (userAvatar) {
        userAvatar->Init(player);
        userAvatar->DownloadAvatar();
    }
}

void SettingsLogoutItemView::OnLogoutClick()
{
    MessageBox::Show(MessageBox::Type::Question, Localizer::GetText("lblLogoutConfirmText"),
                     Delegate<MessageBox::Answer>{this, [this](MessageBox::Answer answer) {
                                                      if (answer == MessageBox::Answer::Yes && service)
                                                          service->Logout();
                                                  }});
}

void SettingsLogoutItemView::OnServiceLogout()
{
    Refresh();
    if (splash)
        splash->SetActiveWaitingIndicator(false);
    LogoutSucceed();
}
