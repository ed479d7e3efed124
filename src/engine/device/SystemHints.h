#pragma once

#include "engine/base/Enum.h"

namespace engine {

NAMED_ENUM(LoadingPriority, Low, BelowNormal, Normal, High);

/// What the game asks of a phone's system. None of it means anything on this one, so it is only kept.
struct SystemHints {
    LoadingPriority loadingPriority = LoadingPriority::Normal;
    int uploadBufferMegabytes = 16;
    int uploadMillisecondsPerFrame = 2;
    bool sustainedPerformance = false;
    bool rotateToLandscapeLeft = true;
    bool rotateToLandscapeRight = true;
    bool neverSleep = false;
    int garbageCollections = 0;
    int shaderWarmUps = 0;

    static SystemHints& Current();

    void CollectGarbage() { ++garbageCollections; }
    void WarmUpShaders() { ++shaderWarmUps; }
};

} // namespace engine
