/*
 * Answers questions about the device and the installed package, and makes the first choices of
 * atlas, quality and culture from them. Facts that come from the Android system are first probed
 * through SystemAnswers, and a failed probe leads to a substitute value instead of an exception.
 * The package's name and version are kept in static strings after the first answer.
 */
#include "game/startup/hub/DeviceFacts.h"

#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "engine/device/HostSystem.h"
#include "engine/device/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/widgets/SpriteSheet.h"
#include "game/core/logging/Log.h"
#include "game/startup/GameData.h"

#include <regex>

namespace {

constexpr int FINE_ATLAS_MIN_WIDTH = 600;
constexpr int FINE_ATLAS_MIN_MEGABYTES = 700;
constexpr int WEAK_DEVICE_MAX_MEGABYTES = 3072;
constexpr int WEAK_DEVICE_MAX_MEGAHERTZ = 1500;
constexpr int LOWEST_QUALITY = 0;
constexpr std::string_view GRAPHICS_LEVEL_KEY = "GraphicsLevel";
// Only its length is used, to cut the number out of the match. The pattern in GetSDKLevel spells
// the same text again, so the two must change together.
constexpr std::string_view API_LEVEL_MARK = "API-";

/// The package that a product, in any of its editions, is published as.
std::string AndroidBundleId(Game game)
{
    return "com.corvanestudio." + Text::Lower(EnumName(GameData::ClearGameFlags(game)));
}

// A probe: the call's result is dropped, and only a CallError counts as no. Other exceptions pass
// through to the caller.
bool SystemAnswers(std::string_view call)
{
    try {
        HostSystem::Call(call);
        return true;
    } catch (const HostSystem::CallError&) {
        return false;
    }
}

} // namespace

Culture DeviceFacts::cultureInfo;
std::string DeviceFacts::bundleId;
std::string DeviceFacts::bundleVersion;

std::string DeviceFacts::PlayerBundleVersion()
{
    return Device::Version();
}

std::string DeviceFacts::GetBundleId()
{
    // An empty string means "not asked yet".
    if (bundleId.empty())
        bundleId = SystemAnswers("getPackageName") ? Device::PackageId() : AndroidBundleId(GameData::CurrentGame());
    return bundleId;
}

std::string DeviceFacts::GetBundleVersion()
{
    if (bundleVersion.empty())
        bundleVersion = SystemAnswers("getPackageInfo") ? Device::Version() : PlayerBundleVersion();
    return bundleVersion;
}

bool DeviceFacts::IsPackageIntalled(std::string_view packageId)
{
    return SystemAnswers("getLaunchIntentForPackage") && Device::IsPackageInstalled(packageId);
}

int DeviceFacts::GetSDKLevel()
{
    // The match holds iterators into this string, so it must be a named local that outlives
    // `match`.
    const std::string system = Device::OperatingSystem();
    std::smatch match;
    // For "Android OS 13 / API-33" the match is "API-33"; without its first four characters it
    // parses to 33.
    if (std::regex_search(system, match, std::regex("API-.."))) {
        if (const auto level = Text::ParseInt(match.str().substr(API_LEVEL_MARK.size())))
            return *level;
    }
    Log::Error("Не смогли определить Android API Level. apiLevelString = " + match.str(), true);
    return 0;
}

std::string DeviceFacts::GetLocale()
{
    return SystemAnswers("getDefaultLocale") ? Device::Locale() : "Error";
}

bool DeviceFacts::IsVeryWeakDevice()
{
    // Either limit is enough, and both are inclusive: 4096 MB at 1400 MHz is weak, and so is 3072
    // MB at any speed.
    return Device::MemoryMegabytes() <= WEAK_DEVICE_MAX_MEGABYTES ||
           Device::ProcessorMegahertz() <= WEAK_DEVICE_MAX_MEGAHERTZ;
}

bool DeviceFacts::isAndroidGingerBread()
{
    return std::regex_search(Device::OperatingSystem(), std::regex(R"(Android.*?2\.3\.\d)"));
}

void DeviceFacts::SetGuiAtlasAccordingRamAndRes()
{
    // Sets the flag and tests its former value in one step.
    if (std::exchange(atlasChosen, true))
        return;

    // Both conditions must hold: a screen 1280 wide with 512 MB still gets "1x".
    const bool fine = Screen::Width() >= FINE_ATLAS_MIN_WIDTH && Device::MemoryMegabytes() >= FINE_ATLAS_MIN_MEGABYTES;
    SpriteSheet::SetVariant(fine ? "2x" : "1x");
    Logger::Info("[GameData] Interface atlas: " + SpriteSheet::Variant());
}

void DeviceFacts::SetLowQualityForWeakDeviceOnFirstRun()
{
    // A stored level means that a choice was already made, and it is left alone.
    if (Preferences::Has(GRAPHICS_LEVEL_KEY) || !IsVeryWeakDevice())
        return;

    Logger::Info("[GameData] Weak device detected. Setting quality to Low.");
    Graphics::SetPreset(LOWEST_QUALITY);
    // Storing the level is what makes later calls return early.
    Preferences::SetInt(GRAPHICS_LEVEL_KEY, LOWEST_QUALITY);
    Preferences::Save();
}

void DeviceFacts::MarkUserChangedQuality()
{
    Preferences::SetInt("UserChangedQuality", 1);
    Preferences::Save();
}

void DeviceFacts::LoadCulture()
{
    Logger::Info(fmt::format("[AndroidAPI] Android api level = {}", GetSDKLevel()));

    const std::string locale = GetLocale();
    const std::optional<Culture> culture = Culture::Find(locale);
    // The culture is set in either case, so number formatting does not depend on the locale being
    // known.
    cultureInfo = culture ? *culture : Culture::Named("en-US");
    if (culture)
        Logger::Info("Loaded locale " + locale);
}
