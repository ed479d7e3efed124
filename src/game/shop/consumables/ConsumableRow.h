#pragma once

#include "game/ui/scrolling/ScrollableItem.h"

class ActivatedUpDownButton;
class PriceRenderer;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// What the rows of consumables and of their kits have in common.
class ConsumableRow : public ScrollableItem {
public:
    void Describe(Fields& field) override;
    Vector2 Size() const override;

protected:
    Ref<Sprite> background;
    Ref<Label> lblDescription;
    Ref<Label> lblCount;
    Ref<Label> lblLotSize;
    std::vector<Ref<Sprite>> sprites; ///< Each shows the icon.
    Ref<PriceRenderer> setPriceScript;
    Ref<ActivatedUpDownButton> btnBuy;
};
