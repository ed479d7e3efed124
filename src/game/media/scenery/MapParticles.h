/*
 * Holds a map's effect templates and hands them out through one shared instance. The instance is
 * set on waking and is null before that, so callers have to test it first.
 */
#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

#include <string>
#include <vector>

namespace engine {
// A declaration is enough here, as the class is only named inside a Ref.
class ParticleEmitter;
} // namespace engine

class ParticleSystemWrapper;

/// The effect templates that units and cameras take from the map. A map without one has none of them.
class MapParticles : public Component {
public:
    static Ref<MapParticles> Instance() { return instance; }

    void Describe(Fields& field) override;

    Ref<SceneObject> GroundDust() const { return groundDust; }
    Ref<ParticleEmitter> GroundDustTSL() const { return groundDustTSL; }
    Color CloudsColor() const { return cloudsColor; }
    Ref<ParticleSystemWrapper> WaterTrail() const { return waterTrail; }
    // Gives a reference to the member, which must not be kept beyond the component's life.
    const std::vector<Ref<SceneObject>>& CameraParticles() const { return cameraParticles; }
    const std::string& GroundDustEffectPath() const { return groundDustEffectPath; }

private:
    // The last one to wake replaces any earlier one.
    void OnWake() override { instance = this; }

    static inline Ref<MapParticles> instance;

    Ref<SceneObject> groundDust;
    Ref<ParticleEmitter> groundDustTSL;
    Color cloudsColor = Color::WHITE;
    Ref<ParticleSystemWrapper> waterTrail;
    std::vector<Ref<SceneObject>> cameraParticles;
    std::string groundDustEffectPath;
};
