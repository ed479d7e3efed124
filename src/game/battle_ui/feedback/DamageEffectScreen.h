#pragma once

#include "engine/async/Routine.h"
#include "engine/base/Color.h"
#include "game/Engine.h"

struct EventInfo_U;

namespace engine {
class Sprite;
} // namespace engine

/// Flashes the screen when the player is hit: brighter for a harder hit, and longer as the hits add up.
class DamageEffectScreen : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnTankTakesDamage(const EventInfo_U& damage);
    Routine Fade();

    Ref<Sprite> sprDamageEffectScreen;
    Color startColor, minEndColor, maxEndColor;
    float fadingInSpeedRatio = 40;
    float minFadingOutSpeedRatio = 0.6f;
    float maxFadingOutSpeedRatio = 10;
    float damageProgressDecreasingSpeed = 0.1f;

    Routine fading;
    float damageProgress = 0; ///< The recent damage, in full hits of the attackers.
    float lastFadingTime = 0;
    Color endColor;
};
