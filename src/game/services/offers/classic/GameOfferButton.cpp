/*
 * Shows one game of the offers panel as a button. SetGame stores the offer and draws it, a
 * language change redraws the texts from that stored offer, and a tap goes out as Clicked with the
 * button itself, so a listener reads the game back through Offer().
 */
#include "game/services/offers/classic/GameOfferButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/panels/RightPanel.h"
#include "game/services/offers/OfferButtonTexts.h"
#include "game/ui/panels/PanelButton.h"

REGISTER_COMPONENT(Corvane::Offers::GameOfferButton);

namespace Corvane::Offers {

void GameOfferButton::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void GameOfferButton::Describe(Fields& field)
{
    field.Required("panelButton", panelButton);
    field.Required("touchable", touchable);
    field.Required("iconUp", iconUp);
    // Optional, unlike the fields above: SetGame skips the pressed look when content gives none.
    field("iconDown", iconDown);
    texts.Describe(field);
}

void GameOfferButton::OnWake()
{
    touchable->clicked += BIND(OnClicked);
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(UpdateElements));
}

void GameOfferButton::SetGame(GameOffer offer)
{
    // Stored before the try block, so Offer() gives the new game even when a picture fails. The
    // error is logged rather than passed on, and the texts then keep their former content, since
    // UpdateElements comes last.
    gameOffer = std::move(offer);
    try {
        iconUp->SetPicture(gameOffer.id);
        if (iconDown)
            iconDown->SetPicture(gameOffer.id);
        UpdateElements();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void GameOfferButton::UpdateElements()
{
    texts.Show(gameOffer.name, gameOffer.award);
}

void GameOfferButton::OnClicked()
{
    // The sound plays for a tap during a swipe too; only the event is held back.
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    if (!RightPanel::IsSwiping())
        Clicked(this);
}

} // namespace Corvane::Offers
