#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ShadowResolution { Low, Medium, High, VeryHigh };

/// What a quality preset decides.
struct GraphicsSettings {
    bool sunShadows = true; ///< Without them, figures stand on a contact shadow.
    bool softShadows = false;
    float shadowDistance = 40;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    int antiAliasing = 0; ///< Samples a pixel; 0 is off.
    int pointLights = 2;  ///< At most this many light one mesh.
    bool clouds = true;
    bool surfaceDetail = true; ///< Off leaves out "_Detail" textures.
};

/// What drawing the last frame or screenshot took.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;

    void CountCall(int itsTriangles);
};

/// How well the scene is drawn.
namespace Graphics {

/// The presets are 0 to 4. Choosing one replaces all of `Current`; a number outside is clamped.
const std::vector<std::string>& PresetNames();
int Preset();
void SetPreset(int preset);

/// Whether the processor draws the pictures, as on a machine without a graphics card: the renderer that the context
/// reported says so, or, before there is a context, a system without a device to draw with.
bool IsDrawnBySoftware();

/// The settings in force, which can be changed one by one.
GraphicsSettings& Current();

/// "QUALITY_LOW" draws without point lights and surface detail.
void SetKeyword(std::string_view keyword, bool enabled);
bool HasKeyword(std::string_view keyword);

DrawStatistics& Statistics();
std::int64_t DrawCallsSinceStart();

} // namespace Graphics

} // namespace engine
