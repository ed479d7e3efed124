#pragma once

#include "game/Engine.h"
#include "game/units/visuals/EngineState.h"

#include <vector>

class ParticleSystemWrapper;
class VehicleController;
struct EventInfo_II;

namespace engine {
class ParticleEmitter;
}

/// Smoke and fire on a damaged vehicle, and the exhaust and dust of the player's own. Low graphics levels show none.
class VehicleEffectsControllerTSL : public Component {
public:
    static constexpr float FIRE_START_HEALTH_RATIO_THRESHOLD = 0.25f;
    static constexpr float SMOKE_START_HEALTH_RATIO_THRESHOLD = 0.5f;

    void Describe(Fields& field) override;

private:
    void OnStart() override;
    void OnVehicleHealthChanged(const EventInfo_II& health);
    void OnEngineStateChanged(const EventInfo_II& change);

    void SetDamageEffects();
    void SetStartEffect(EngineState state);
    void SetDustEffect(EngineState state);
    void InstantiateDustEffects();

    Ref<ParticleSystemWrapper> fireEffect;
    Ref<ParticleSystemWrapper> smokeEffect;
    Ref<ParticleEmitter> startEffect;
    std::vector<Ref<SceneObject>> dustEffectPoints;

    Ref<VehicleController> vehicleController;
    std::vector<Ref<ParticleEmitter>> dustEffects;
};
