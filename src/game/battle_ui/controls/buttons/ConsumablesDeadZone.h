#pragma once

#include "game/battle_ui/controls/AbstractClassForButtons.h"

namespace engine {
class Sprite;
} // namespace engine

/// The area of the consumables' buttons.
class ConsumablesDeadZone : public AbstractClassForButtons {
public:
    void Describe(Fields& field) override;
    Rect Coord() const override;
    bool NeedDeadzone() const override { return false; }

private:
    Ref<Sprite> boundingSprite;
};
