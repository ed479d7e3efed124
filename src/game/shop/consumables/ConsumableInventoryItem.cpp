/*
 * Draws one battle slot: the picture and count of the consumable whose id it holds, or the empty
 * cell when the id is negative. A click only publishes a message; the display changes when `SetId`
 * or `UpdateSlot` is called.
 */
#include "game/shop/consumables/ConsumableInventoryItem.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/shop/consumables/ConsumableInventory.h"
#include "game/startup/GameData.h"
#include "game/units/consumables/ConsumableInfo.h"

REGISTER_COMPONENT(ConsumableInventoryItem);

void ConsumableInventoryItem::Describe(Fields& field)
{
    field.Required("sprite", sprite);
    field.Required("emptyCellSpriteName", emptyCellSpriteName);
    field.Required("countWrapper", countWrapper);
    field.Required("lblCount", lblCount);
    field.Method(BIND(ClickRemoveSelf));
}

void ConsumableInventoryItem::SetId(int consumableId)
{
    id = consumableId;
    UpdateSlot();
}

void ConsumableInventoryItem::UpdateSlot()
{
    // An id that is not negative has to be in the catalogue, because its entry is dereferenced;
    // `LoadInventory` drops the ids that are not.
    sprite->SetPicture(IsEmpty() ? emptyCellSpriteName : GameData::consumableInfos.At(id)->icon);
    countWrapper->SetActive(!IsEmpty());
    // Shows what one battle allows, not what is owned: 3 when 10 are owned and the limit is 3.
    if (!IsEmpty())
        lblCount->SetText(std::to_string(ConsumableInventory::BattleCount(id)));
}

void ConsumableInventoryItem::ClickRemoveSelf()
{
    if (!IsEmpty())
        broker->Publish(RemoveConsumableMessage{id});
}
