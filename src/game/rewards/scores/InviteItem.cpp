/*
 * Shows a row that invites friends: each time it is enabled it picks the logo for the current
 * social platform, writes the profile's maximum fuel as the bonus and shows or hides the bonus
 * objects. Construct has to supply the profile before that when there is a bonus label, because
 * OnEnable reads it.
 */
#include "game/rewards/scores/InviteItem.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/server/ProfileInfo.h"
#include "game/social/SocialSettings.h"

REGISTER_COMPONENT(InviteItem);

void InviteItem::Construct(Ref<ProfileInfo> profileInfo)
{
    profile = profileInfo;
}

void InviteItem::Describe(Fields& field)
{
    field("platformLogo", platformLogo);
    field("bonusValue", bonusValue);
    field("bonusObjects", bonusObjects);
    field.Method(BIND(InviteClicked));
}

void InviteItem::OnEnable()
{
    if (platformLogo) {
        switch (SocialSettings::Platform()) {
        case SocialPlatform::Undefined:
            platformLogo->SetPicture("social");
            break;
        case SocialPlatform::Vkontakte:
            platformLogo->SetPicture("linkPanelvk");
            break;
        case SocialPlatform::Odnoklassniki:
            platformLogo->SetPicture("linkPanelok");
            break;
        case SocialPlatform::Mail:
            platformLogo->SetPicture("linkPanelmail");
            break;
        default:
            break;
        }
    }
    // Paired with the removal in OnDisable, so a disabled row gets no calls and enabling it again
    // does not add a second one.
    SocialSettings::OnLastInviteChanged += BIND(UpdateBonusObjects);
    if (bonusValue)
        bonusValue->SetText("+" + std::to_string(profile->MaxFuel()));
    // The event reports later changes only, so the present state is applied here.
    UpdateBonusObjects();
}

void InviteItem::OnDisable()
{
    SocialSettings::OnLastInviteChanged -= BIND(UpdateBonusObjects);
}

void InviteItem::UpdateBonusObjects()
{
    const bool available = SocialSettings::IsBonusForInviteAvailable();
    for (const Ref<SceneObject>& object : bonusObjects) {
        if (object)
            object->SetActive(available);
    }
}

void InviteItem::InviteClicked()
{
    SocialSettings::GetSocialService()->InviteFriend();
}
