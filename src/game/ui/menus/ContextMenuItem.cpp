/*
 * Binds the label and the touch area of a menu row, both of them required.
 */
#include "game/ui/menus/ContextMenuItem.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"

REGISTER_COMPONENT(ContextMenuItem);

void ContextMenuItem::Describe(Fields& field)
{
    field.Required("textMesh", textMesh);
    field.Required("uiItem", uiItem);
}
