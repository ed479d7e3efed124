/*
 * Runs the post effects of a view as one triangle over the whole screen, with a single shader
 * whose variants hold just the effects in use. Occlusion and colour curves change the colours
 * beneath, so they need a finished scene to read and another target to write. Shafts alone can be
 * blended onto the picture in place, which spares that second target. Both ways share the code
 * that sets the uniforms, and both need the depths of the scene on texture unit 1.
 */
#include "engine/render/gl/PostPass.h"

#include "engine/render/PostEffects.h"
#include "engine/render/View.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/Target.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// The values are the bits of the SWITCHES below in the same order: OCCLUSION | SHAFTS is 5 and
// defines entries 0 and 2. Both lists must change together.
enum Variant : unsigned { OCCLUSION = 1, CURVES = 2, SHAFTS = 4, OVER_PICTURE = 8 };
constexpr const char* SWITCHES[] = {"OCCLUSION", "CURVES", "SHAFTS", "OVER_PICTURE"};

// Shafts walk eight steps from the pixel to the sun and count those whose depth is still the
// cleared 1.0, which is open sky. With four open and the sun half a screen away, the light is
// weighted by 4 / 8 * 0.5 * 0.5 = 0.125. The contrast curve leaves 0, 0.5 and 1 where they are and
// moves 0.25 down to about 0.156.
const ProgramSource POST{SWITCHES, WHOLE_SCREEN_VERTEX, R"(
uniform sampler2D picture;
uniform highp sampler2D depths;
uniform vec2 depthTerms, occlusionReach, sunPlace;
uniform vec3 shaftLight;
uniform vec4 tint;
uniform float occlusionRadius, occlusionStrength, contrast, saturation;
in vec2 place;
out vec4 result;

// 1 / distance, which unlike the distance is linear across a flat face.
float Nearness(vec2 uv) { return (texture(depths, uv).r * 2.0 - 1.0 - depthTerms.x) / depthTerms.y; }

void main() {
    vec2 uv = place * 0.5 + 0.5;
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)));
#ifndef OVER_PICTURE
    vec4 color = texture(picture, uv);
#endif

#ifdef OCCLUSION
    // A point lies in a crease when it is farther away than the middle between two opposite neighbours.
    vec2 around = vec2(cos(dither * 6.2832), sin(dither * 6.2832));
    float nearness = Nearness(uv), crease = 0.0;
    for (int i = 0; i < 4; ++i) {
        around = mat2(0.7071, 0.7071, -0.7071, 0.7071) * around;
        vec2 offset = around * (float(i) + fract(dither * 7.0) + 0.5) / 4.5 * min(occlusionReach * nearness, 0.04);
        float sunk = (1.0 / nearness - 2.0 / (Nearness(uv + offset) + Nearness(uv - offset))) / occlusionRadius;
        vec2 room = min(uv, 1.0 - uv) - abs(offset);
        crease += clamp(sunk * 2.0 - 0.05, 0.0, 1.0) * clamp(2.0 - sunk * 2.0, 0.0, 1.0) * step(0.0, min(room.x, room.y));
    }
    // Far away, the steps of the depth buffer would pass for creases.
    color.rgb *= 1.0 - occlusionStrength * crease * 0.25 * smoothstep(1.0 / 60.0, 1.0 / 20.0, nearness);
#endif

#ifdef SHAFTS
    vec2 toSun = sunPlace - uv;
    float open = 0.0;
    for (int i = 0; i < 8; ++i)
        open += step(1.0, texture(depths, uv + toSun * (float(i) + dither) / 8.0).r);
    float fade = max(1.0 - length(toSun), 0.0);
    vec3 shaft = shaftLight * open / 8.0 * fade * fade;
#ifdef OVER_PICTURE
    // Blended as picture + (1 - picture) * shaft, the same sum as below.
    result = vec4(shaft, 0.0);
#else
    color.rgb += (1.0 - color.rgb) * shaft;
#endif
#endif

#ifdef CURVES
    vec3 graded = clamp(color.rgb * tint.rgb, 0.0, 1.0);
    graded = mix(graded, graded * graded * (3.0 - 2.0 * graded), contrast);
    color.rgb = mix(vec3(dot(graded, vec3(0.3, 0.59, 0.11))), graded, saturation);
#endif
#ifndef OVER_PICTURE
    result = color;
#endif
})"};

/// Where the sun stands on the screen, from 0 to 1 across it.
Vector2 SunPlace(const View& view)
{
    // With a fourth component of 0 the sun is a direction, so moving the camera does not shift it
    // on the screen.
    const Vector4 sun = view.viewProjection * Vector4(view.lighting.toSun, 0);
    return Vector2(sun) / sun.w * 0.5f + 0.5f;
}

/// The shafts fade out within a screen's width of the sun, so the pixels beyond are left alone.
void KeepToTheShafts(const View& view, glm::ivec2 size)
{
    const Vector2 place = SunPlace(view);
    // With the sun at 1.5 across a picture 1000 wide, the columns from 500 to 1000 are kept.
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor((place - 1.0f) * Vector2(size))), glm::ivec2(0));
    const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil((place + 1.0f) * Vector2(size))), size);
    glEnable(GL_SCISSOR_TEST);
    // A sun at 2.5 would give low 1500 and high 1000; OpenGL refuses a negative width, so it
    // becomes 0 and nothing is drawn.
    glScissor(low.x, low.y, std::max(0, high.x - low.x), std::max(0, high.y - low.y));
}

void SetEffects(Program& program, const View& view)
{
    // This matches BindDepth(1) in both callers. The picture's sampler is not set, as uniforms
    // start at 0 and that is its unit.
    program.Set("depths", 1);
    if (const AmbientOcclusion* occlusion = view.ambientOcclusion) {
        // The view looks along +z, so the depth after the division by w is [2][2] + [3][2] /
        // distance. The shader solves this for 1 / distance.
        program.Set("depthTerms", Vector2(view.projection[2][2], view.projection[3][2]));
        // Times 1 / distance this is the radius as a share of the screen: radius 0.4 and a
        // projection term of 1.5 give 0.3, or 0.03 at distance 10.
        program.Set("occlusionReach", Vector2(view.projection[0][0], view.projection[1][1]) * 0.5f * occlusion->radius);
        program.Set("occlusionRadius", occlusion->radius);
        program.Set("occlusionStrength", occlusion->strength);
    }
    if (const ColorCurves* curves = view.colorCurves) {
        program.Set("tint", curves->tint);
        program.Set("contrast", curves->contrast);
        program.Set("saturation", curves->saturation);
    }
    if (view.sunShafts) {
        program.Set("sunPlace", SunPlace(view));
        program.Set("shaftLight", view.lighting.sunLight * view.sunShafts->strength);
    }
}

} // namespace

bool PostEffectsOnlyAddLight(const View& view)
{
    return view.sunShafts && !view.ambientOcclusion && !view.colorCurves;
}

// The caller must have made the destination current, and it must not be `scene`, which is read
// here.
void DrawPostEffects(Programs& programs, const View& view, const Target& scene)
{
    Program& program = programs.Use(POST, (view.ambientOcclusion ? OCCLUSION : 0) | (view.colorCurves ? CURVES : 0) |
                                              (view.sunShafts ? SHAFTS : 0));
    scene.BindColor(0);
    scene.BindDepth(1);
    SetEffects(program, view);
    UseBlending(Blending::Opaque);
    // With the test off OpenGL writes no depths either, although opaque blending has just switched
    // the mask on.
    glDisable(GL_DEPTH_TEST);
    DrawWholeScreen();
}

void AddPostEffects(Programs& programs, const View& view, Target& picture)
{
    // The depths are about to be sampled, which is undefined while they are attached to the target
    // being drawn into.
    picture.UseColorsOnly();
    Program& program = programs.Use(POST, SHAFTS | OVER_PICTURE);
    picture.BindDepth(1);
    SetEffects(program, view);
    glDepthMask(false);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Gives picture + (1 - picture) * shaft: 0.6 with a shaft of 0.5 becomes 0.8, and 1 is not
    // exceeded. The alpha of the picture stays.
    glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
    KeepToTheShafts(view, picture.Size());
    DrawWholeScreen();
    // Left on, the scissor would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    picture.Use(picture.Size());
}

} // namespace engine
