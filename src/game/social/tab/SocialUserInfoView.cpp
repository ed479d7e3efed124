/*
 * Shows a network user's name and avatar: Initialize keeps the service and, if it is logged in,
 * SetupView reads its player and fills the widgets that are bound.
 */
#include "game/social/tab/SocialUserInfoView.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/social/avatars/Avatar.h"
#include "game/social/models/Player.h"
#include "game/social/networks/ISocialService.h"

REGISTER_COMPONENT(SocialUserInfoView);

void SocialUserInfoView::Describe(Fields& field)
{
    field("avatar", avatar);
    field("nameLabel", nameLabel);
}

void SocialUserInfoView::Initialize(Ref<ISocialService> service)
{
    socialService = service;
    // Without a login the widgets keep their earlier content; SettingsLogoutItemView hides its
    // logoutGroup in that case.
    if (socialService && socialService->IsLoggedIn())
        SetupView();
}

void SocialUserInfoView::SetupView()
{
    const std::shared_ptr<Tanks::Models::Player> player = socialService ? socialService->Player() : nullptr;
    if (!player)
        return;
    // A player without social data gets a default Social, so the names can still be read.
    const Tanks::Models::Social social = player->social.value_or(Tanks::Models::Social{});
    if (nameLabel)
        nameLabel->SetText(Format("{0} {1}", social.firstName, social.lastName));
    if (avatar) {
        avatar->Init(player);
        avatar->DownloadAvatar();
    }
}
