/*
 * Counts load failures that follow each other closely and raises isBlocked when they reach the
 * limit; a timer or a successful load lowers it again.
 */
#include "game/services/ads/AdsVideoLoadDelayManager.h"

void AdsVideoLoadDelayManager::RegisterLoadFailure()
{
    if (isBlocked.Get())
        return;

    resetTimer.Dispose();
    // With a limit of 3, failures one and two each restart the reset timer, and a third before it
    // fires starts the block.
    if (static_cast<float>(++attempts) >= maxFailureAttempts)
        BlockLoading();
    else
        resetTimer = Streams::After(secondsBetweenFailures).Subscribe({this, [this] { attempts = 0; }});
}

void AdsVideoLoadDelayManager::BlockLoading()
{
    isBlocked.Set(true);
    attempts = 0;
    unblockTimer.Dispose();
    unblockTimer = Streams::After(blockSeconds).Subscribe({this, [this] { isBlocked.Set(false); }});
}

void AdsVideoLoadDelayManager::UnblockLoading()
{
    attempts = 0;
    isBlocked.Set(false);
    resetTimer.Dispose();
    unblockTimer.Dispose();
}
