#pragma once

#include "engine/base/Enum.h"
#include "game/battle_ui/modules/InterfaceModuleBase.h"

#include <vector>

class ConsumableInventory;
class SimpleItemsPanel;

namespace engine {
class ToggleGroup;
class Touchable;
} // namespace engine

/// The last page before a battle, where the player buys consumables and chooses the three that he takes along.
class ConsumablesPage : public InterfaceModuleBase {
public:
    static constexpr const char* PAGE_NAME = "ConsumablesPage";

    NAMED_ENUM(Tab, Consumables, Kits);

    static Ref<ConsumablesPage> Instance() { return instance; }

    void Describe(Fields& field) override;

    Ref<ConsumableInventory> InventoryPanel() const { return inventoryPanel; }

    /// `afterResult` runs for a refusal too. Neither runs if nothing is sent.
    void BuyConsumable(int consumableId, Delegate<> beforeRequest, Delegate<> afterResult);

    void OnClick(const Ref<Touchable>& button);
    void OnTabChanged();

protected:
    void OnWake() override;
    void OnWrapperStateChanged(const Ref<StateEventSender>& sender, bool shown) override;

private:
    void BuildList();
    void RestoreCheckBoxes() const;

    static inline Ref<ConsumablesPage> instance;

    Ref<ToggleGroup> tabs;
    std::vector<Ref<SceneObject>> pages; ///< One for each tab.
    Ref<SimpleItemsPanel> consumableItemsPanel;
    Ref<SimpleItemsPanel> consumableKitsPanel;
    Ref<ConsumableInventory> inventoryPanel;

    bool isWaitingServerAnswer = false;
    bool isListBuilt = false;
    bool isAutoSetExecuted = false;
};
