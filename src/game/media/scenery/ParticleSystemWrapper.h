#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

#include <vector>

namespace engine {
class ParticleEmitter;
} // namespace engine

/// Tints or fades all the emitters on and below its object.
class ParticleSystemWrapper : public Component {
public:
    /// As a share of the alpha that each had when the wrapper woke.
    void SetChildrenAlpha(float factor);
    void SetChildrenColor(Color color);

private:
    struct ParticleSystemChild {
        Ref<ParticleEmitter> emitter;
        Color initialColor;
    };

    void OnWake() override;

    std::vector<ParticleSystemChild> children;
};
