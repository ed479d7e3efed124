#include "game/server/settings/DeviceClass.h"

#include "engine/device/Device.h"
#include "engine/render/Graphics.h"

#include <algorithm>

namespace {

/// What the software driver draws a battle at 1280x720 with, at 30 frames a second or more on eight cores.
constexpr int SOFTWARE_DRIVER_LEVEL = 0;

int LevelOfMemoryAndProcessor(int megabytes, int megahertz, bool fitsTopLevel)
{
    if (megabytes <= 2048 || megahertz <= 1400)
        return 0;
    if (megabytes <= 3072 || megahertz <= 1600)
        return 1;
    if (megabytes <= 4096 || megahertz <= 1800)
        return 2;
    return fitsTopLevel ? 4 : 3;
}

} // namespace

DeviceClass DeviceClass::OfThisDevice()
{
    return {engine::Device::MemoryMegabytes(), engine::Device::ProcessorMegahertz(),
            engine::Graphics::IsDrawnBySoftware()};
}

int DeviceClass::OptimalLevel() const
{
    const int level = LevelOfMemoryAndProcessor(megabytes, megahertz, FitsTopLevel());
    return isDrawnBySoftware ? std::min(level, SOFTWARE_DRIVER_LEVEL) : level;
}

int DeviceClass::HighestAllowedLevel() const
{
    // The driver does not limit what the player may choose.
    constexpr int BY_OPTIMAL_LEVEL[] = {1, 1, 3, 4, 4};
    return BY_OPTIMAL_LEVEL[LevelOfMemoryAndProcessor(megabytes, megahertz, FitsTopLevel())];
}
