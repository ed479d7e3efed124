/*
 * Binds the content fields of one animation step to its members; Target is the only required one.
 */
#include "game/ui/animation/AnimUIComponent.h"

#include "engine/content/Fields.h"

void AnimUIComponent::Describe(Fields& field)
{
    field.Required("Target", target);
    field("Mode", mode);
    field("Reverse", reverse);
    field("DelayBefore", delayBefore);
    field("DelayAfter", delayAfter);
    field("Speed", speed);
    field("Duration", duration);
}
