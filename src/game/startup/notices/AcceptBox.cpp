/*
 * Runs the terms box of the hangar. The first instance to wake registers itself and hides its
 * window, and the static `Show` later opens it together with the terms page. Accepting marks the
 * profile, tells the server and returns to the main menu, while the quit button and the Back key
 * lead to a question that hides part of the box until it is answered. The static acceptance state
 * outlives the box, so that late refusals can be told from new ones.
 */
#include "game/startup/notices/AcceptBox.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/input/PlayerControls.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScreenAnchor.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/DomainChecker.h"
#include "game/server/http/Manager.h"
#include "game/startup/GameData.h"
#include "game/startup/notices/QuitQuestion.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(AcceptBox);

namespace {

constexpr const char* TERMS_PAGE = "EULA";

// The parent's name needs to contain just one of the parts, so a centred anchor under
// "HangarPanel" counts.
bool MarksScreenCenter(const ScreenAnchor& anchor)
{
    const Ref<SceneObject> parent = anchor.Object().Parent();
    return anchor.Point() == Anchor::Center && parent &&
           std::ranges::any_of(std::array{"Interface", "Hangar", "Loading"},
                               [&](const char* part) { return Text::Contains(parent->Name(), part); });
}

void OpenSitePage(std::string_view page)
{
    // Russian is the language without a path prefix: the page "eula" becomes "/eula" there and
    // "/en/eula" in every other language.
    const bool russian = Localizer::Language() == LocalizationLanguage::Russian;
    const std::string domain = DomainChecker::GetOnlyDomain(GameData::CurInterface(), WorldRegion::Europe);
    Http::Manager::OpenDirectURL(fmt::format("http://{}{}/{}", domain, russian ? "" : "/en", page));
}

} // namespace

void AcceptBox::Show()
{
    // The request may come from any scene, so the pager and the box are checked before either is
    // used.
    if (!Text::Contains(Scenes::ActiveName(), "Hangar") || !GUIPager::HasInstance() || !instance)
        return;

    GUIPager::SetActivePage(TERMS_PAGE);
    instance->Window().SetActive(true);
}

bool AcceptBox::IsShown()
{
    return instance && instance->Window().IsActiveSelf();
}

void AcceptBox::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void AcceptBox::Describe(Fields& field)
{
    field("wrapper", wrapper);
    field.Required("acceptCheckbox", acceptCheckbox);
    field.Required("buttonQuit", buttonQuit);
    field("objectsForHidingWhenExit", objectsForHidingWhenExit);
    field("quitGameQuestionTextColor", quitGameQuestionTextColor);
    field("quitGameQuestionGameColor", quitGameQuestionGameColor);
    field.Method(BIND(OnAcceptPressed));
    field.Method(BIND(OnDeclinePressed));
    field.Method(BIND(OnEULAPressed));
    field.Method(BIND(onPrivacyTermsPressed));
}

void AcceptBox::OnWake()
{
    // A second copy removes itself before it subscribes or changes anything, and the first stays
    // registered.
    if (instance)
        return Object().Destroy();

    instance = this;
    Window().SetActive(false);
    MoveToCenter();
    buttonQuit->clicked += BIND(OpenQuitGameDialog);
    acceptCheckbox->SetOn(true);
}

void AcceptBox::MoveToCenter()
{
    for (const Ref<ScreenAnchor>& anchor : ScreenAnchor::All()) {
        // The first match wins; with no match the box keeps its own position.
        if (MarksScreenCenter(*anchor))
            return Object().SetPosition(anchor->Object().Position());
    }
}

void AcceptBox::OnUpdate()
{
    // The page test also keeps Back from opening the question again while "QuitGame" is the active
    // page.
    if (GUIPager::ActivePageName() == TERMS_PAGE && PlayerControls::Get().WasPressed("Back"))
        OpenQuitGameDialog();
}

void AcceptBox::OpenQuitGameDialog()
{
    GUIPager::SetActivePage("QuitGame", false);
    HideForQuestion(true);
    MessageBox::Show(MessageBox::Type::Question, QuitQuestionText(quitGameQuestionTextColor, quitGameQuestionGameColor),
                     BIND(OnQuitAnswer));
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Back});
}

void AcceptBox::OnQuitAnswer(MessageBox::Answer answer)
{
    // Every answer other than No quits, and it is passed on as Yes.
    if (answer == MessageBox::Answer::No)
        HideForQuestion(false);
    else
        HangarController::Instance()->QuitGame(MessageBox::Answer::Yes);
}

void AcceptBox::HideForQuestion(bool hidden)
{
    for (const Ref<SceneObject>& object : objectsForHidingWhenExit)
        object->SetActive(!hidden);
}

void AcceptBox::OnAcceptPressed()
{
    ProfileInfo::Instance()->EULA = true;
    accepted = true;
    // Zero means that no answer has come yet, and until then `AcceptedSince` treats every refusal
    // as stale. If the answer comes when the request number is 15, refusals up to 15 stay stale
    // and number 16 opens the box again.
    lastRequestBeforeAnswer = 0;
    // Whatever the answer, a refusal of a later request is no longer stale: the server kept the acceptance, or never
    // had it and rightly asks again.
    const auto answered = [](const Http::Response&) { lastRequestBeforeAnswer = Http::Manager::RequestNum(); };
    // The handler captures nothing and writes only static state, so it does not depend on the box
    // still existing.
    Http::Send("/player/eula/accept", {}, answered, answered);
    GUIPager::SetActivePage(GUIPager::MAIN_MENU);
    broker->Publish(EULAAcceptedMessage{});
    Window().SetActive(false);
}

void AcceptBox::OnDeclinePressed()
{
    // Declining quits at once, without the question that the quit button asks.
    GameData::QuitGame();
}

void AcceptBox::OnEULAPressed()
{
    OpenSitePage("eula");
}

void AcceptBox::onPrivacyTermsPressed()
{
    OpenSitePage("privacy");
}
