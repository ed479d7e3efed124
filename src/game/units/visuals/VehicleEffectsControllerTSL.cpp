/*
 * Turns two events into particle effects on a vehicle. A change of its health switches fire and
 * smoke and tints them by the share of armour left; a change of its engine state triggers the
 * start effect and starts or stops the dust. Both handlers compare `int1` with the vehicle's
 * player id and ignore events about others. The dust emitters are copied from the map's own when
 * first needed, not at the start.
 */
#include "game/units/visuals/VehicleEffectsControllerTSL.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/core/events/Dispatcher.h"
#include "game/media/scenery/MapParticles.h"
#include "game/media/scenery/ParticleSystemWrapper.h"
#include "game/server/settings/Settings.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(VehicleEffectsControllerTSL);

namespace {

constexpr int LOWEST_GRAPHICS_LEVEL_WITH_EFFECTS = 2;
constexpr Color FIRE_START_COLOR = Color::BLACK;
constexpr Color FIRE_FINAL_COLOR{1, 0.47f, 0, 1};
constexpr Color SMOKE_START_COLOR{0.35f, 0.35f, 0.35f, 1};
constexpr Color SMOKE_FINAL_COLOR = Color::BLACK;

bool ShowsEffects()
{
    return Settings::GraphicsLevel() >= LOWEST_GRAPHICS_LEVEL_WITH_EFFECTS;
}

bool IsAcceleration(EngineState state)
{
    return state == EngineState::ForwardAcceleration || state == EngineState::BackwardAcceleration;
}

} // namespace

void VehicleEffectsControllerTSL::Describe(Fields& field)
{
    field("fireEffect", fireEffect);
    field("smokeEffect", smokeEffect);
    field("startEffect", startEffect);
    field("dustEffectPoints", dustEffectPoints);
}

void VehicleEffectsControllerTSL::OnStart()
{
    vehicleController = Object().Get<VehicleController>();
    // The events tell only of later changes, so the present health is shown here. It needs
    // `vehicleController`, which is why that is fetched first.
    SetDamageEffects();
    Dispatcher::Subscribe(EventId::TankHealthChanged, BIND(OnVehicleHealthChanged));
    Dispatcher::Subscribe(EventId::EngineStateChanged, BIND(OnEngineStateChanged));
}

void VehicleEffectsControllerTSL::OnVehicleHealthChanged(const EventInfo_II& health)
{
    if (health.int1 == vehicleController->PlayerId())
        SetDamageEffects();
}

void VehicleEffectsControllerTSL::OnEngineStateChanged(const EventInfo_II& change)
{
    if (change.int1 != vehicleController->PlayerId() || !vehicleController->IsMain() || !ShowsEffects())
        return;

    SetStartEffect(static_cast<EngineState>(change.int2));
    SetDustEffect(static_cast<EngineState>(change.int2));
}

void VehicleEffectsControllerTSL::SetDamageEffects()
{
    // The floor of 1 keeps a maximum of zero from dividing by zero, and the casts keep the
    // fraction: 30 of 120 gives 0.25, which still counts as reaching the fire threshold. At 0.4
    // there is smoke but no fire.
    const float health =
        static_cast<float>(vehicleController->Armor()) / static_cast<float>(std::max(vehicleController->MaxArmor(), 1));
    const auto show = [&](const Ref<ParticleSystemWrapper>& effect, float threshold, Color healthy, Color destroyed) {
        if (!effect)
            return;
        // It has to be awake to be tinted.
        effect->Object().SetActive(health <= threshold && vehicleController->IsAvailable() && ShowsEffects());
        // Full health would give the healthy colour and zero the destroyed one. At 0.25 the fire's
        // red is 0.75 of its final value, so fire brightens and smoke blackens as health falls.
        effect->SetChildrenColor(Lerp(destroyed, healthy, health));
    };
    show(fireEffect, FIRE_START_HEALTH_RATIO_THRESHOLD, FIRE_START_COLOR, FIRE_FINAL_COLOR);
    show(smokeEffect, SMOKE_START_HEALTH_RATIO_THRESHOLD, SMOKE_START_COLOR, SMOKE_FINAL_COLOR);
}

void VehicleEffectsControllerTSL::SetStartEffect(EngineState state)
{
    if (IsAcceleration(state) && startEffect && !startEffect->IsPlaying())
        startEffect->Play();
}

void VehicleEffectsControllerTSL::SetDustEffect(EngineState state)
{
    // An empty list is tried again at the next engine event, so dust can still appear if the map's
    // particles were not there the first time.
    if (dustEffects.empty())
        InstantiateDustEffects();
    if (dustEffects.empty())
        return;

    // Read once, before the loop: starting the first emitter would change the answer for the rest,
    // and they would stay off. States other than acceleration and idling leave the dust as it is.
    const bool isPlaying = dustEffects.front()->IsPlaying();
    for (const Ref<ParticleEmitter>& dust : dustEffects) {
        if (IsAcceleration(state) && !isPlaying)
            dust->Play();
        else if (state == EngineState::Idle && isPlaying)
            dust->Stop();
    }
}

void VehicleEffectsControllerTSL::InstantiateDustEffects()
{
    const Ref<MapParticles> map = MapParticles::Instance();
    if (!map || !map->GroundDustTSL())
        return Logger::Warning("Не навешен эффект MapParticles.groundDustTSL!");

    for (const Ref<SceneObject>& point : dustEffectPoints) {
        const Ref<SceneObject> dust = map->GroundDustTSL()->Object().Copy({.parent = point});
        dust->SetLocalPose({}, NO_ROTATION);
        dustEffects.push_back(dust->Get<ParticleEmitter>());
    }
}
