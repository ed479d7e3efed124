#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

NAMED_ENUM(DeviceKind, Desktop, Handheld);
NAMED_ENUM(DevicePlatform, Linux, Android, IPhone);
NAMED_ENUM(Reachability, None, MobileData, LocalNetwork);

/// What the graphics driver says of itself.
struct GraphicsFacts {
    std::string api = "OpenGLES3";
    std::string name = "Unknown";
    int memoryMegabytes = 1024;
    int shaderLevel = 35;
};

/// Facts of the machine and the installed program. The setting named beside each one overrides it, at any time.
namespace Device {

/// "device" is "phone" or "desktop", the default. The next three follow from it.
DeviceKind Kind();
bool IsHandheld();
bool SupportsTouch();      ///< device.touch
DevicePlatform Platform(); ///< device.platform
/// Gravity as the device feels it, in g. Zero on a desktop.
Vector3 Tilt();                     ///< device.tilt, as "x,y,z"
Reachability NetworkReachability(); ///< device.reachability

std::string Model();         ///< device.model
std::string Name();          ///< device.name
int MemoryMegabytes();       ///< device.memory
std::string ProcessorName(); ///< device.processor
int ProcessorCount();        ///< device.processor_count
int ProcessorMegahertz();    ///< device.processor_frequency
/// device.graphics_api, device.graphics_name, device.graphics_memory and device.shader_level
GraphicsFacts Graphics();
/// For the renderer, once it has a context.
void ReportGraphics(GraphicsFacts facts);
int ApiLevel(); ///< device.api_level
/// Carries "API-" and the level.
std::string OperatingSystem(); ///< device.os
/// 32 hexadecimal digits, drawn once for each data folder.
std::string UniqueId(); ///< device.id

/// Such as "ru-RU". The setting "language" ("en", "ru") chooses one too; without either it is the user's own.
std::string Locale();                  ///< device.locale
std::string CountryCode();             ///< "RU"
std::string ThreeLetterLanguageCode(); ///< "rus"; device.language_code
std::string LanguageName();            ///< "Russian"; device.language_name

std::string ProductName(); ///< app.name
std::string PackageId();   ///< app.package
std::string Version();     ///< app.version
std::string EngineName();
std::string EngineVersion();
bool IsPackageInstalled(std::string_view packageId); ///< device.packages, with commas between them
bool IsDevelopmentBuild();                           ///< development
bool IsHeadless();                                   ///< headless

/// Reads every fact that is parsed, so that a malformed setting throws its ConfigError now and not in mid-game.
void CheckSettings();

} // namespace Device

} // namespace engine
