/*
 * Registers three camera effects as components and names the fields through which content sets
 * their values.
 */
#include "engine/render/PostEffects.h"

#include "engine/content/Fields.h"

namespace engine {

REGISTER_COMPONENT(AmbientOcclusion);
REGISTER_COMPONENT(ColorCurves);
REGISTER_COMPONENT(SunShafts);

void AmbientOcclusion::Describe(Fields& field)
{
    field("radius", radius);
    field("strength", strength);
}

void ColorCurves::Describe(Fields& field)
{
    field("tint", tint);
    field("contrast", contrast);
    field("saturation", saturation);
}

void SunShafts::Describe(Fields& field)
{
    field("strength", strength);
}

} // namespace engine
