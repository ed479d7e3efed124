/*
 * Holds the one shader source for mesh surfaces, from plain depth to outlines and fully lit,
 * textured materials. Sun and sky light, rim and fog are worked out at the vertices and blended
 * across each face; textures, shadows and point lights are added for each pixel. Both stages are
 * compiled with the same switches, so what one hands on the other can rely on.
 */
#include "engine/render/gl/SurfaceProgram.h"

namespace engine::SurfaceProgram {
namespace {

// The place in this list is the bit of the variant: JOINTS is 1, LIT is 8, INSTANCES is 8192.
// Moving an entry changes what existing variant numbers mean.
constexpr const char* SWITCHES[] = {"JOINTS",       "DEPTH_ONLY", "OUTLINE", "LIT",      "MAIN_TEXTURE",
                                    "DETAIL",       "MASK",       "RIM",     "SHADOWS",  "SOFT_SHADOWS",
                                    "POINT_LIGHTS", "ADDITIVE",   "OPAQUE",  "INSTANCES"};

// A pose index, from the joint or the instance, must stay below 32; JOINTS wins if both are
// defined. Fog from 20 over a length of 80 is 0.5 at depth 60. An outline of 0.01 at depth 20 is
// widened to 0.0015 * 20 = 0.03, while a width of 0 stays 0. Cross products of the axes keep
// normals upright under uneven scale, and the sign corrects mirrored ones. The shadow lookup is
// moved 1.5 texels along the normal so that a face does not shade itself.
constexpr const char* VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texturePlace;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 maskChannels;
layout(location = 5) in vec2 jointAndGlow;
layout(location = 6) in vec3 outlineDirection;

#if defined(JOINTS) || defined(INSTANCES)
uniform mat4 pose[32];
#else
uniform mat4 pose[1];
#endif
uniform mat4 viewProjection, toShadowMap;
uniform vec3 eye, toSun, skyLight, groundLight;
uniform vec4 tint, rimColor;
uniform vec2 fogRange; // start, 1 / length
uniform float outlineWidth, shadowTexel;

out vec4 albedo, channels;
out vec3 ambient, rim, shadowPlace, worldPlace, worldNormal;
out vec2 uv;
out float sunShare, fog;

void main() {
#if defined(JOINTS)
    mat4 toWorld = pose[int(jointAndGlow.x)];
#elif defined(INSTANCES)
    mat4 toWorld = pose[gl_InstanceID];
#else
    mat4 toWorld = pose[0];
#endif
    vec3 place = (toWorld * vec4(position, 1.0)).xyz;
    gl_Position = viewProjection * vec4(place, 1.0);

#ifndef DEPTH_ONLY
    albedo = color * tint;
    uv = texturePlace;
    channels = maskChannels;
    fog = (gl_Position.w - fogRange.x) * fogRange.y;
#endif

#ifdef OUTLINE
    // However thin it is asked to be, it stays about a pixel wide.
    float width = max(outlineWidth, min(outlineWidth, 0.0015) * gl_Position.w);
    gl_Position = viewProjection * vec4(place + normalize(mat3(toWorld) * outlineDirection) * width, 1.0);
    albedo = tint;
#endif

#ifdef LIT
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    vec3 facing = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * normal * sign(dot(x, cross(y, z))));
    float towardsSun = dot(facing, toSun);
    float glow = jointAndGlow.y / 255.0;
    // The sky is brighter on the sun's side, which keeps the faces in the shade apart.
    ambient = mix(mix(groundLight, skyLight, facing.y * 0.5 + 0.5) * (1.0 + 0.16 * towardsSun), vec3(1.0), glow);
    sunShare = sqrt(max(towardsSun, 0.0)) * smoothstep(0.0, 0.25, towardsSun) * (1.0 - glow);
    worldPlace = place;
    worldNormal = facing;
    shadowPlace = (toShadowMap * vec4(place + facing * shadowTexel * 1.5, 1.0)).xyz;
    float edge = 1.0 - abs(dot(facing, normalize(eye - place)));
    rim = rimColor.rgb * rimColor.a * (0.15 + edge * edge);
#endif
})";

// RIM, SHADOWS and POINT_LIGHTS take effect only together with LIT. Mask weights below 1 let the
// rest of the colour through: 0.6 of red paint gives 0.6 * colorR + 0.4. Shadows fade out over the
// last sixteenth of the map, from 0.4375 to 0.5 off its middle. A light of range 10 has w 0.01; at
// distance 5 its reach is 0.75, squared about 0.56. Additive surfaces lose alpha in fog, since
// mixing in the fog colour would add it to the picture once more.
constexpr const char* FRAGMENT = R"(
uniform sampler2D mainTexture, detailTexture, maskTexture;
uniform highp sampler2DShadow shadowMap;
uniform vec4 mainPlacement, detailPlacement, maskPlacement; // scale, offset
uniform vec4 colorR, colorG, colorB;
uniform vec4 lightPlaces[4], lightColors[4]; // w of a place: 1 / range squared
uniform vec3 sunLight, fogColor;
uniform float shadowStep, mipBias;

in vec4 albedo, channels;
in vec3 ambient, rim, shadowPlace, worldPlace, worldNormal;
in vec2 uv;
in float sunShare, fog;
out vec4 result;

#ifdef SHADOWS
float SunVisibility() {
#ifdef SOFT_SHADOWS
    // Each lookup already blends the four nearest texels, so two of them half a texel apart across the diagonal
    // soften an edge over about three texels.
    vec3 across = vec3(0.5, 0.5, 0.0) * shadowStep;
    float seen = 0.5 * (texture(shadowMap, shadowPlace + across) + texture(shadowMap, shadowPlace - across));
#else
    float seen = texture(shadowMap, shadowPlace);
#endif
    vec3 fromMiddle = abs(shadowPlace - 0.5);
    float beyond = clamp(max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z)) * 16.0 - 7.0, 0.0, 1.0);
    return max(seen, beyond);
}
#endif

void main() {
#ifndef DEPTH_ONLY
    vec4 color = albedo;
#ifdef MAIN_TEXTURE
    color *= texture(mainTexture, uv * mainPlacement.xy + mainPlacement.zw, mipBias);
#endif
#ifdef DETAIL
    color.rgb *= 2.0 * texture(detailTexture, uv * detailPlacement.xy + detailPlacement.zw).r;
#endif
#ifdef MASK
    vec3 weights = channels.rgb + channels.a * texture(maskTexture, uv * maskPlacement.xy + maskPlacement.zw).rgb;
    float total = weights.r + weights.g + weights.b;
    vec3 paint = weights.r * colorR.rgb + weights.g * colorG.rgb + weights.b * colorB.rgb;
    color.rgb *= paint / max(total, 1.0) + max(1.0 - total, 0.0);
#endif

#ifdef LIT
    float sun = sunShare;
#ifdef SHADOWS
    sun *= SunVisibility();
#endif
    vec3 light = ambient + sunLight * sun;
#ifdef POINT_LIGHTS
    for (int i = 0; i < 4; ++i) {
        vec3 toLight = lightPlaces[i].xyz - worldPlace;
        float squared = dot(toLight, toLight) + 0.0001;
        float reach = max(1.0 - squared * lightPlaces[i].w, 0.0);
        light += lightColors[i].rgb * reach * reach * max(dot(worldNormal, toLight) * inversesqrt(squared), 0.0);
    }
#endif
    color.rgb *= light;
#ifdef RIM
    color.rgb += rim;
#endif
#endif

    float haze = clamp(fog, 0.0, 1.0);
#ifdef ADDITIVE
    color.a *= 1.0 - haze;
#else
    color.rgb = mix(color.rgb, fogColor, haze);
#endif
#ifdef OPAQUE
    color.a = 1.0;
#endif
    result = color;
#endif
})";

} // namespace

// Programs are kept by the address of their source, so all users must share this one object and
// not copy it.
const ProgramSource SOURCE{SWITCHES, VERTEX, FRAGMENT};

} // namespace engine::SurfaceProgram
