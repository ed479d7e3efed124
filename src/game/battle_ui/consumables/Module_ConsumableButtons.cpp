/*
 * Hands the battle slots to the buttons when MainTankAppeared arrives, and passes key presses and
 * cooldown events on to them. InitButtons pairs buttons with slots by index, and OnUpdate pairs
 * them with keys by the same index, so their order in the content matters. Using the consumable is
 * left to the button itself.
 */
#include "engine/content/Fields.h"
#include "game/battle_ui/consumables/BattleConsumableButton.h"
#include "game/battle_ui/controls/Input.h"
#include "game/battle_ui/modules/InterfaceModuleBase.h"
#include "game/core/events/Dispatcher.h"
#include "game/shop/consumables/ConsumableInventory.h"

#include <array>

/// Fills the consumables' buttons from the battle slots, and works them by their keys.
class Module_ConsumableButtons : public InterfaceModuleBase {
public:
    void Describe(Fields& field) override
    {
        InterfaceModuleBase::Describe(field);
        field("buttons", buttons);
    }

    static void ClickBtn(BattleConsumableButton& button)
    {
        // A button hidden as empty ignores its key.
        if (button.Object().IsActiveInScene())
            button.ActivateThisButtonWithoutMouse();
    }

private:
    static constexpr std::array ACTIONS{"UseConsumable1", "UseConsumable2", "UseConsumable3"};

    void OnWake() override
    {
        InterfaceModuleBase::OnWake();
        Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(InitButtons));
        Dispatcher::Subscribe(EventId::ConsumableRespawnCooldown, BIND(OnRespawnCooldown));
    }

    void InitButtons()
    {
        Show();
        const std::vector<int>& slots = ConsumableInventory::battleInventoryList;
        for (size_t slot = 0; slot < buttons.size(); ++slot) {
            // With slots {7, 9} and three buttons, the third gets NO_CONSUMABLE and is hidden by
            // the next line, which reads what Init has set.
            buttons[slot]->Init(slot < slots.size() ? slots[slot] : BattleConsumableButton::NO_CONSUMABLE);
            buttons[slot]->Object().SetActive(!buttons[slot]->IsEmpty());
        }
    }

    void OnRespawnCooldown()
    {
        for (const Ref<BattleConsumableButton>& button : buttons)
            button->RespawnCooldown();
    }

    void OnUpdate() override
    {
        for (size_t slot = 0; slot < ACTIONS.size(); ++slot) {
            // The content has to give a button for each action, as at() throws for a missing one.
            if (Input::GetButtonDown(ACTIONS[slot]))
                ClickBtn(*buttons.at(slot));
        }
    }

    std::vector<Ref<BattleConsumableButton>> buttons;
};

REGISTER_COMPONENT(Module_ConsumableButtons);
