#pragma once

#include "game/Engine.h"

#include <memory>

namespace engine {
class ClipPlayer;
class MotionClip;
} // namespace engine

/// Plays the recoil of a vehicle's gun on the `ClipPlayer` of its object.
class TankAnimationController : public Component {
public:
    static constexpr float FADE_LENGTH = 0.1f;

    void Describe(Fields& field) override;

    bool IsPlaying() const { return Time::Now() < lastClipEnds; }

    /// A clip that is playing already goes on.
    void PlayClip(const std::shared_ptr<MotionClip>& clip);

    std::shared_ptr<MotionClip> shotClip;

private:
    void OnWake() override;

    Ref<ClipPlayer> player;
    float lastClipEnds = 0;
};
