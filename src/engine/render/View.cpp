#include "engine/render/View.h"

#include "engine/base/Logger.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffects.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SoftSpot.h"
#include "engine/render/StaticBatches.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

constexpr int SHADOW_MAP_SIZES[] = {512, 1024, 2048, 3072};

Vector3 ToLight(const Color& color, float intensity = 1)
{
    return Vector3(color.r, color.g, color.b) * intensity;
}

/// A scene without a sun or an atmosphere gets the default ones, so that a lone model can be seen.
Lighting CurrentLighting()
{
    static const auto* const defaultSun = new Sun;
    static const auto* const defaultAtmosphere = new Atmosphere;
    const Sun& sun = Sun::Current() ? *Sun::Current() : *defaultSun;
    const Atmosphere& air = Atmosphere::Current() ? *Atmosphere::Current() : *defaultAtmosphere;
    const bool fogIsHorizon = air.fogColor.a == 0 && air.sky;
    return {
        .toSun = Sun::Current() ? -sun.Object().Forward() : Normalized(Vector3(0.4f, 0.8f, -0.5f)),
        .sunLight = ToLight(sun.color, sun.intensity),
        .skyLight = ToLight(air.skyLight),
        .groundLight = ToLight(air.groundLight),
        .fogColor = ToLight(fogIsHorizon ? air.sky->GetColor("_HorizonColor") : air.fogColor),
        .fogStart = air.fogStart,
        .fogPerMetre = air.fogEnd > air.fogStart ? 1 / (air.fogEnd - air.fogStart) : 0,
        .sky = air.sky.get(),
    };
}

/// The middle of a square of sun space along one axis. Where the scenery is wider than the square's `whole` part, the
/// square follows the camera's `wanted` middle but stays over the scenery, so it loses nothing that it showed there.
float FittedMiddle(float wanted, float whole, float sceneryMiddle, float sceneryHalf)
{
    if (sceneryHalf <= whole)
        return sceneryMiddle;
    return std::clamp(wanted, sceneryMiddle - sceneryHalf + whole, sceneryMiddle + sceneryHalf - whole);
}

std::optional<ShadowArea> ShadowAreaFor(const Camera& camera, const std::optional<Bounds>& scenery)
{
    const GraphicsSettings& settings = Graphics::Current();
    const Ref<Sun> sun = Sun::Current();
    const float distance = std::min(settings.shadowDistance, camera.farPlane);
    if (!sun || !sun->castShadows || !settings.sunShadows || distance <= 0 || camera.orthographic)
        return std::nullopt;

    // The surface shader fades shadows out over the outer eighth of the area, so only the rest of it is whole.
    constexpr float WHOLE_SHARE = 0.875f;
    // Room for the soft filter and the normal offset at the scenery's edge.
    constexpr float SCENERY_MARGIN = 0.25f;

    const int mapSize = ItemAt(SHADOW_MAP_SIZES, static_cast<int>(settings.shadowResolution));
    const float reach = 0.6f * distance;
    const Quaternion toSunSpace = Inverse(sun->Object().Rotation());
    const Vector3 ahead = camera.Object().Position() + camera.Object().Forward() * (0.42f * distance);
    Vector3 middle = toSunSpace * ahead;

    // A small scene spends the map on itself, not on the empty square around it. Its box changes only when static
    // pieces come or go, so the area keeps its size while the camera moves.
    float radius = reach;
    if (scenery) {
        const Bounds seen = scenery->Transformed(PoseMatrix(Vector3(0), toSunSpace));
        const Vector3 half = seen.Extents() + SCENERY_MARGIN;
        radius = std::min(reach, std::max(half.x, half.y) / WHOLE_SHARE);
        for (const int axis : {0, 1})
            middle[axis] = FittedMiddle(middle[axis], radius * WHOLE_SHARE, seen.center[axis], half[axis]);
    }

    // The area moves by whole texels, or the edges of shadows would crawl as the camera turns.
    const float texelSize = 2 * radius / static_cast<float>(mapSize);
    middle = glm::round(middle / texelSize) * texelSize;

    constexpr float TALLEST_CASTER = 60;
    const float depth = reach + TALLEST_CASTER;
    return ShadowArea{glm::orthoLH_NO(-radius, radius, -radius, radius, -depth, depth) *
                          PoseMatrix(-middle, toSunSpace),
                      mapSize, texelSize};
}

template <class Effect>
const Effect* EnabledEffect(const Camera& camera)
{
    const Ref<Effect> effect = camera.Object().Get<Effect>();
    return effect && effect->IsEnabled() ? effect.Get() : nullptr;
}

/// The runs of indices whose pieces the frustum touches, empty when it touches them all; none when it touches none.
std::optional<std::vector<IndexRange>> SeenParts(const StaticBatches::Batch& batch, const Frustum& frustum)
{
    std::vector<IndexRange> parts;
    bool all = true;
    for (const StaticBatches::Span& span : batch.spans) {
        if (!frustum.Touches(span.bounds)) {
            all = false;
            continue;
        }
        if (!parts.empty() && parts.back().first + parts.back().count == span.indices.first)
            parts.back().count += span.indices.count;
        else
            parts.push_back(span.indices);
    }
    if (parts.empty())
        return std::nullopt;
    if (all)
        parts.clear();
    return parts;
}

/// Shafts fan out from the sun's place on the screen and fade within a screen's width of it, so with the sun behind
/// the camera or far to one side they change nothing, and their pass would only copy the picture.
const SunShafts* ShaftsThatShow(const Camera& camera, const Matrix4& viewProjection, Vector3 toSun)
{
    const SunShafts* shafts = EnabledEffect<SunShafts>(camera);
    const Vector4 sun = viewProjection * Vector4(toSun, 0);
    if (!shafts || sun.w <= 0.01f)
        return nullptr;
    const Vector2 place = Vector2(sun) / sun.w * 0.5f + 0.5f;
    return glm::distance(place, glm::clamp(place, Vector2(0), Vector2(1))) < 1 ? shafts : nullptr;
}

void AddContactShadow(const MeshRenderer& renderer, QuadBatch& quads)
{
    constexpr Vector3 ABOVE_GROUND{0, 0.03f, 0};
    const Quad spot = Quad::Upright(Vector2(-1), Vector2(1));
    quads.Add({.texture = &SoftSpot(), .order = std::numeric_limits<int>::min(), .tint = {0, 0, 0, 0.6f}}, {&spot, 1},
              PoseMatrix(renderer.Object().Position() + ABOVE_GROUND, Euler(90, 0, 0),
                         Vector3(renderer.contactShadow * 1.4f)));
}

} // namespace

View::View(const Camera& camera, const StaticBatches& statics, QuadBatch& quads)
    : camera(camera),
      view(camera.ViewMatrix()),
      projection(camera.ProjectionMatrix()),
      viewProjection(projection * view),
      eye(camera.Object().Position()),
      plain(Graphics::HasKeyword("QUALITY_LOW")),
      lighting(CurrentLighting()),
      shadows(ShadowAreaFor(camera, statics.Scenery())),
      ambientOcclusion(EnabledEffect<AmbientOcclusion>(camera)),
      colorCurves(EnabledEffect<ColorCurves>(camera)),
      sunShafts(ShaftsThatShow(camera, viewProjection, lighting.toSun)),
      frustum(viewProjection)
{
    if (shadows)
        shadowFrustum.emplace(shadows->viewProjection);
    if (!plain)
        CollectPointLights();

    AddStaticBatches(statics);
    AddStaticShadowCasters(statics);

    quads.Begin(camera);
    for (Drawable* drawable : Drawable::Shown()) {
        const int layer = drawable->Object().Layer();
        if (!camera.ShowsLayer(layer))
            continue;
        try {
            if (const MeshRenderer* renderer = drawable->AsMeshRenderer())
                AddRenderer(*renderer, quads);
            else if (camera.cullDistances[layer] <= 0 || camera.IsWithinCullDistance(drawable->WorldBounds(), layer))
                drawable->AddQuads(quads);
        } catch (...) {
            Logger::CurrentException(drawable);
        }
    }
    if (Camera::Main() == &camera)
        DebugLines::AddQuads(quads);
    quads.Finish();

    SortMeshes();
    if (shadowCasters.empty() || (opaque.empty() && transparent.empty()))
        shadows.reset();
}

void View::CollectPointLights()
{
    for (const PointLight* light : PointLight::All()) {
        const Vector3 position = light->Object().Position();
        if (light->range > 0 && light->intensity > 0 && frustum.Touches({position, Vector3(2 * light->range)}))
            pointLights.push_back({position, ToLight(light->color, light->intensity), light->range});
    }
    std::ranges::stable_sort(pointLights, {},
                             [&](const PointLightState& light) { return SquaredDistance(light.position, eye); });
}

void View::AddRenderer(const MeshRenderer& renderer, QuadBatch& quads)
{
    const int layer = renderer.Object().Layer();
    if (renderer.contactShadow > 0 && !shadows && camera.IsWithinCullDistance(renderer.WorldBounds(), layer))
        AddContactShadow(renderer, quads);
    if (!renderer.SharedMesh() || StaticBatches::Takes(renderer))
        return;

    const MeshRenderer::Materials& materials = renderer.SharedMaterials();
    const Bounds bounds = renderer.WorldBounds();
    for (int slot = 0; slot < std::max(1, CountOf(materials)); ++slot) {
        const auto& material = HasIndex(materials, slot) && materials[slot] ? materials[slot] : Material::Default();
        AddMesh({renderer.SharedMesh().get(), material.get(), &renderer, bounds}, layer,
                renderer.castShadows && slot == 0);
    }
}

/// A batch spans a neighbourhood, much of which may be out of sight: its vertices cost the driver all the same.
void View::AddStaticBatches(const StaticBatches& statics)
{
    for (const StaticBatches::Batch& batch : statics.Batches()) {
        const Bounds& bounds = batch.joined->LocalBounds();
        if (!camera.ShowsLayer(batch.layer) || !camera.IsWithinCullDistance(bounds, batch.layer) ||
            !frustum.Touches(bounds))
            continue;
        if (auto parts = SeenParts(batch, frustum))
            AddMesh({batch.joined.get(), batch.material.get(), nullptr, bounds, 0, std::move(*parts)}, batch.layer,
                    false);
    }
}

void View::AddStaticShadowCasters(const StaticBatches& statics)
{
    if (!shadowFrustum)
        return;
    for (const StaticBatches::Batch& batch : statics.ShadowCasters()) {
        const Bounds& bounds = batch.joined->LocalBounds();
        if (!camera.ShowsLayer(batch.layer) || !camera.IsWithinCullDistance(bounds, batch.layer) ||
            !shadowFrustum->Touches(bounds))
            continue;
        if (auto parts = SeenParts(batch, *shadowFrustum))
            shadowCasters.push_back({batch.joined.get(), nullptr, nullptr, bounds, 0, std::move(*parts)});
    }
}

void View::AddMesh(MeshDraw draw, int layer, bool castsShadow)
{
    if (!camera.IsWithinCullDistance(draw.bounds, layer))
        return;

    const bool isOpaque = draw.material->GetShader().blending == Blending::Opaque;
    if (isOpaque && castsShadow && shadowFrustum && shadowFrustum->Touches(draw.bounds))
        shadowCasters.push_back(draw);
    if (!frustum.Touches(draw.bounds))
        return;

    // By its far side, so that the ground comes after what stands on it and its hidden pixels are not shaded.
    draw.distance = Distance(draw.bounds.center, eye) + (isOpaque ? Length(draw.bounds.Extents()) : 0);
    (isOpaque ? opaque : transparent).push_back(draw);
}

void View::SortMeshes()
{
    std::ranges::stable_sort(opaque, {},
                             [](const MeshDraw& draw) { return std::pair(draw.material->DrawOrder(), draw.distance); });
    std::ranges::stable_sort(
        transparent, {}, [](const MeshDraw& draw) { return std::pair(draw.material->DrawOrder(), -draw.distance); });
}

} // namespace engine
