/*
 * Counts down a burst and then a pause, one step for each call, and draws new lengths when the
 * pause runs out.
 */
#include "game/bots/brain/BurstRule.h"

#include "engine/base/Random.h"
#include "game/bots/settings/BotSettings.h"

bool BurstRule::AllowsShot(const BotSettings& settings)
{
    if (settings.BurstSize() < 1 || settings.BurstPauseSize() < 1)
        return true;

    // A limit of 0 still counts as burst. With a burst of 3, a pause of 2 and no deviation, the
    // calls after a draw give four shots (3, 2, 1, 0), then two refusals, and the second one
    // redraws.
    const bool isInBurst = burstCounterLimit >= 0;
    --(isInBurst ? burstCounterLimit : burstPauseCounterLimit);
    if (burstPauseCounterLimit <= 0)
        DrawLimits(settings);
    return isInBurst;
}

void BurstRule::DrawLimits(const BotSettings& settings)
{
    const auto around = [](int size, int deviation) { return size + Random::Range(-deviation, deviation); };
    burstCounterLimit = around(settings.BurstSize(), settings.BurstSizeDeviation());
    burstPauseCounterLimit = around(settings.BurstPauseSize(), settings.BurstPauseSizeDeviation());
}
