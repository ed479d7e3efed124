/*
 * Ties the corner's colours, size, shape and ray switches to the names content uses; none is
 * marked as required, and the header gives each a default.
 */
#include "game/battle_ui/minimap/MinimapCornerHighlight.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(MinimapCornerHighlight);

void MinimapCornerHighlight::Describe(Fields& field)
{
    field("drawRaysOnSelected", drawRaysOnSelected);
    field("selectedColor", selectedColor);
    field("normalColor", normalColor);
    field("xRayColor", xRayColor);
    field("yRayColor", yRayColor);
    field("zRayColor", zRayColor);
    field("revertRays", revertRays);
    field("size", size);
    field("drawSphereNotCube", drawSphereNotCube);
}
