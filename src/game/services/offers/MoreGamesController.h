/*
 * Declares a controller that keeps its list of games apart from the tiles that show them.
 * gamesPromos is filled in OnWake and lasts as long as the controller, while the tile references
 * last from Init until the page turns inactive. The numbers given to the fields are defaults,
 * which Describe offers for replacement under the same names.
 */
#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"
#include "game/services/offers/GamePromo.h"

#include <cstdint>
#include <vector>

class GamePromoButton;
class IMessageBrokerGlobal;
class IMessageBrokerHangar;
class StateActiveChangeNotifier;
struct RightPanelButtonsMessage;

/// The page "MoreGames": a tile for each of the studio's other games, made each time the page opens.
class MoreGamesController : public Component {
public:
    static constexpr const char* PAGE_NAME = "MoreGames";

    /// {"promos": [row, ...]}: every game of the studio, this one too.
    static Value BuiltInPromos();

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<IMessageBrokerHangar> hangarBroker);
    void Describe(Fields& field) override;

    void OnMoreGamesClick();
    void Init();

    const std::vector<GamePromo>& GamesPromos() const { return gamesPromos; }

private:
    void OnWake() override;
    void OnDestroy() override;

    void OnRightPanelButton(const RightPanelButtonsMessage& message);
    void OnPageActiveChanged(bool active);
    Routine Opening();

    Ref<SceneObject> tileTemplate;
    Ref<SceneObject> container;
    Ref<StateActiveChangeNotifier> wrapper;
    // Frames between making the tiles and showing the page.
    std::uint8_t frameCountsBeforeOpen = 3;
    float horizontalSpaceBetweenItems = 10;
    float verticalSpaceBetweenItems = 10;
    // Tiles in one row; Init divides by it, so it must be above zero.
    int rowSize = 4;
    bool activateOnEnable = true;
    // Handed to the slide of each tile together with its delay.
    Vector3 deltaStartpos{-2000, 0, 0};
    float delayBefore = 0.5f;

    Value promos = BuiltInPromos();
    std::vector<GamePromo> gamesPromos;
    std::vector<Ref<GamePromoButton>> m_instantiatedGamePromobuttons;

    Ref<IMessageBrokerGlobal> globalBroker;
    Ref<IMessageBrokerHangar> hangarBroker;
};
