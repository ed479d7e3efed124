#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

#include <vector>

class ConsumableInventoryItem;

/// The three consumables that the player takes into battle. The choice outlasts the hangar and the run; the component
/// is the row of slots that shows it.
class ConsumableInventory : public Component {
public:
    static constexpr int CAPACITY = 3;
    static constexpr int EMPTY = -1;
    static constexpr const char* SAVE_PREFIX = "BattleItem:";

    /// The id in each slot, each id at most once. It has no entries until the slots are loaded.
    static inline std::vector<int> battleInventoryList;
    /// The slot that each consumable was last put into; it may hold another by now.
    static inline OrderedMap<int, int> battleConsumablesSlotsIds;

    static Ref<ConsumableInventory> Instance() { return instance; }
    static const std::vector<Ref<ConsumableInventoryItem>>& InventoryItems() { return instance->inventoryItems; }

    /// A slot whose consumable is used up, or is no longer in the catalogue, loads as empty.
    static void LoadInventory();
    static void SaveInventory();
    static int StoredId(int slot);

    static int OwnedCount(int consumableId);
    /// How many of the owned pieces one battle allows.
    static int BattleCount(int consumableId);
    /// That number for the consumable of each filled slot, in their order.
    static OrderedMap<int, int> GetBattleInventoryDic();

    static bool HasEmptyCell();

    void Describe(Fields& field) override;

    /// Takes the first empty slot from `firstSlot` on. Tells whether the consumable is in a slot afterwards.
    bool Add(int consumableId, int firstSlot = 0);
    bool Remove(int consumableId);
    /// Empties the slots without saving that.
    void Reset();

protected:
    void OnWake() override { instance = this; }
    void OnEnable() override { ShowSlots(); }

private:
    void Put(int slot, int consumableId);
    void ShowSlots() const;

    static inline Ref<ConsumableInventory> instance;

    std::vector<Ref<ConsumableInventoryItem>> inventoryItems;
};
