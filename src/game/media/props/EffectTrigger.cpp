/*
 * Records each volume the unit is in as a visit that owns the effects taken for it. Entering opens
 * the visit, the physics step moves its effects along with the unit, and leaving its last collider
 * or destroying the unit gives them back.
 */
#include "game/media/props/EffectTrigger.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/media/pools/Effect.h"
#include "game/media/pools/PoolManager.h"
#include "game/media/props/TriggerSettings.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(EffectTrigger);

void EffectTrigger::OnWake()
{
    vehicle = Object().Get<VehicleController>();
    // Shared by all units, so only the first to wake creates it.
    if (!effectParent)
        effectParent = SceneObject::Create(PARENT_OBJECT_NAME);
}

void EffectTrigger::OnDestroy()
{
    std::ranges::for_each(visits, ReturnEffects);
}

void EffectTrigger::OnTriggerEntered(Collider& other)
{
    const Ref<TriggerSettings> settings =
        other.Object().Tag() == TRIGGER_TAG ? other.Object().GetInParents<TriggerSettings>() : nullptr;
    if (!settings)
        return;

    const Ref<Collider> collider = &other;
    // A volume with two colliders gets one visit: the second only joins its list, and the effects
    // stay until both are left.
    const auto visit = std::ranges::find(visits, settings, &Visit::settings);
    if (visit == visits.end())
        visits.push_back({settings, {collider}, TakeEffects(*settings)});
    else if (std::ranges::count(visit->colliders, collider) == 0)
        visit->colliders.push_back(collider);
}

void EffectTrigger::OnTriggerExited(Collider& other)
{
    for (auto visit = visits.begin(); visit != visits.end(); ++visit) {
        if (std::erase(visit->colliders, Ref<Collider>(&other)) == 0 || !visit->colliders.empty())
            continue;
        ReturnEffects(*visit);
        // Erasing invalidates the loop's iterator, so the method must return without advancing it.
        visits.erase(visit);
        // If the unit is still in another volume, the next physics step sets this again.
        isNeedLabels = false;
        return;
    }
}

void EffectTrigger::OnPhysicsStep()
{
    for (const auto& [settings, colliders, effects] : visits) {
        const Vector3 extents = vehicle->BodyMeshBounds().size / 2.f;
        for (int i = 0; i < std::ssize(effects); ++i) {
            // For a body 4 long, a position of 1 and an offset of 0.5 give 1 * 2 - 0.5 = 1.5 along
            // that axis.
            const Vector3 local = settings->GetPosition(i) * extents - settings->GetOffset(i);
            if (effects[i])
                effects[i]->Object().SetPosition(Object().Position() + Object().DirectionToWorld(local));
        }
        isNeedLabels = settings->IsNeedLabels();
    }
}

std::vector<Ref<Effect>> EffectTrigger::TakeEffects(const TriggerSettings& settings)
{
    std::vector<Ref<Effect>> effects;
    for (int i = 0; i < settings.GetPointCount(); ++i) {
        // A missing effect is kept as null so that index i still means point i.
        effects.push_back(PoolManager::GetObject<Effect>(settings.GetEffect(i)));
        if (effects.back())
            effects.back()->Object().SetParent(effectParent);
    }
    return effects;
}

void EffectTrigger::ReturnEffects(const Visit& visit)
{
    for (const Ref<Effect>& effect : visit.effects) {
        if (!effect)
            continue;
        // The pool leaves an idle effect as it is, and one that loops would go on where the unit left it.
        effect->Stop();
        effect->ReturnObject();
    }
}
