#pragma once

#include "game/Engine.h"
#include "game/services/offers/GameOffer.h"
#include "game/services/offers/OfferButtonTexts.h"

class IMessageBrokerGlobal;
class PanelButton;
namespace engine {
class Sprite;
class Touchable;
} // namespace engine

namespace Corvane::Offers {

/// The offer button of the panel-built offers: the game's icon (with a pressed look, where it has one), its title
/// and the reward for installing it.
class GameOfferButton : public Component {
public:
    const GameOffer& Offer() const { return gameOffer; }
    Ref<PanelButton> PanelItem() const { return panelButton; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void Describe(Fields& field) override;

    void SetGame(GameOffer offer);
    void UpdateElements();

    /// Raised with the button unless the right panel is being swiped.
    Event<Ref<GameOfferButton>> Clicked;

private:
    void OnWake() override;
    void OnClicked();

    Ref<PanelButton> panelButton;
    Ref<Touchable> touchable;
    Ref<Sprite> iconUp;
    Ref<Sprite> iconDown;
    OfferButtonTexts texts;

    GameOffer gameOffer;
    Ref<IMessageBrokerGlobal> broker;
};

} // namespace Corvane::Offers
