#pragma once

#include "game/ui/scrolling/ScrollableItem.h"

namespace engine {
class Sprite;
class Touchable;
} // namespace engine

/// Whatever the bank's pages show in a frame: a currency lot, a kit, a VIP offer. Its background gives its size.
class BankLotBase : public ScrollableItem {
public:
    void Describe(Fields& field) override;

    /// The background's size times its scale.
    Vector2 Size() const override;
    void Initialize(const std::vector<std::any>& parameters) override;
    void DestroySelf() override {}

    /// Each click of the button calls the action with the button.
    void SetBtnAction(Delegate<Ref<Touchable>> action);

protected:
    Ref<Sprite> bgSprite;
    Ref<Touchable> btn;
};
