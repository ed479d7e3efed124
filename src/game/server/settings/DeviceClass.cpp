#include "game/server/settings/DeviceClass.h"

#include "engine/device/Device.h"

DeviceClass DeviceClass::OfThisDevice()
{
    return {engine::Device::MemoryMegabytes(), engine::Device::ProcessorMegahertz()};
}

int DeviceClass::OptimalLevel() const
{
    if (megabytes <= 2048 || megahertz <= 1400)
        return 0;
    if (megabytes <= 3072 || megahertz <= 1600)
        return 1;
    if (megabytes <= 4096 || megahertz <= 1800)
        return 2;
    return FitsTopLevel() ? 4 : 3;
}

int DeviceClass::HighestAllowedLevel() const
{
    constexpr int BY_OPTIMAL_LEVEL[] = {1, 1, 3, 4, 4};
    return BY_OPTIMAL_LEVEL[OptimalLevel()];
}
