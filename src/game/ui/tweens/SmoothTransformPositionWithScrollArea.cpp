/*
 * Starts a slide whenever the scroll area's content changes length. The longer the content, the
 * further away the slide begins, and its duration grows to keep the speed constant.
 */
#include "game/ui/tweens/SmoothTransformPositionWithScrollArea.h"

#include "engine/content/Fields.h"
#include "engine/widgets/ScrollArea.h"

REGISTER_COMPONENT(SmoothTransformPositionWithScrollArea);

void SmoothTransformPositionWithScrollArea::Describe(Fields& field)
{
    SmoothTransformPosition::Describe(field);
    field.Required("scrollArea", scrollArea);
    field("startPositionDirection", startPositionDirection);
    field("moveSpeed", moveSpeed);
}

void SmoothTransformPositionWithScrollArea::OnWake()
{
    SmoothTransformPosition::OnWake();
    scrollArea->contentLengthChanged += BIND(StartMoving);
}

Vector3 SmoothTransformPositionWithScrollArea::GetStartPosition()
{
    const Vector3 start =
        SmoothTransformPosition::GetStartPosition() + Normalized(startPositionDirection) * scrollArea->ContentLength();
    // StartMoving reads this right after the call. A distance of 250 at speed 100 takes 2.5
    // seconds.
    tweenDuration = Distance(start, endPosition) / moveSpeed;
    return start;
}
