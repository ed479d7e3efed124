#pragma once

#include "game/Engine.h"

namespace engine {
class SoundClip;
}

/// Ticks through the last ten seconds of a battle, and twice as fast through the last five.
class CountdownBeep : public Component {
public:
    void Describe(Fields& field) override;

    void PlayCountdownSound();
    void StopCountdownSound() { ticking.Stop(); }

private:
    void OnUpdate() override;
    Routine Tick();

    std::shared_ptr<SoundClip> timerTickSound;
    Routine ticking;
};
