#include "game/ui/helpers/TextScaleFitMB.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

REGISTER_COMPONENT(TextScaleFitMB);

void TextScaleFitMB::Construct(Ref<IMessageBrokerGlobal> broker)
{
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(OnLanguageChanged));
}

void TextScaleFitMB::TurnFormattingOff()
{
    const Ref<Label> label = Object().Get<Label>();
    label->SetWraps(false);
    label->SetColorCodes(false);
}

void TextScaleFitMB::FitText()
{
    // A row is often filled before it is first shown.
    TurnFormattingOff();

    const Ref<Label> label = Object().Get<Label>();
    label->SetScale({1, 1});
    const float idealSize = label->WrapWidth();
    const float width = label->LocalArea().width;
    if (idealSize > 0 && width > idealSize)
        label->SetScale(Vector2(idealSize / width));
}

Task<> TextScaleFitMB::OnLanguageChanged()
{
    // The label may get its new text from a later receiver of the same message.
    co_await EndOfFrame();
    if (Object().IsActiveInScene())
        FitText();
}
