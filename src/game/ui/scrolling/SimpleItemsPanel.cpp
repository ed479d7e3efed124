/*
 * Adds the item template to the settings that a panel has already.
 */
#include "game/ui/scrolling/SimpleItemsPanel.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(SimpleItemsPanel);

void SimpleItemsPanel::Describe(Fields& field)
{
    ItemsPanel::Describe(field);
    field("lotPrefab", lotPrefab);
}
