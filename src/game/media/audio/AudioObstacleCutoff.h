#pragma once

#include "game/Engine.h"

namespace engine {
class LowPassFilter;
class SoundSource;
} // namespace engine

/// Muffles its object's sound while terrain stands between it and the camera.
class AudioObstacleCutoff : public Component {
public:
    static constexpr float INITIAL_FREQUENCY = 21990;
    static constexpr float INSTANT_CUTOFF_CLIP_LENGTH = 4; ///< A shorter clip would end before a glide is heard.

    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnUpdate() override;
    bool IsBlocked() const;

    float speed = 1.5f; ///< In whole bands a second.
    float minFrequency = 4186;
    Ref<SoundSource> source;
    Ref<LowPassFilter> filter;
    int layerMask = 0;
};
