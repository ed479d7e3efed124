/*
 * Runs the account page: a click is checked locally, goes out through Http::Manager, and comes
 * back in an answer handler. A refusal by the server becomes a message box there, while success
 * leads to the main menu, after registration by way of a confirmation. Messages from the broker
 * keep the title in the current language and fill in the known e-mail when the page opens.
 */
#include "game/server/account/GameAccount.h"

#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/WidgetTools.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/social/SocialSettings.h"
#include "game/social/friends/FriendsManager.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"
#include "game/ui/tweens/TweenBase.h"

namespace {

/// Tells whether the field is empty, and if so shakes it.
bool ComplainIfEmpty(const TextField& field, const Ref<TweenBase>& shake)
{
    // The tweens are optional in Describe, so a missing one costs only the shaking; the answer to
    // the caller stays the same.
    if (field.Text().empty() && shake)
        shake->Play();
    return field.Text().empty();
}

void ShowServerError(const Http::Response& answer)
{
    MessageBox::Show(MessageBox::Type::Info, Http::Manager::LocalizeServerErrCode(answer.ServerError()));
}

} // namespace

REGISTER_COMPONENT(GameAccount);

void GameAccount::Construct(Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile)
{
    this->broker = broker;
    this->profile = profile;
}

void GameAccount::Describe(Fields& field)
{
    field.Required("email", email);
    field.Required("password", password);
    field.Required("btnLogin", btnLogin);
    field.Required("btnRegister", btnRegister);
    field.Required("btnPassRecovery", btnPassRecovery);
    field("emailTween", emailTween);
    field("passTween", passTween);
    field.Required("wrapper", wrapper);
    field.Required("lblGameAccountTitle", lblGameAccountTitle);
    field("header_gameNameColor", headerGameNameColor);
    field("header_textColor", headerTextColor);
    field.Method(BIND(OnLoginClick));
    field.Method(BIND(OnRegisterClick));
    field.Method(BIND(OnPassRecoveryClick));
    field.Method(BIND(OnCloseClick));
}

void GameAccount::OnWake()
{
    // Sets the title at once if the texts are loaded already; the subscription below repeats it on
    // a change of language.
    SetTitle();
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(SetTitle));
    broker->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged));
    for (const Ref<ActivatedUpDownButton>& button : {btnLogin, btnRegister, btnPassRecovery})
        button->SetActivated(true);
}

void GameAccount::SetTitle()
{
    if (!Localizer::Loaded())
        return;
    // The arguments go in as name colour, product name, text colour, so the localised text has to
    // use its placeholders in that order: the second colour takes over after the name.
    lblGameAccountTitle->SetText(
        Localizer::GetText("lblGameAccountTitle", HelpTools::ToInlineColorFormatString(headerGameNameColor),
                           Device::ProductName(), HelpTools::ToInlineColorFormatString(headerTextColor)));
}

void GameAccount::OnPageChanged(const PageChangedMessage& message)
{
    // Without a known address the field is left alone, so that text typed earlier is not wiped by
    // an empty one.
    if (message.activePageName == PAGE_NAME && !profile->PlayerEmail().empty())
        email->SetText(profile->PlayerEmail());
}

void GameAccount::OnLoginClick()
{
    PlayClick();
    // Both checks run before the test, so two empty fields both shake. Joined directly by ||, the
    // calls would stop at the empty e-mail and never reach the password.
    const bool lacksEmail = ComplainIfEmpty(*email, emailTween);
    const bool lacksPassword = ComplainIfEmpty(*password, passTween);
    if (lacksEmail || lacksPassword)
        return;
    // There may be no social service, hence the test. The logout comes before the request and does
    // not depend on how the server answers.
    if (const Ref<ISocialService> network = SocialSettings::GetSocialService())
        network->Logout();
    Http::Manager::Login(email->Text(), password->Text(), BIND(OnLoginAnswer));
}

void GameAccount::OnLoginAnswer(bool succeeded, const Http::Response& answer)
{
    if (!succeeded)
        return ShowServerError(answer);
    // The menu and the friends follow only once the profile is in place. If it can't be loaded,
    // the player stays on this page and the failure goes to the log and the statistics.
    if (profile->LoadProfile(answer.Data()["profile"])) {
        GUIPager::SetActivePage(GUIPager::MAIN_MENU);
        return FriendsManager::ForceUpdateFriends();
    }

    Logger::Error("Can't load profile! result: " + answer.Text());
    Http::Manager::ReportStats("Login", "loadFailed", {{"response", answer.Text()}});
}

void GameAccount::OnRegisterClick()
{
    PlayClick();
    // Registration looks at the e-mail alone; whatever stands in the password field is neither
    // checked nor sent.
    if (!ComplainIfEmpty(*email, emailTween))
        Http::Manager::Register(email->Text(), BIND(OnRegisterAnswer));
}

void GameAccount::OnRegisterAnswer(bool succeeded, const Http::Response& answer)
{
    if (!succeeded)
        return ShowServerError(answer);
    // The page's content is hidden before the box appears. The callback ignores which answer was
    // given, so closing the box in any way that reports one opens the main menu.
    wrapper->SetActive(false);
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("successfulRegistrationMessage"),
                     [](MessageBox::Answer) { GUIPager::SetActivePage(GUIPager::MAIN_MENU); });
}

void GameAccount::OnPassRecoveryClick()
{
    PlayClick();
    Http::Manager::OpenURL(Http::Manager::ROUTE_RESETPASSWORD);
}

void GameAccount::OnCloseClick()
{
    GUIPager::Back();
}

void GameAccount::PlayClick() const
{
    // The handlers call this before they check their fields, so a click is heard even when nothing
    // is sent.
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
}
