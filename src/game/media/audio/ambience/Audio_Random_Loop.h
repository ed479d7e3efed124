#pragma once

#include "engine/audio/SoundMixer.h"
#include "game/Engine.h"

namespace engine {
class SoundClip;
class SoundSource;
} // namespace engine

/// Plays random clips with random pauses and pitches: birds, distant gunfire. Only the mixer changes their volume.
class Audio_Random_Loop : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnStart() override;
    Routine PlayRandomClips();

    std::vector<std::shared_ptr<SoundClip>> clips;
    SoundGroup output = SoundGroup::Effects;
    float minDelay = 1;
    float maxDelay = 2;
    float minPitch = 0.95f;
    float maxPitch = 1.05f;
    float spatialBlend = 0;
    bool loop = false; ///< The first clip that is drawn loops for good.
    Ref<SoundSource> source;
};
