/*
 * Each rule answers a request for a goal with calls on the shared decision object, which checks
 * its own conditions and then drives the brain. The rules keep no data beyond that reference, so
 * replacing one loses nothing.
 */
#include "game/bots/decisions/BotAIState.h"

#include "game/bots/decisions/BotDecisionBehaviour.h"

void AgressionBotAIState::SetGoalPosition()
{
    if (decisions.HaveActualBonus())
        decisions.GoForBonus();
    else if (decisions.HaveActualEnemy())
        decisions.GoForEnemy();
    else
        decisions.GoForRandomPosition();
}

void KeepDistanceState::SetGoalPosition()
{
    if (decisions.HaveActualEnemy())
        decisions.KeepDistanceToTarget();
}

void FreeState::SetGoalPosition()
{
    if (!decisions.GoForBonusOrEnemy())
        decisions.GoForRandomPosition();
}

void EnemyChasingState::SetGoalPosition()
{
    decisions.GoForEnemy();
}

void BerserkerState::SetGoalPosition()
{
    decisions.DirectGoForEnemy();
}

void EscapeOutSightState::SetGoalPosition()
{
    decisions.EscapeOutSight();
}

ReloadingState::ReloadingState(BotDecisionBehaviour& owner) : BotAIState(owner)
{
    // `Enter` has already set the shooting mode by now, so only the dodge is left.
    decisions.EscapeOutSight();
}

void ReloadingState::SetGoalPosition()
{
    // Refreshed on every request, as the target may have begun or stopped aiming since the state
    // was entered.
    decisions.HoldPosition(!decisions.TargetIsTryingToShootMe());
    decisions.EscapeOutSight();
}
