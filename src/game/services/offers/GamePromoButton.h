#pragma once

#include "game/Engine.h"
#include "game/services/offers/GamePromo.h"

namespace engine {
class Label;
class ScreenAnchor;
class Sprite;
} // namespace engine

/// A tile of the more-games page: it opens its game, or the game's page in the store.
class GamePromoButton : public Component {
public:
    void Describe(Fields& field) override;

    void SetPromo(GamePromo value);
    void SetTexture(const std::string& spriteName);
    /// Once: a screen anchor of the tile that has no camera of its own follows the hangar's interface camera.
    void Init();
    void OnClick() { openApp(); }

    const GamePromo& Promo() const { return promo; }
    float VerticalSize() const { return verticalSize; }
    float HorizontalSize() const { return horizontalSize; }

private:
    /// Each way to the game that fails falls through to the next, down to the system's address opener.
    void openApp();

    Ref<Label> lblGameName;
    Ref<Sprite> spr;
    Ref<ScreenAnchor> controlledAnchor;
    bool isInited = false;
    GamePromo promo;
    float verticalSize = 0;
    float horizontalSize = 0;
};
