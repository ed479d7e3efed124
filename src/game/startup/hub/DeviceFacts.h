#pragma once

#include "engine/base/Culture.h"

#include <string>
#include <string_view>

/// What the game knows of the device and of its own installation. Read as members of the hub:
/// `GameData::GetSDKLevel()`.
class DeviceFacts {
public:
    /// For the numbers that the player reads: `Format(GameData::cultureInfo, "{0:N0}", gold)`.
    static engine::Culture cultureInfo;

    /// The version as the build states it: integers with dots.
    static std::string PlayerBundleVersion();

    /// The package's name and version as the system reports them.
    static std::string GetBundleId();
    static std::string GetBundleVersion();
    static bool IsPackageIntalled(std::string_view packageId);

    /// The Android level; 0, with an error, if the system's description has none.
    static int GetSDKLevel();

    /// Such as "ru-RU", or "Error".
    static std::string GetLocale();
    static bool IsVeryWeakDevice();
    static bool isAndroidGingerBread();

    /// Only the first call of a run counts.
    static void SetGuiAtlasAccordingRamAndRes();
    static void SetLowQualityForWeakDeviceOnFirstRun();
    static void MarkUserChangedQuality();

protected:
    static void LoadCulture();

private:
    static inline bool atlasChosen = false;
    static std::string bundleId;
    static std::string bundleVersion;
};
