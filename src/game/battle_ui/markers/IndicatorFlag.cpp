/*
 * Applies the profile's avatar option to one tank marker: it shows or hides the avatar and the
 * flag, and moves the name to the flag's place when the flag is off. It runs when the marker is
 * filled and when either settings message arrives. A marker that counts as free is left alone.
 */
#include "game/battle_ui/markers/IndicatorFlag.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle_ui/PlayerLabels.h"
#include "game/battle_ui/markers/TankIndicator.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/social/avatars/Avatar.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(IndicatorFlag);

namespace {

bool IsChosen(AvatarOption option)
{
    return ProfileInfo::Instance()->AvatarOption() == EnumNumber(option);
}

} // namespace

void IndicatorFlag::Construct(Ref<IMessageBrokerGlobal> broker)
{
    broker->Receive<FlagSettingsChangedMessage>().Subscribe(BIND(OnFlagSettingsChanged));
    broker->Receive<AvatarSettingsChangedMessage>().Subscribe(BIND(ApplyAvatarOption));
}

void IndicatorFlag::Describe(Fields& field)
{
    field.Required("sprFlag", sprFlag);
    field.Required("tankIndicator", tankIndicator);
}

void IndicatorFlag::OnWake()
{
    // Kept before FlagSetActive first moves the name, since this is the place to return to.
    playerNameDefPos = tankIndicator->playerName->Object().LocalPosition();
}

void IndicatorFlag::ShowCountry(std::string_view country)
{
    PlayerLabels::ShowFlag(*sprFlag, country);
}

void IndicatorFlag::ApplyAvatarOption()
{
    if (tankIndicator->IsFree())
        return;

    if (IsChosen(AvatarOption::showEverything) || IsChosen(AvatarOption::showOnlyAvatars)) {
        tankIndicator->avatar->Show();
        // Comes after Show, because it hides the avatar again when the player has no social
        // identity.
        tankIndicator->GetAvatar();
    } else {
        tankIndicator->avatar->Hide();
    }
    OnFlagSettingsChanged();
}

void IndicatorFlag::FlagSetActive(bool hide)
{
    const bool shown = !hide && !IsChosen(AvatarOption::showNothing) && !IsChosen(AvatarOption::showOnlyAvatars);
    sprFlag->Object().SetActive(shown);

    SceneObject& name = tankIndicator->playerName->Object();
    Vector3 position = name.LocalPosition();
    // Both values of x are local ones, so the flag and the name need a common parent.
    position.x = shown ? playerNameDefPos.x : sprFlag->Object().LocalPosition().x;
    name.SetLocalPosition(position);
    // The killer sign stands after the name, so it has to move along.
    tankIndicator->AlignSprKillerAim();
}

void IndicatorFlag::OnFlagSettingsChanged()
{
    if (!tankIndicator->IsFree())
        FlagSetActive(tankIndicator->Vehicle()->data->hideMyFlag);
}
