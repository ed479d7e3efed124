#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/Engine.h"

/// On the state of a burst's first recoil: lets it play only once.
class FireBurstController : public StateBehaviour {
private:
    void OnStateExit(BodyAnimator& animator) override;
};
