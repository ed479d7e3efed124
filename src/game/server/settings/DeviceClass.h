#pragma once

/// Which graphics levels a device is good for.
struct DeviceClass {
    static DeviceClass OfThisDevice();

    int OptimalLevel() const;
    int HighestAllowedLevel() const;
    bool FitsTopLevel() const { return megabytes > 6144 && megahertz > 2000; }

    int megabytes = 0;
    int megahertz = 0;
    /// Without a graphics card the processor draws, and only the lowest level keeps 30 frames a second.
    bool isDrawnBySoftware = false;
};
