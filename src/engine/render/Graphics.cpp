/*
 * Keeps the drawing settings, the keywords that are switched on and the drawing counts as state of
 * the whole program. Choosing a preset copies a row of a table over the settings, which callers
 * may then alter in place through a reference. Asking for software drawing looks at the renderer's
 * reported name first, and at the machine only while there is none.
 */
#include "engine/render/Graphics.h"

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/device/Device.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace engine {
namespace {

using enum ShadowResolution;

// In the order of `PresetNames`. A field that a row leaves out takes its default from
// `GraphicsSettings`, so changing a default there also changes presets.
constexpr GraphicsSettings PRESETS[] = {
    {.sunShadows = false,
     .shadowDistance = 15,
     .shadowResolution = Low,
     .pointLights = 0,
     .clouds = false,
     .surfaceDetail = false},
    {.sunShadows = false, .shadowDistance = 25, .shadowResolution = Low, .pointLights = 1},
    {.shadowDistance = 40, .shadowResolution = Medium, .pointLights = 2},
    // Softened, 1024 texels across High's 72 m show nearly what 2048 do, for a quarter of the texels to draw.
    {.softShadows = true, .shadowDistance = 60, .shadowResolution = Medium, .pointLights = 4},
    {.softShadows = true, .shadowDistance = 90, .shadowResolution = VeryHigh, .antiAliasing = 4, .pointLights = 4},
};

int preset = 2;
GraphicsSettings current = PRESETS[2];
std::set<std::string, std::less<>> keywords;
DrawStatistics statistics;
std::int64_t drawCallsSinceStart = 0;

} // namespace

void DrawStatistics::CountCall(int itsTriangles)
{
    ++drawCalls;
    // Shared by every DrawStatistics object, so it keeps growing when one of them is reset.
    ++drawCallsSinceStart;
    triangles += itsTriangles;
}

const std::vector<std::string>& Graphics::PresetNames()
{
    static const std::vector<std::string> names{"Low", "Medium", "Normal", "High", "Ultra"};
    return names;
}

int Graphics::Preset()
{
    return preset;
}

void Graphics::SetPreset(int newPreset)
{
    // A preset of 7 becomes 4 and one of -1 becomes 0.
    preset = Clamp(newPreset, 0, CountOf(PRESETS) - 1);
    current = PRESETS[preset];
}

bool Graphics::IsDrawnBySoftware()
{
    // The names that the rasterisers on the processor give themselves.
    constexpr std::string_view SOFTWARE_RENDERERS[] = {"llvmpipe", "softpipe", "swrast", "swiftshader", "software"};
    const std::string renderer = Text::Lower(Device::Graphics().name);
    // A name that still equals the default one means that no context has reported its renderer
    // yet.
    if (renderer != Text::Lower(GraphicsFacts().name))
        return std::ranges::any_of(SOFTWARE_RENDERERS,
                                   [&](std::string_view name) { return renderer.find(name) != std::string::npos; });

    if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE"); forced && std::string_view(forced) == "1")
        return true;
    // With an error code, a missing directory gives an empty loop instead of an exception, and so
    // counts as having no device.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD"))
            return false;
    }
    return true;
}

GraphicsSettings& Graphics::Current()
{
    return current;
}

void Graphics::SetKeyword(std::string_view keyword, bool enabled)
{
    if (enabled)
        keywords.emplace(keyword);
    else
        keywords.erase(std::string(keyword));
}

bool Graphics::HasKeyword(std::string_view keyword)
{
    return keywords.contains(keyword);
}

DrawStatistics& Graphics::Statistics()
{
    return statistics;
}

std::int64_t Graphics::DrawCallsSinceStart()
{
    return drawCallsSinceStart;
}

} // namespace engine
