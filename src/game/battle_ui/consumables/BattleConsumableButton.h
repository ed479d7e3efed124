/*
 * Declares a button that holds one consumable and moves between three states as that consumable is
 * used and reloads.
 */
#pragma once

#include "game/Engine.h"

#include <memory>

class ActivatedUpDownButton;
class BattleConsumable;
class HintManager;
class ProgressBar;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The button of one of the three consumables that the player has taken into the battle.
class BattleConsumableButton : public Component {
public:
    // Only Active lets a press through.
    enum class ButtonState { Active, Reloading, Disabled };

    static constexpr int NO_CONSUMABLE = -1;

    void Describe(Fields& field) override;

    void Init(int consumableId);
    // Init stores the id only after the vehicle has returned a consumable for it.
    bool IsEmpty() const { return id < 0; }

    ButtonState State() const { return state; }
    void SetState(ButtonState value);

    void RespawnCooldown();
    void ActivateThisButtonWithoutMouse();

private:
    void OnUpdate() override;
    void OnClick();
    void ShowAmount();

    Ref<SceneObject> countWrapper;
    Ref<Label> lblCount;
    Ref<Sprite> sprite;
    Ref<ActivatedUpDownButton> activatedScript;
    Ref<ProgressBar> bar;
    Ref<HintManager> hintManager;

    int id = NO_CONSUMABLE;
    // Null for an empty slot. RespawnCooldown tests it, while OnUpdate relies on the state.
    std::shared_ptr<BattleConsumable> data;
    ButtonState state = ButtonState::Disabled;
};
