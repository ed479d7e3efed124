/*
 * Keeps the player's battle consumables in a static list of slots, stores them in the preferences
 * under one key per slot, and shows them in the slot widgets. `LoadInventory` comes first: until
 * it has run the list has no entries, so nothing can be found or added. It needs the profile and
 * the consumable catalogue. `Add` and `Remove` then go through `Put`, which changes list, widget
 * and storage together.
 */
#include "game/shop/consumables/ConsumableInventory.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/consumables/ConsumableInventoryItem.h"
#include "game/startup/GameData.h"
#include "game/units/consumables/ConsumableInfo.h"

#include <algorithm>

REGISTER_COMPONENT(ConsumableInventory);

namespace {

std::string SlotKey(int slot)
{
    // Slot 0 is stored under "BattleItem:0".
    return ConsumableInventory::SAVE_PREFIX + std::to_string(slot);
}

// Given EMPTY as the id, it finds a free slot. A negative `firstSlot` counts as 0.
std::optional<int> FindSlot(int id, int firstSlot = 0)
{
    const std::vector<int>& slots = ConsumableInventory::battleInventoryList;
    for (int slot = std::max(firstSlot, 0); slot < CountOf(slots); ++slot)
        if (slots[slot] == id)
            return slot;
    return std::nullopt;
}

} // namespace

void ConsumableInventory::Describe(Fields& field)
{
    field.Required("inventoryItems", inventoryItems);
}

int ConsumableInventory::StoredId(int slot)
{
    // A slot that was never saved reads as EMPTY.
    return Preferences::GetInt(SlotKey(slot), EMPTY);
}

void ConsumableInventory::LoadInventory()
{
    battleInventoryList.assign(CAPACITY, EMPTY);
    battleConsumablesSlotsIds.clear();
    for (int slot = 0; slot < CAPACITY; ++slot) {
        const int id = StoredId(slot);
        // The slots filled so far are searched too, which keeps each id unique. Stored ids 4, 4,
        // 6, all owned and known, load as 4, EMPTY, 6: a rejected id leaves a gap, and later ones
        // do not move up.
        if (id != EMPTY && OwnedCount(id) > 0 && GameData::consumableInfos.GetOr(id) && !FindSlot(id)) {
            battleInventoryList[slot] = id;
            battleConsumablesSlotsIds.Set(id, slot);
        }
    }
}

void ConsumableInventory::SaveInventory()
{
    for (int slot = 0; slot < CountOf(battleInventoryList); ++slot)
        Preferences::SetInt(SlotKey(slot), battleInventoryList[slot]);
}

int ConsumableInventory::OwnedCount(int consumableId)
{
    return ProfileInfo::Instance()->consumableInventory.GetOr(consumableId);
}

int ConsumableInventory::BattleCount(int consumableId)
{
    const auto info = GameData::consumableInfos.GetOr(consumableId);
    // Owning 10 with a `maxInBattle` of 3 gives 3. An unknown consumable gives 0, and the outer
    // `max` keeps a negative count out.
    return std::max(0, std::min(OwnedCount(consumableId), info ? info->maxInBattle : 0));
}

OrderedMap<int, int> ConsumableInventory::GetBattleInventoryDic()
{
    OrderedMap<int, int> counts;
    for (const int id : battleInventoryList)
        if (id != EMPTY)
            counts.Set(id, BattleCount(id));
    return counts;
}

bool ConsumableInventory::HasEmptyCell()
{
    return FindSlot(EMPTY).has_value();
}

bool ConsumableInventory::Add(int consumableId, int firstSlot)
{
    // A consumable that is already in a slot stays there, even if that slot lies before
    // `firstSlot`.
    if (FindSlot(consumableId))
        return true;

    // The search does not wrap round: with `firstSlot` 2 and only slot 0 empty, nothing is added.
    const std::optional<int> slot = FindSlot(EMPTY, firstSlot);
    if (!slot)
        return false;

    battleConsumablesSlotsIds.Set(consumableId, *slot);
    Put(*slot, consumableId);
    return true;
}

bool ConsumableInventory::Remove(int consumableId)
{
    if (const std::optional<int> slot = FindSlot(consumableId))
        Put(*slot, EMPTY);
    // Also true when the consumable was in no slot.
    return true;
}

void ConsumableInventory::Reset()
{
    // The stored ids remain, so a later `LoadInventory` can bring them back.
    battleInventoryList.assign(CAPACITY, EMPTY);
    ShowSlots();
}

void ConsumableInventory::Put(int slot, int consumableId)
{
    battleInventoryList[slot] = consumableId;
    // Slots and widgets share their numbering, so the order of `inventoryItems` decides where a
    // consumable appears.
    ItemAt(inventoryItems, slot)->SetId(consumableId);
    SaveInventory();
}

void ConsumableInventory::ShowSlots() const
{
    for (int slot = 0; slot < CountOf(battleInventoryList); ++slot)
        ItemAt(inventoryItems, slot)->SetId(battleInventoryList[slot]);
}
