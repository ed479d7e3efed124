/*
 * Fills the label and sprite references from the content fields "txtLbl" and "spr".
 */
#include "game/ui/buttons/UpDownBtnContent.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(UpDownBtnContent);

void UpDownBtnContent::Describe(Fields& field)
{
    field("txtLbl", txtLbl);
    field("spr", spr);
}
