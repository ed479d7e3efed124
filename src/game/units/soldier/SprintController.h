#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/Engine.h"

class SoldierController;

/// On the sprint's state: a soldier neither aims nor fires while he sprints.
class SprintController : public StateBehaviour {
private:
    void OnStateEnter(BodyAnimator& animator) override;
    void OnStateUpdate(BodyAnimator& animator) override;
    void OnStateExit(BodyAnimator& animator) override;
    Task<> AllowFireSoon();

    Ref<SoldierController> soldier;
};
