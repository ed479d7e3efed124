#pragma once

#include "engine/base/Enum.h"

namespace engine {

NAMED_ENUM(LoadingPriority, Low, BelowNormal, Normal, High);

/// What the game asks of a phone's system. Most of it means nothing on this one, so it is only kept.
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

    /// Keeps the process to two heaps, the main thread's and one that every other thread shares. By default each
    /// thread that allocates gets a heap of its own, and a pool of request threads, each keeping a few hundred
    /// kilobytes of its own, held megabytes for the rest of the run. Call it before any thread starts.
    static void ShareThreadHeaps();
    /// Gives every block of 128 kB or more pages of its own, handed back as soon as it is freed. By default the
    /// allocator raises that bound to the largest such block freed so far, and baking a map frees blocks of megabytes:
    /// after it, large blocks came from the heap and left holes there that the battle never filled, 2 MB by its end.
    static void KeepLargeBlocksApart();

    /// Here there is no collector, but the heap can hand back what the last scene left free: without that, the
    /// memory of a long session creeps up battle by battle.
    void CollectGarbage();
    void WarmUpShaders() { ++shaderWarmUps; }
};

} // namespace engine
