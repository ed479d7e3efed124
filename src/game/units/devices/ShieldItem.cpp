/*
 * Fits the item once, at creation, around the drawables of its owner, attaches it to him, and
 * destroys it locally when the consumable's duration ends.
 */
#include "game/units/devices/ShieldItem.h"

#include "engine/render/Drawable.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(ShieldItem);

void ShieldItem::OnNetworkCreated(const NetworkCreation& creation)
{
    BattleItem::OnNetworkCreated(creation);
    if (owner)
        WrapOwner();
    if (consumableInfo)
        CallAfter(consumableInfo->duration, BIND(Disappearing));
}

void ShieldItem::WrapOwner()
{
    // Grows from a point at the item's own position, so that point stays inside the box.
    Bounds box{Object().Position(), {}};
    for (const Ref<Drawable>& drawable : owner->Object().GetAllInChildren<Drawable>())
        box.Encapsulate(drawable->WorldBounds());

    Object().SetPosition(box.center);
    Object().SetLocalScale(box.size);
    Object().SetParent(&owner->Object());
}
