/*
 * Names the scene's fields of a camouflage: the common ones through the base class, then the mask,
 * its scale, and the lists of colours and scales by unit. In those lists the key is required,
 * while the colour or scale can keep its default.
 */
#include "game/customisation/bodykits/PatternInEditor.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(PatternInEditor);

void PatternInEditor::PropertyKeyColorPair::Describe(Fields& field)
{
    field.Required("propertyKey", propertyKey);
    field("color", color);
}

void PatternInEditor::TankMaskScalePair::Describe(Fields& field)
{
    field.Required("tank", tank);
    field("scale", scale);
}

void PatternInEditor::Describe(Fields& field)
{
    BodykitInEditor::Describe(field);
    field("scale", scale);
    field("maskPropertyKey", maskPropertyKey);
    field("textureMask", textureMask);
    field("colors", colors);
    field("scales", scales);
}
