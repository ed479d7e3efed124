/*
 * Cuts the two inputs to length while they are edited and, on Report, checks them locally before
 * sending them to the server. A failed check ends in a message box, while the outcome of the
 * request goes to the log alone, so the player sees no reaction on this page.
 */
#include "game/server/account/FeedbackForm.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/widgets/TextField.h"
#include "game/server/http/Manager.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"

namespace {

template <int LENGTH>
void CutTo(const Ref<TextField>& field)
{
    field->SetText(Text::Left(field->Text(), LENGTH));
}

void OnSubmitted()
{
    Logger::Info("Feedback successfully submitted to the server.");
}

void OnFailed(const Http::Response& answer)
{
    Logger::Warning("Feedback's submission request failed with error: " + answer.error);
}

} // namespace

REGISTER_COMPONENT(FeedbackForm);

void FeedbackForm::Describe(Fields& field)
{
    field.Required("messageTextInput", messageTextInput);
    field.Required("emailTextInput", emailTextInput);
    field.Method(BIND(Show));
    field.Method(BIND(Close));
    field.Method(BIND(Report));
}

void FeedbackForm::OnStart()
{
    // The limit is a template argument, so each handler is a plain function that holds no state
    // and needs no reference to the form.
    messageTextInput->changed += &CutTo<MAX_MESSAGE_LENGTH>;
    emailTextInput->changed += &CutTo<MAX_EMAIL_LENGTH>;
}

void FeedbackForm::Show()
{
    GUIPager::SetActivePage("FeedbackForm");
}

void FeedbackForm::Close()
{
    GUIPager::Back();
}

void FeedbackForm::Report()
{
    const std::string& message = messageTextInput->Text();
    const std::string& email = emailTextInput->Text();
    // The message comes first, so with both fields empty only its error is shown. An empty address
    // needs no test of its own, as it contains no '@'.
    if (message.empty())
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("FeedbackMessageValidationError"));
    else if (email.find('@') == std::string::npos)
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("EmailValidationError"));
    else
        Http::Send("/player/feedback", {{"message", message}, {"email", email}}, &OnSubmitted, &OnFailed);
}
