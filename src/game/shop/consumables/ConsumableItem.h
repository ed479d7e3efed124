#pragma once

#include "game/shop/consumables/ConsumableRow.h"

class ConsumableInfo;
struct RemoveConsumableMessage;

namespace engine {
class ToggleButton;
class Touchable;
} // namespace engine

/// The row of one consumable: its button buys a lot, and a tap elsewhere takes it into battle or leaves it behind.
class ConsumableItem : public ConsumableRow {
public:
    void Describe(Fields& field) override;

    /// Takes the consumable's id.
    void Initialize(const std::vector<std::any>& parameters) override;
    void Subscriber();
    void UpdateComponents();

    int ConsumableId() const { return consumableId; }
    /// How many the player owns.
    int Count() const;

    void OnClick(const Ref<Touchable>& button);
    void OnItemClick();
    void AddToInventoryPosition(int slot);
    void AddConsumablesToEmpty();

private:
    const ConsumableInfo& Info() const;
    void OnRemoveConsumable(const RemoveConsumableMessage& message);
    void OnPurchaseSent();
    void OnPurchaseAnswered();

    Ref<ToggleButton> checkBoxForBattle;
    std::vector<Ref<Sprite>> borderSprite;

    int consumableId = 0;
};
