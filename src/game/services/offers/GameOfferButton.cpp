/*
 * Shows one offer as a button and raises Clicked when it is pressed. SetGame keeps the offer and
 * draws the icon and the texts from it; a language change message later redraws only the texts,
 * from the same stored offer. Construct has to run before OnWake, which subscribes through the
 * broker.
 */
#include "game/services/offers/GameOfferButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/panels/RightPanel.h"
#include "game/services/offers/OfferButtonTexts.h"

REGISTER_COMPONENT(Corvane::Core::CorvaneOffer::GameOfferButton);

namespace Corvane::Core::CorvaneOffer {

void GameOfferButton::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void GameOfferButton::Describe(Fields& field)
{
    field.Required("iconUp", iconUp);
    field.Required("defaultGameIcon", defaultGameIcon);
    texts.Describe(field);
    field.Required("offerButton", offerButton);
}

void GameOfferButton::OnWake()
{
    offerButton->clicked += BIND(OnClicked);
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(UpdateElements));
}

void GameOfferButton::SetGame(GameOfferCommon offer)
{
    // Stored outside the try, so a failure while drawing is logged and GameOffer() still answers
    // with the new offer.
    gameOffer = std::move(offer);
    try {
        SetSprite(gameOffer.Id);
        UpdateElements();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

/// An offer without an icon of its own shows the default one.
void GameOfferButton::SetSprite(const std::string& spriteName)
{
    // The result of SetPicture switches both objects in opposite ways, so one of the two is active
    // and never both.
    const bool hasIcon = iconUp->SetPicture(spriteName);
    defaultGameIcon->SetActive(!hasIcon);
    iconUp->Object().SetActive(hasIcon);
}

void GameOfferButton::UpdateElements()
{
    texts.Show(gameOffer.Name, gameOffer.Award);
}

void GameOfferButton::OnClicked()
{
    if (!RightPanel::IsSwiping())
        Clicked(this);
}

} // namespace Corvane::Core::CorvaneOffer
