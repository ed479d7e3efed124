/*
 * Ties the shadow's settings to the names under which the content stores them.
 */
#include "game/battle/map/ShadowPlane.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(ShadowPlane);

void ShadowPlane::Describe(Fields& field)
{
    field("correctHeight", correctHeight);
    field("ShadowLayer", shadowLayer);
    field("start", start);
    field("end", end);
}
