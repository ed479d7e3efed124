/*
 * Jumps the scroll area to 1, then lowers its value each update until it reaches 0.
 */
#include "game/ui/scrolling/ScrollAreaRewind.h"

#include "engine/content/Fields.h"
#include "engine/widgets/ScrollArea.h"

REGISTER_COMPONENT(ScrollAreaRewind);

void ScrollAreaRewind::Describe(Fields& field)
{
    field.Required("area", area);
    field("speed", speed);
    field("delay", delay);
    field("ActivateOnEnable", activateOnEnable);
}

void ScrollAreaRewind::OnEnable()
{
    // `hasRun` keeps the first enabling from scheduling a second run beside the one from
    // `OnStart`.
    if (hasRun && activateOnEnable)
        CallAfter(delay, BIND(Activate));
}

void ScrollAreaRewind::Activate()
{
    area->SetValue(1);
    activateUpdate = true;
    hasRun = true;
}

void ScrollAreaRewind::OnUpdate()
{
    if (!activateUpdate)
        return;
    const float value = area->Value() - Time::Delta() * speed;
    area->SetValue(value);
    // At a speed of 2 the run takes half a second.
    activateUpdate = value > 0;
}
