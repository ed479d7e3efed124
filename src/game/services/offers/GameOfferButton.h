#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"
#include "game/services/offers/GameOfferCommon.h"

class IMessageBrokerGlobal;
class MoneyIcon;
namespace engine {
class Label;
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
    Ref<Label> lblGameName;
    Color gameNameTextColor = Color::WHITE;
    Color gameNameColor{1, 0.7f, 0, 1};
    Ref<SceneObject> rewardLine;
    Ref<Label> lblReward;
    Color awardTextColor = Color::WHITE;
    Ref<MoneyIcon> moneyIcon;
    Ref<Touchable> offerButton;

    GameOfferCommon gameOffer;
    Ref<IMessageBrokerGlobal> broker;
};

} // namespace Corvane::Core::CorvaneOffer
