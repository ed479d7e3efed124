#pragma once

#include "engine/base/Enum.h"
#include "game/ui/tweens/TweenBase.h"

/// Shakes its object within the plane of the screen, and lets the shaking die away.
class TweenShake : public TweenBase {
public:
    NAMED_ENUM(AnimationType, Perlin, Random, Periodic);

    void Describe(Fields& field) override;

protected:
    void OnInit() override { startPosition = Object().LocalPosition(); }
    void OnSetToInitialState() override { Object().SetLocalPosition(startPosition); }
    Routine Animate() override;
    bool IsParametersValid() const override { return duration > 0; }

private:
    /// From -1 to 1 on each axis. `seeds` holds the phases of x and y, and the start of the noise.
    Vector2 OffsetAt(float progress, Vector3 seeds) const;

    AnimationType animationType = AnimationType::Perlin;
    float duration = 0.5f;
    float speed = 5;
    float magnitude = 10;

    Vector3 startPosition;
};
