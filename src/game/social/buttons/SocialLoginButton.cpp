/*
 * Switches between two looks of one button, according to whether the profile has social login
 * activated, and fills in the reward for activating it. OnStart picks the look and then follows
 * the login state: a login hides the whole object, a logout shows it again and picks the look
 * anew. A click plays a sound and opens the "Socials" page.
 */
#include "game/social/buttons/SocialLoginButton.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/panels/RightPanel.h"
#include "game/server/ProfileInfo.h"
#include "game/social/SocialSettings.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>

REGISTER_COMPONENT(SocialLoginButton);

void SocialLoginButton::Construct(Ref<IMessageBrokerGlobal> value)
{
    broker = value;
}

void SocialLoginButton::Describe(Fields& field)
{
    field.Required("activateGO", activateGO);
    field.Required("loginGO", loginGO);
    field("lActivationRewardMoney", lActivationRewardMoney);
    field("moneyIcon", moneyIcon);
    field.Method(BIND(OpenSettingsSocialTab));
}

void SocialLoginButton::OnStart()
{
    ApplyMode();
    if (const Ref<SocialSettings> settings = SocialSettings::Instance()) {
        // The handlers stay on until OnDestroy, not just while the object is active: Hide
        // deactivates this very object, and it must still hear a logout to come back.
        settings->LoginSucceed += BIND(Hide);
        settings->LogoutSucceed += BIND(Show);
    }
    // A login that succeeded before the subscription raises no event here, so the state is also
    // asked once.
    if (SocialSettings::IsLoggedIn())
        Hide();
}

void SocialLoginButton::OnDestroy()
{
    if (const Ref<SocialSettings> settings = SocialSettings::Instance()) {
        settings->LoginSucceed -= BIND(Hide);
        settings->LogoutSucceed -= BIND(Show);
    }
}

void SocialLoginButton::ApplyMode()
{
    // Without a profile the player counts as not activated.
    const bool activated = ProfileInfo::Instance() && ProfileInfo::Instance()->isSocialActivated;
    loginGO->SetActive(activated);
    activateGO->SetActive(!activated);
    const std::optional<Price>& reward = GameData::socialActivationReward;
    // The label and the reward may both be absent; the two looks are already switched by then.
    if (!lActivationRewardMoney || !reward)
        return;
    lActivationRewardMoney->SetText(reward->ValueFormat_N0());
    ProfileInfo::SetMoneySpecificColorIfCan(lActivationRewardMoney, reward);
    if (moneyIcon) {
        std::string currency = EnumName(reward->currency);
        // The picture is named after the currency in lower case. Taking unsigned char keeps
        // std::tolower defined for negative char values.
        std::ranges::transform(currency, currency.begin(), [](unsigned char letter) { return std::tolower(letter); });
        moneyIcon->SetPicture(currency);
    }
}

void SocialLoginButton::OpenSettingsSocialTab()
{
    if (broker)
        broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    if (!RightPanel::IsSwiping())
        GUIPager::SetActivePage("Socials", true, true);
}

void SocialLoginButton::Show()
{
    Object().SetActive(true);
    ApplyMode();
}

void SocialLoginButton::Hide()
{
    Object().SetActive(false);
}
