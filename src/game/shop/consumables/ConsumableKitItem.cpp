/*
 * Registers the kit row as a component and reads the kit's id from the first parameter, which must
 * hold an int.
 */
#include "game/shop/consumables/ConsumableKitItem.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(ConsumableKitItem);

void ConsumableKitItem::Initialize(const std::vector<std::any>& parameters)
{
    consumableKitId = std::any_cast<int>(parameters.at(0));
}
