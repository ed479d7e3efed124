#pragma once

#include "game/Engine.h"
#include "game/services/offers/GameOfferCommon.h"
#include "game/services/offers/OfferButtonTexts.h"

class IMessageBrokerGlobal;
namespace engine {
class Sprite;
class Touchable;
} // namespace engine

namespace Corvane::Core::CorvaneOffer {

/// The button of one offer: the game's icon, its title and the reward for installing it.
class GameOfferButton : public Component {
public:
    const GameOfferCommon& GameOffer() const { return gameOffer; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void Describe(Fields& field) override;

    void SetGame(GameOfferCommon offer);
    void SetSprite(const std::string& spriteName);
    void UpdateElements();

    /// Raised with the button unless the right panel is being swiped.
    Event<Ref<GameOfferButton>> Clicked;

private:
    void OnWake() override;
    void OnClicked();

    Ref<Sprite> iconUp;
    Ref<SceneObject> defaultGameIcon;
    OfferButtonTexts texts;
    Ref<Touchable> offerButton;

    GameOfferCommon gameOffer;
    Ref<IMessageBrokerGlobal> broker;
};

} // namespace Corvane::Core::CorvaneOffer
