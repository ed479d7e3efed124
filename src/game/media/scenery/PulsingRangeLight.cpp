/*
 * Computes the light's range afresh from the clock on each update.
 */
#include "game/media/scenery/PulsingRangeLight.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/render/Lights.h"

REGISTER_COMPONENT(PulsingRangeLight);

void PulsingRangeLight::Describe(Fields& field)
{
    field("minRange", minRange);
    field("maxRange", maxRange);
    field("speed", speed);
}

void PulsingRangeLight::OnWake()
{
    light = Object().Get<PointLight>();
}

void PulsingRangeLight::OnUpdate()
{
    // From 2 to 5 at speed 1, time 4 gives 2 + 2 = 4. If maxRange is not above minRange, the range
    // stays at minRange.
    light->range = minRange + (maxRange > minRange ? PingPong(speed * Time::Now(), maxRange - minRange) : 0);
}
