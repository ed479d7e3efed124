/*
 * Draws the sky as one triangle over the whole screen, working out a view ray for each pixel and
 * colouring it by its height and its angle to the sun. It belongs after the opaque meshes, whose
 * depths keep it off their pixels, and before the transparent ones, which blend with it. Colours
 * and cloud settings are read from the sky material at each draw.
 */
#include "engine/render/gl/SkyPass.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/NoiseTexture.h"
#include "engine/render/View.h"
#include "engine/render/gl/GpuStore.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/QuadPass.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr const char* SWITCHES[] = {"CLOUDS"};

// Height sets the gradient: at ray.y 0.5 the horizon colour has a share of 0.5 cubed, 0.125. The
// ground starts at -0.05 and is complete near -0.38. The halo adds the 16th and 64th powers of the
// cosine to the sun. Clouds show where noise plus cover exceeds 1, so a cover of 0.4 needs noise
// above 0.6.
const ProgramSource SKY{SWITCHES, WHOLE_SCREEN_VERTEX, R"(
uniform vec3 forward, right, up, toSun, sunLight;
uniform vec4 zenithColor, horizonColor, groundColor, cloudColor;
uniform vec2 turn; // cosine, sine
uniform float cloudCover;
uniform sampler2D clouds;
in vec2 place;
out vec4 result;
void main() {
    vec3 ray = normalize(forward + right * place.x + up * place.y);
    float low = 1.0 - max(ray.y, 0.0);
    vec3 color = mix(zenithColor.rgb, horizonColor.rgb, low * low * low);
    color = mix(color, groundColor.rgb, clamp(-ray.y * 3.0 - 0.15, 0.0, 1.0));

    float nearSun = max(dot(ray, toSun), 0.0);
    float halo = nearSun * nearSun;
    halo *= halo; halo *= halo; halo *= halo;
    float disc = clamp((nearSun - 0.9996) * 4000.0, 0.0, 1.0);
    color += sunLight * (halo * 0.3 + halo * halo * halo * halo * 0.3 + disc * 2.0) * clamp(ray.y * 8.0, 0.0, 1.0);

#ifdef CLOUDS
    vec2 overhead = mat2(turn.x, turn.y, -turn.y, turn.x) * ray.xz / (max(ray.y, 0.0) + 0.22);
    float density = texture(clouds, overhead * 0.17).r + cloudCover - 1.0;
    float cover = smoothstep(0.0, 0.22, density) * clamp(ray.y * 7.0 - 0.1, 0.0, 1.0) * cloudColor.a;
    color = mix(color, cloudColor.rgb * (1.03 - 0.45 * max(density, 0.0)), cover);
#endif
    result = vec4(color, 1.0);
})"};

} // namespace

SkyPass::SkyPass(GpuStore& store, Programs& programs)
    : store(store), programs(programs), clouds(MakeNoiseTexture({.size = 256, .cells = 5, .octaves = 5, .seed = 11}))
{
    clouds.mipmaps = false;
}

void SkyPass::Draw(const View& view)
{
    // The view must have a sky; PaintScene checks this before it calls.
    const Material& sky = *view.lighting.sky;
    const float cloudCover = Graphics::Current().clouds ? sky.GetFloat("_CloudCover") : 0;
    // True becomes bit 0, CLOUDS. Without cover no cloud could show, so the cheaper variant does.
    Program& program = programs.Use(SKY, cloudCover > 0);

    const Matrix4 toWorld = glm::inverse(view.view);
    // The columns of the inverse are the camera's axes in the world. Divided by the projection
    // they reach the edge of the screen at `place` 1.
    program.Set("right", Vector3(toWorld[0]) / view.projection[0][0]);
    program.Set("up", Vector3(toWorld[1]) / view.projection[1][1]);
    program.Set("forward", Vector3(toWorld[2]));
    program.Set("toSun", view.lighting.toSun);
    program.Set("sunLight", view.lighting.sunLight);
    program.Set("zenithColor", sky.GetColor("_ZenithColor"));
    program.Set("horizonColor", sky.GetColor("_HorizonColor"));
    program.Set("groundColor", sky.GetColor("_GroundColor", sky.GetColor("_HorizonColor")));
    program.Set("cloudColor", sky.GetColor("_CloudColor"));
    program.Set("cloudCover", cloudCover);
    const float turn = glm::radians(sky.GetFloat("_Rotation"));
    program.Set("turn", Vector2(std::cos(turn), std::sin(turn)));
    store.Bind(&clouds, 0);

    UseBlending(Blending::Opaque);
    // This must follow UseBlending, which switches depth writes on. The sky's pixels keep the
    // cleared depth, by which the sun shafts know open sky.
    glDepthMask(false);
    glEnable(GL_DEPTH_TEST);
    DrawWholeScreen();
}

} // namespace engine
