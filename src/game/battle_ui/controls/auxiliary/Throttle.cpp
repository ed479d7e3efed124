/*
 * Offers the three pedal handlers to content as bindable methods.
 */
#include "game/battle_ui/controls/auxiliary/Throttle.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(Throttle);

void Throttle::Describe(Fields& field)
{
    field.Method(BIND(OnLowerThrottle));
    field.Method(BIND(OnHigherThrottle));
    field.Method(BIND(OnThrottleBtnRelease));
}
