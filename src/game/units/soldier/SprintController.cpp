/*
 * Takes aim and fire permission away when the sprint state begins and gives them back after it
 * ends, unless a punch, throw or reload has taken over.
 */
#include "game/units/soldier/SprintController.h"

#include "engine/animation/BodyAnimator.h"
#include "engine/content/Fields.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/soldier/SoldierMotion.h"

REGISTER_COMPONENT(SprintController);

void SprintController::OnStateEnter(BodyAnimator& animator)
{
    // Looked up on the first entry and kept; the other callbacks rely on it.
    if (!soldier)
        soldier = animator.Object().GetInParents<SoldierController>();
    soldier->SetIsAiming(false);
    soldier->SetFirePermission(false);
    soldier->isSprint = true;
}

void SprintController::OnStateUpdate(BodyAnimator&)
{
    // Repeated on every update, because a throw or punch that ends during the sprint switches
    // aiming on again.
    soldier->SetIsAiming(false);
}

void SprintController::OnStateExit(BodyAnimator& animator)
{
    using namespace SoldierMotion;
    soldier->isSprint = false;

    // Each of these gives the weapon back when it ends.
    if (animator.Bool(IS_PUNCH) || animator.Bool(IS_THROW) || animator.Bool(IS_RELOAD))
        return;

    // A soldier who is being destroyed has nothing left to aim with.
    if (Object().IsActiveInScene() && animator.IsActiveAndEnabled())
        soldier->SetIsAiming(true);
    // Aiming returns at once, but firing waits ten frames so that no shot leaves a weapon that is
    // still coming up.
    AllowFireSoon();
}

Task<> SprintController::AllowFireSoon()
{
    constexpr int FRAMES_TO_RAISE_WEAPON = 10;
    co_await Frames(FRAMES_TO_RAISE_WEAPON);
    soldier->SetFirePermission(true);
}
