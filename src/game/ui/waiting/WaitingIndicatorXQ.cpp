/*
 * Replaces the steady turn of the base with a jump each time the pause has run out.
 */
#include "game/ui/waiting/WaitingIndicatorXQ.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(WaitingIndicatorXQ);

void WaitingIndicatorXQ::Describe(Fields& field)
{
    WaitingIndicatorBase::Describe(field);
    field("rotateSmoothlyPause", rotateSmoothlyPause);
    field("rotateSmoothlyAngle", rotateSmoothlyAngle);
}

void WaitingIndicatorXQ::Turn()
{
    rotateSmoothlyPauseCounter += Time::Delta();
    // With a pause of 0.1 s and an angle of -18, a full circle takes 20 jumps.
    if (rotateSmoothlyPauseCounter >= rotateSmoothlyPause) {
        rotateSmoothlyPauseCounter = 0;
        TurnBy(rotateSmoothlyAngle);
    }
}
