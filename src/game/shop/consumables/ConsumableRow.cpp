/*
 * Binds the widgets that consumable and kit rows share, and takes a row's size from its
 * background. Only the lot size label and the icons are optional, so code that uses them must
 * allow for their absence.
 */
#include "game/shop/consumables/ConsumableRow.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/prices/PriceRenderer.h"

void ConsumableRow::Describe(Fields& field)
{
    field.Required("background", background);
    field.Required("lblDescription", lblDescription);
    field.Required("lblCount", lblCount);
    field("lblLotSize", lblLotSize);
    field("sprites", sprites);
    field.Required("setPriceScript", setPriceScript);
    field.Required("btnBuy", btnBuy);
}

Vector2 ConsumableRow::Size() const
{
    return background->Size();
}
