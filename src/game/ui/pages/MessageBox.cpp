/*
 * Shows one message at a time from `queue`, whose entries leave it when they are answered. `Show`
 * appends a message and sets it up at once if the window is hidden; otherwise it waits until
 * `OnButtonPushed` has closed the ones before it. Showing and hiding go through the member
 * `SetActive`, which also publishes the change and looks after the pager's black layer.
 */
#include "game/ui/pages/MessageBox.h"

#include "engine/content/Fields.h"
#include "engine/device/Browser.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/ShowHideGUIPage.h"

REGISTER_COMPONENT(MessageBox);

void MessageBox::Describe(Fields& field)
{
    field.Required("textMesh", textMesh);
    field.Required("okButton", okButton);
    field.Required("question", question);
    field("wrapper", wrapper);
    field.Method(BIND(OnButtonPushed));
}

void MessageBox::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void MessageBox::OnWake()
{
    instance = this;
    SetActive(false);
    // A page that no browser shows is told with its address, which the player can type in elsewhere.
    Browser::OnFailure([](const std::string& address) {
        Show(Type::Info, Localizer::GetText("lblBrowserFailed", EscapeColorCodes(address)));
    });
}

void MessageBox::OnStart()
{
    if (const auto placer = Object().Get<ShowHideGUIPage>())
        placer->MoveToDefaultPosition();
}

void MessageBox::OnDestroy()
{
    if (instance.Get() == this)
        instance = nullptr;
}

void MessageBox::Show(Type type, std::string text, Delegate<> usualCallback, int serverMessageId)
{
    Show(std::make_shared<Data>(Data{std::move(text), type, serverMessageId, nullptr, std::move(usualCallback)}));
}

void MessageBox::Show(std::shared_ptr<Data> message)
{
    if (!message || !instance) {
        Logger::Error(fmt::format("Cant't show MessageBox! instance = {}, _data = {}", instance ? "Exists" : "NULL",
                                  message ? "Exists" : "NULL"));
        if (instance)
            instance->SetActive(false);
        return;
    }

    instance->queue.push_back(message);
    if (!IsShown())
        instance->SetUp(message);
}

bool MessageBox::IsShown()
{
    return instance && instance->Window().IsActiveSelf();
}

std::optional<MessageBox::Type> MessageBox::ShownType()
{
    return IsShown() && instance->data ? std::optional(instance->data->type) : std::nullopt;
}

std::string MessageBox::ShownText()
{
    return IsShown() && instance->data ? instance->data->text : std::string();
}

void MessageBox::HideHardMessage()
{
    // Passing no button closes the message without an answer, so `callback` runs and
    // `answerCallback` does not. A `Hard` message that still waits in the queue is left there.
    if (IsShown() && instance->data && instance->data->type == Type::Hard)
        instance->OnButtonPushed(nullptr);
}

void MessageBox::SetUp(std::shared_ptr<Data> message)
{
    data = message;
    if (duplicateToConsole)
        Logger::Info("Message Box: " + message->text);

    SetActive(true);
    textMesh->SetText(message->text);
    okButton->SetActive(message->type == Type::Info || message->type == Type::Critical);
    question->SetActive(message->type == Type::Question);
    if (const auto splashScreen = CorvaneSplashScreen::Instance())
        splashScreen->SetActive(false);
}

void MessageBox::OnButtonPushed(const Ref<Touchable>& button)
{
    // A callback may show another message, which replaces `data`.
    const std::shared_ptr<Data> answered = data;
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    // The program is told to quit with the window still up, and neither callback runs.
    if (answered->type == Type::Critical) {
        GameData::QuitGame();
        return;
    }

    const Ref<MessageBox> alive = this;
    // Hidden before the callbacks run, so that a message shown by one of them is set up at once.
    // With A and B queued, if A's callback shows C, then C is set up briefly, A is removed, B
    // takes its place and C waits.
    SetActive(false);
    Guarded(this, [&] {
        answered->callback();
        if (button)
            answered->answerCallback(button->Object().Name() == "btnYes" ? Answer::Yes : Answer::No);
    });
    // `data` may still point to this message, so what the callbacks hold is let go here.
    answered->callback = nullptr;
    answered->answerCallback = nullptr;
    // A callback may have destroyed the box, after which its members must not be touched.
    if (!alive)
        return;

    // Waiting messages with the same text go too, so a repeated text is shown once; their own
    // callbacks do not run.
    std::erase_if(queue, [&](const std::shared_ptr<Data>& waiting) { return waiting->text == answered->text; });
    if (!queue.empty())
        SetUp(queue.front());
}

void MessageBox::SetActive(bool active)
{
    Window().SetActive(active);
    broker->Publish(MessageBoxChangeVisibilityMessage{active});
    KeepBlackAlphaLayer(active);
}

void MessageBox::KeepBlackAlphaLayer(bool showing)
{
    const Ref<SceneObject> layer = GUIPager::HasInstance() ? GUIPager::Instance()->BlackAlphaLayer() : nullptr;
    if (!layer)
        return;

    if (showing) {
        wasBlackAlphaLayerEnabled = layer->IsActiveSelf();
        pageOverMessageBoxStartShow = GUIPager::ActivePageName();
        return;
    }
    // The saved state holds for the page the box was opened over. If the layer was on over
    // "Quests", closing there turns it on again, but closing over "MainMenu" turns it off.
    if (GUIPager::ActivePageName() != pageOverMessageBoxStartShow)
        wasBlackAlphaLayerEnabled = false;
    layer->SetActive(wasBlackAlphaLayerEnabled);
}
