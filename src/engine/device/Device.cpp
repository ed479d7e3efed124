#include "engine/device/Device.h"

#include "engine/base/Culture.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/device/Config.h"
#include "engine/device/Folders.h"

#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace engine::Device {

namespace {

constexpr int DEFAULT_API_LEVEL = 33;
/// For a machine that doesn't tell: 0 would make it count as a weak one.
constexpr int ASSUMED_MEGAHERTZ = 2000;
constexpr std::size_t ID_BYTES = 16;

GraphicsFacts reportedGraphics;

template <NamedEnum E>
E EnumSetting(std::string_view key, E fallback)
{
    const auto text = Config::Find(key);
    if (!text)
        return fallback;
    if (const auto value = EnumTableOf<E>().Find(*text, true))
        return static_cast<E>(*value);
    throw ConfigError(
        fmt::format("The setting {} must be one of {}, not '{}'", key, fmt::join(EnumValues<E>(), ", "), *text));
}

std::string SystemFile(const char* path)
{
    return Text::Trim(Files::TryRead(path).value_or(""));
}

std::string ProcessorField(std::string_view name)
{
    for (const std::string& line : Text::Split(SystemFile("/proc/cpuinfo"), '\n'))
        if (line.starts_with(name))
            return Text::Trim(line.substr(line.find(':') + 1));
    return "";
}

int MeasureMegahertz()
{
    // The highest speed comes first: the present one is low on an idle machine.
    const int kilohertz =
        Text::ParseInt(SystemFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")).value_or(0);
    const int megahertz =
        kilohertz > 0 ? kilohertz / 1000 : RoundToInt(Text::ParseDouble(ProcessorField("cpu MHz")).value_or(0));
    return megahertz > 0 ? megahertz : ASSUMED_MEGAHERTZ;
}

utsname Kernel()
{
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

/// The language of the user's session, such as "ru_RU"; English if it names none.
std::string SessionLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string name = Text::SplitAtAny(value, ".@").front();
        return !name.empty() && Culture::Find(name) ? name : "en";
    }
    return "en";
}

icu::Locale ParsedLocale()
{
    return icu::Locale(Locale().c_str());
}

} // namespace

DeviceKind Kind()
{
    const std::string kind = Config::GetText("device", "desktop");
    if (kind != "phone" && kind != "desktop")
        throw ConfigError(fmt::format("The setting device must be phone or desktop, not '{}'", kind));
    return kind == "phone" ? DeviceKind::Handheld : DeviceKind::Desktop;
}

bool IsHandheld()
{
    return Kind() == DeviceKind::Handheld;
}

bool SupportsTouch()
{
    return Config::GetBool("device.touch", IsHandheld());
}

DevicePlatform Platform()
{
    return EnumSetting("device.platform", IsHandheld() ? DevicePlatform::Android : DevicePlatform::Linux);
}

Vector3 Tilt()
{
    const auto axes = Config::GetList("device.tilt");
    if (axes.empty())
        return IsHandheld() ? Axis::DOWN : Vector3();
    Vector3 tilt;
    for (int axis = 0; axis < 3; ++axis) {
        const auto number = axes.size() == 3 ? Text::ParseFloat(axes[axis]) : std::nullopt;
        if (!number)
            throw ConfigError("The setting device.tilt must be three numbers, such as 0,-1,0");
        tilt[axis] = *number;
    }
    return tilt;
}

Reachability NetworkReachability()
{
    return EnumSetting("device.reachability", Reachability::LocalNetwork);
}

std::string Model()
{
    static const std::string model = SystemFile("/sys/devices/virtual/dmi/id/product_name");
    return Config::GetText("device.model", model.empty() ? "PC" : model);
}

std::string Name()
{
    return Config::GetText("device.name", Kernel().nodename);
}

int MemoryMegabytes()
{
    return Config::GetInt("device.memory", static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20));
}

std::string ProcessorName()
{
    static const std::string name = ProcessorField("model name");
    return Config::GetText("device.processor", name.empty() ? Kernel().machine : name);
}

int ProcessorCount()
{
    return Config::GetInt("device.processor_count", static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
}

int ProcessorMegahertz()
{
    static const int megahertz = MeasureMegahertz();
    return Config::GetInt("device.processor_frequency", megahertz);
}

GraphicsFacts Graphics()
{
    return {.api = Config::GetText("device.graphics_api", reportedGraphics.api),
            .name = Config::GetText("device.graphics_name", reportedGraphics.name),
            .memoryMegabytes = Config::GetInt("device.graphics_memory", reportedGraphics.memoryMegabytes),
            .shaderLevel = Config::GetInt("device.shader_level", reportedGraphics.shaderLevel)};
}

void ReportGraphics(GraphicsFacts facts)
{
    reportedGraphics = std::move(facts);
}

int ApiLevel()
{
    return Config::GetInt("device.api_level", DEFAULT_API_LEVEL);
}

std::string OperatingSystem()
{
    // The kernel's release is left out for a phone: the game would take it for the version of Android.
    const std::string system =
        Platform() == DevicePlatform::Android ? "Android" : fmt::format("Linux {}", Kernel().release);
    return Config::GetText("device.os", fmt::format("{} / API-{}", system, ApiLevel()));
}

std::string UniqueId()
{
    if (auto id = Config::Find("device.id"))
        return std::move(*id);
    const auto file = Folders::Data() / "device-id";
    if (const auto stored = Files::TryRead(file)) {
        if (std::string id = Text::Trim(*stored);
            id.size() == 2 * ID_BYTES && id.find_first_not_of("0123456789abcdef") == std::string::npos)
            return id;
        Files::SetAside(file, "it holds no identifier");
    }
    const std::string id = Digest::Hex(Digest::RandomBytes(ID_BYTES));
    Files::Write(file, id);
    return id;
}

std::string Locale()
{
    if (auto name = Config::Find("device.locale"))
        return std::move(*name);
    static const std::string session = SessionLocale();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(Config::GetText("language", session).c_str());
    locale.addLikelySubtags(status);
    return fmt::format("{}-{}", locale.getLanguage(), locale.getCountry());
}

std::string CountryCode()
{
    return ParsedLocale().getCountry();
}

std::string ThreeLetterLanguageCode()
{
    return Config::GetText("device.language_code", ParsedLocale().getISO3Language());
}

std::string LanguageName()
{
    icu::UnicodeString characters;
    std::string name;
    ParsedLocale().getDisplayLanguage(icu::Locale::getEnglish(), characters).toUTF8String(name);
    return Config::GetText("device.language_name", name);
}

std::string ProductName()
{
    return Config::GetText("app.name", "Lumbrook");
}

std::string PackageId()
{
    return Config::GetText("app.package", "com.corvanestudio.lumbrook");
}

std::string Version()
{
    return Config::GetText("app.version", LUMBROOK_VERSION);
}

std::string EngineName()
{
    return "LumbrookEngine";
}

std::string EngineVersion()
{
    return LUMBROOK_VERSION;
}

bool IsPackageInstalled(std::string_view packageId)
{
    const auto others = Config::GetList("device.packages");
    return packageId == PackageId() || std::ranges::find(others, packageId) != others.end();
}

bool IsDevelopmentBuild()
{
    return Config::GetBool("development");
}

bool IsHeadless()
{
    return Config::GetBool("headless");
}

void CheckSettings()
{
    SupportsTouch();
    Tilt();
    NetworkReachability();
    MemoryMegabytes();
    ProcessorCount();
    ProcessorMegahertz();
    Graphics();
    OperatingSystem();
    IsDevelopmentBuild();
    IsHeadless();
}

} // namespace engine::Device
