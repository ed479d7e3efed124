#pragma once

#include "game/Engine.h"

namespace engine {
class SoundSource;
}

/// Keeps a looping background sound at the player's sound volume, times the volume that the scene gave it.
class AmbienceSound : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    Routine FollowVolume();

    Ref<SoundSource> source;
    float selfVolume = 0;
};
