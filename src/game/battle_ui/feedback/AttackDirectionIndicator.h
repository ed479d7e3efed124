#pragma once

#include "engine/async/Routine.h"
#include "game/Engine.h"

struct EventInfo_U;

namespace engine {
class Sprite;
} // namespace engine

/// One arrow, which points from the camera to the last attacker and fades.
class AttackDirectionIndicator : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnTankTakesDamage(const EventInfo_U& damage);
    Routine FadeOut();

    Ref<Sprite> indicator;
    Ref<SceneObject> wrapper;
    float fadeOutSpeed = 1.5f;

    Routine fading;
};
