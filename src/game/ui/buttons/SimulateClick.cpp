/*
 * Fills the two item references from the content fields "Item" and "nonActivatedItem".
 */
#include "game/ui/buttons/SimulateClick.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Touchable.h"

REGISTER_COMPONENT(SimulateClick);

void SimulateClick::Describe(Fields& field)
{
    field("Item", item);
    field("nonActivatedItem", nonActivatedItem);
}
