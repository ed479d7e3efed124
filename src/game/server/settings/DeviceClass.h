#pragma once

/// Which graphics levels a device is good for.
struct DeviceClass {
    static DeviceClass OfThisDevice();

    int OptimalLevel() const;
    int HighestAllowedLevel() const;
    bool FitsTopLevel() const { return megabytes > 6144 && megahertz > 2000; }

    int megabytes = 0;
    int megahertz = 0;
};
