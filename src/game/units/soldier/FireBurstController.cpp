/*
 * Lowers FIRE_BURST_EFFECT as its animator state ends, the flag that
 * SoldierController::SetFireBurstEffect raises for a burst.
 */
#include "game/units/soldier/FireBurstController.h"

#include "engine/animation/BodyAnimator.h"
#include "engine/content/Fields.h"
#include "game/units/soldier/SoldierMotion.h"

REGISTER_COMPONENT(FireBurstController);

void FireBurstController::OnStateExit(BodyAnimator& animator)
{
    animator.SetBool(SoldierMotion::FIRE_BURST_EFFECT, false);
}
