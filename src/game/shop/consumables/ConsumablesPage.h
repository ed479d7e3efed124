#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"
#include "game/ui/elements/IInterfaceModule.h"

#include <vector>

class ConsumableInventory;
class IMessageBrokerGlobal;
class ProfileInfo;
class SimpleItemsPanel;
class StateEventSender;

namespace engine {
class ToggleGroup;
class Touchable;
} // namespace engine

/// The last page before a battle, where the player buys consumables and chooses the three that he takes along.
class ConsumablesPage : public Component, public IInterfaceModule {
public:
    static constexpr const char* PAGE_NAME = "ConsumablesPage";

    NAMED_ENUM(Tab, Consumables, Kits);

    static Ref<ConsumablesPage> Instance() { return instance; }

    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void SetActive(bool active) override;

    Ref<ConsumableInventory> InventoryPanel() const { return inventoryPanel; }

    /// `afterResult` runs for a refusal too. Neither runs if nothing is sent.
    void BuyConsumable(int consumableId, Delegate<> beforeRequest, Delegate<> afterResult);

    void OnClick(const Ref<Touchable>& button);
    void OnTabChanged();
    void OnWrapperStateChanged(const Ref<StateEventSender>& sender, bool shown);

protected:
    void OnWake() override;

private:
    void BuildList();
    void RestoreCheckBoxes() const;

    static inline Ref<ConsumablesPage> instance;

    Ref<StateEventSender> wrapper;
    Ref<ToggleGroup> tabs;
    std::vector<Ref<SceneObject>> pages; ///< One for each tab.
    Ref<SimpleItemsPanel> consumableItemsPanel;
    Ref<SimpleItemsPanel> consumableKitsPanel;
    Ref<ConsumableInventory> inventoryPanel;

    bool isWaitingServerAnswer = false;
    bool isListBuilt = false;
    bool isAutoSetExecuted = false;
    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};
