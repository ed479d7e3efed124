/*
 * Tracks the enabled suns, atmospheres and point lights, and draws flares. Enabling a component
 * appends it to its list and disabling removes it, so the last entry is the newest. When that one
 * is disabled, the one enabled before it takes over again. Flares keep no list: they hand their
 * quads to the batch that asks.
 */
#include "engine/render/Lights.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SoftSpot.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// These lists don't own their components. `OnDisable` has to run before a component is destroyed,
// or its pointer would dangle.
std::vector<Sun*> suns;
std::vector<Atmosphere*> atmospheres;
std::vector<PointLight*> pointLights;

} // namespace

REGISTER_COMPONENT(Sun);
REGISTER_COMPONENT(Atmosphere);
REGISTER_COMPONENT(PointLight);
REGISTER_COMPONENT(Flare);

Ref<Sun> Sun::Current()
{
    return suns.empty() ? nullptr : suns.back();
}

void Sun::Describe(Fields& field)
{
    field("color", color);
    field("intensity", intensity);
    field("castShadows", castShadows);
}

void Sun::OnEnable()
{
    suns.push_back(this);
}

void Sun::OnDisable()
{
    std::erase(suns, this);
}

Ref<Atmosphere> Atmosphere::Current()
{
    return atmospheres.empty() ? nullptr : atmospheres.back();
}

std::shared_ptr<Material> Atmosphere::SkyMaterial()
{
    // Null both without an atmosphere and when the newest one has no sky.
    return atmospheres.empty() ? nullptr : atmospheres.back()->sky;
}

void Atmosphere::Describe(Fields& field)
{
    field("sky", sky);
    field("skyLight", skyLight);
    field("groundLight", groundLight);
    field("fogStart", fogStart);
    field("fogEnd", fogEnd);
    field("fogColor", fogColor);
}

void Atmosphere::OnEnable()
{
    atmospheres.push_back(this);
}

void Atmosphere::OnDisable()
{
    std::erase(atmospheres, this);
}

const std::vector<PointLight*>& PointLight::All()
{
    return pointLights;
}

void PointLight::Describe(Fields& field)
{
    field("color", color);
    field("intensity", intensity);
    field("range", range);
}

void PointLight::OnEnable()
{
    pointLights.push_back(this);
}

void PointLight::OnDisable()
{
    std::erase(pointLights, this);
}

void Flare::Describe(Fields& field)
{
    field("color", color);
    field("brightness", brightness);
}

Bounds Flare::WorldBounds() const
{
    // A point without extent, since the size of the glow depends on a viewer that is unknown here.
    return {Object().Position(), Vector3(0)};
}

void Flare::AddQuads(QuadBatch& batch)
{
    constexpr float RADIUS_PER_METRE = 0.14f;
    constexpr float CLEAR_OF_ITS_LAMP = 0.5f;

    const SceneObject& viewer = batch.Viewer().Object();
    // Half a metre nearer to the viewer, so that the lamp's own surface does not cover the glow.
    const Vector3 place = MoveTowards(Object().Position(), viewer.Position(), CLEAR_OF_ITS_LAMP);
    // Growing with distance cancels perspective: at brightness 0.4 the radius is 0.56 m from 10 m
    // away and 1.12 m from 20 m.
    const float radius = brightness * RADIUS_PER_METRE * Distance(place, viewer.Position());
    // `reach` is half the quad's size in radii, which the pose below scales to metres.
    const auto glow = [](Vector2 reach, float strength) {
        return Quad::Upright(-reach, reach, {0, 0}, {1, 1}, Pixel::From(Color::WHITE.WithAlpha(strength)));
    };
    const Quad haloCoreAndStreak[] = {glow({1, 1}, 0.4f), glow({0.3f, 0.3f}, 1), glow({2, 0.08f}, 0.6f)};
    batch.Add({.texture = &SoftSpot(), .blend = QuadBlend::Additive, .tint = color}, haloCoreAndStreak,
              PoseMatrix(place, viewer.Rotation(), Vector3(radius)));
}

} // namespace engine
