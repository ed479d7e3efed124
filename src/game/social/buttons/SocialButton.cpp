/*
 * Follows the social login with its logo and visibility, and animates a success mark after a post.
 * Login and logout events lead to `UpdateLogo`, which reads the current platform afresh.
 * `ShowPostOutcome` runs the mark's routine and activates the button again when it completes.
 */
#include "game/social/buttons/SocialButton.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/core/tools/PictureTools.h"
#include "game/social/SocialSettings.h"

#include <algorithm>

REGISTER_COMPONENT(SocialButton);

void SocialButton::Describe(Fields& field)
{
    ActivatedUpDownButton::Describe(field);
    field("socialNetworkLogo", socialNetworkLogo);
    field("socialNotLoggedInLogo", socialNotLoggedInLogo);
    field.Required("_successCircle", _successCircle);
    field.Required("_successCheck", _successCheck);
}

void SocialButton::OnStart()
{
    ClearSuccess();
    UpdateLogo();
    // There may be no settings object; the button then keeps the state that `UpdateLogo` has just
    // given it.
    if (const Ref<SocialSettings> settings = SocialSettings::Instance()) {
        settings->LoginSucceed += BIND(UpdateLogo);
        settings->LogoutSucceed += BIND(UpdateLogo);
    }
}

void SocialButton::OnDestroy()
{
    if (const Ref<SocialSettings> settings = SocialSettings::Instance()) {
        settings->LoginSucceed -= BIND(UpdateLogo);
        settings->LogoutSucceed -= BIND(UpdateLogo);
    }
}

std::string SocialButton::LogoOf(SocialPlatform platform)
{
    switch (platform) {
    case SocialPlatform::Vkontakte:
        return "linkPanelvk";
    case SocialPlatform::Odnoklassniki:
        return "linkPanelok";
    case SocialPlatform::Mail:
        return "linkPanelmail";
    default:
        return "";
    }
}

void SocialButton::UpdateLogo()
{
    const SocialPlatform platform = SocialSettings::Platform();
    // Facebook hides the button just as no login does, and `LogoOf` has no sprite name for either.
    const bool shown = platform != SocialPlatform::Undefined && platform != SocialPlatform::Facebook;
    // A hidden button stays subscribed until it is destroyed, so a later login can show it again.
    Object().SetActive(shown);
    if (!shown || !socialNetworkLogo)
        return;
    socialNetworkLogo->Object().SetActive(true);
    if (socialNotLoggedInLogo)
        socialNotLoggedInLogo->SetActive(false);
    socialNetworkLogo->SetPicture(LogoOf(platform));
}

void SocialButton::ClearSuccess()
{
    _successCircle->SetAlpha(0);
    // Only the width is set to zero; the rest of the clip rectangle is kept.
    Rect clip = _successCheck->ClipRect();
    clip.width = 0;
    _successCheck->SetClipRect(clip);
}

// The mark takes one second to fade in and one to draw, then stays for `seconds`: a value of 2
// lasts about 4 seconds in all.
Routine SocialButton::ActivateSuccessForTime(float seconds, Delegate<> completed)
{
    _successCircle->SetAlpha(0);
    _successCheck->SetClipRect({0, 0, 0, 1});
    for (float shown = 0; shown < MARK_STEP_SECONDS; shown += Time::Delta()) {
        _successCircle->SetAlpha(std::clamp(shown / MARK_STEP_SECONDS, 0.f, 1.f));
        co_await NextFrame();
    }
    // The loop ends without drawing the full value, since its last frame may stop at 0.98, so the
    // end state is set explicitly. The check's full clip below is set for the same reason.
    _successCircle->SetAlpha(1);
    // The check is drawn from left to right.
    for (float drawn = 0; drawn < MARK_STEP_SECONDS; drawn += Time::Delta()) {
        _successCheck->SetClipRect({0, 0, std::clamp(drawn / MARK_STEP_SECONDS, 0.f, 1.f), 1});
        co_await NextFrame();
    }
    _successCheck->SetClipRect({0, 0, 1, 1});
    co_await Seconds(seconds);
    ClearSuccess();
    if (completed)
        completed();
}

void SocialButton::ShowPostOutcome(bool succeeded, float seconds)
{
    // After a success the button is activated only once the mark has been cleared; after a
    // failure, at once.
    if (succeeded)
        ActivateSuccessForTime(seconds, {this, [this] { SetActivated(true); }});
    else
        SetActivated(true);
}

void SocialButton::PostScreenshot(const std::string& text, Delegate<bool> posted)
{
    // Needs a `SocialSettings` instance, as there is no service to call without one. While nobody
    // is logged in, the call goes to the do-nothing service.
    SocialSettings::GetSocialService()->Post(text, MiscToolsCommon::GetScreenshot(), std::move(posted));
}
