/*
 * Binds two colours and a text to the field names they are described under.
 */
#include "game/core/components/CustomGameDataContainer.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(CustomGameDataContainer);

void CustomGameDataContainer::Describe(Fields& field)
{
    field("silverMoneyColor", silverMoneyColor);
    field("goldMoneyColor", goldMoneyColor);
    field("TestString", testString);
}
