/*
 * Moves an object around its recorded position for a set time, at a new offset each frame.
 * OffsetAt picks the offset from noise, random points or waves, and fades it out towards the end.
 */
#include "game/ui/tweens/TweenShake.h"

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"

constexpr float SEED_RANGE = 1000;

REGISTER_COMPONENT(TweenShake);

void TweenShake::Describe(Fields& field)
{
    TweenBase::Describe(field);
    field("animationType", animationType);
    field("duration", duration);
    field("speed", speed);
    field("magnitude", magnitude);
}

Routine TweenShake::Animate()
{
    tweenInProgress = true;
    const auto seed = [] { return Random::Range(-SEED_RANGE, SEED_RANGE); };
    // Drawn anew for each run, so that two shakes do not follow the same path.
    const Vector3 seeds{seed(), seed(), seed()};

    for (float elapsed = 0; tweenInProgress && elapsed < duration;) {
        // Time is added before the offset is taken, so the last step can reach a progress of 1 or
        // more, where the fade is 0.
        elapsed += Time::Delta();
        Object().SetLocalPosition(startPosition + Vector3(OffsetAt(elapsed / duration, seeds) * magnitude, 0));
        co_await NextFrame();
    }
    if (setToInitialStateAtStop)
        OnSetToInitialState();
    tweenInProgress = false;
}

Vector2 TweenShake::OffsetAt(float progress, Vector3 seeds) const
{
    // Full strength until the last share of the time: with a share of 0.25, a progress of 0.5
    // gives 1 and 0.9 gives 0.4.
    const auto fadeOverLast = [&](float share) { return std::clamp((1 - progress) / share, 0.f, 1.f); };
    const float phase = progress * speed;

    if (animationType == AnimationType::Perlin) {
        // x and y walk along different axes of the noise, so they do not move as one.
        const Vector2 noise(PerlinNoise(seeds.z + phase, 0), PerlinNoise(0, seeds.z + phase));
        return (noise * 2.f - 1.f) * fadeOverLast(0.5f);
    }
    if (animationType == AnimationType::Random)
        return Vector2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)} * fadeOverLast(0.25f);
    return Vector2(std::sin(seeds.x + phase), std::cos(seeds.y + phase)) * fadeOverLast(0.25f);
}
