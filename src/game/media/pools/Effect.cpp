/*
 * Plays an effect on taking and returns it when playback ends, or at once if nobody waits.
 */
#include "game/media/pools/Effect.h"

void Effect::OnTakenFromPool(bool waitForEnd)
{
    Play();
    awaitsEnd = waitForEnd && IsPlaying();
    if (!awaitsEnd)
        ReturnObject();
}

void Effect::OnUpdate()
{
    if (!awaitsEnd || IsPlaying())
        return;

    awaitsEnd = false;
    ReturnObject();
}
