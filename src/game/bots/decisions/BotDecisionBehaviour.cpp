/*
 * Builds the tree that picks a bot's state, and carries out the goals that the states ask for. A
 * tick tests conditions read from the brain; a match enters a state, which sets the shooting mode
 * and creates a new rule. That rule calls back into the goal methods here, either while it is
 * constructed or when it is next asked, and they have the brain choose a destination and, in most
 * cases, update its path.
 */
#include "game/bots/decisions/BotDecisionBehaviour.h"

#include "game/battle/bonuses/BonusItem.h"
#include "game/bots/BotDispatcher.h"
#include "game/bots/brain/BotAI.h"
#include "game/bots/tree/BehaviourTree.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"

BotDecisionBehaviour::BotDecisionBehaviour(BotAI& brain) : botAi(brain)
{
    using BT = BehaviourTree;
    using Self = BotDecisionBehaviour;
    constexpr float LEAST_SECONDS_IN_STATE = 0.5f;

    // The callables kept in the tree hold `this`, so the object has to stay at one address for as
    // long as the tree lives. That is why it can't be copied.
    const auto own = [this](auto method) { return [this, method] { return (this->*method)(); }; };
    const auto when = [&](auto condition, auto setState) {
        return BT::If(own(condition))->OpenBranch({BT::Call(own(setState)), BT::Wait(LEAST_SECONDS_IN_STATE)});
    };

    // One pass can set several states in turn; the last one stays until the next pass.
    aiBehaviour = BT::Root()->OpenBranch({
        BT::While(own(&Self::BerserkerCondition))
            ->OpenBranch({
                BT::Call(own(&Self::SetBerserkerState)),
                BT::Wait(LEAST_SECONDS_IN_STATE),
                when(&Self::EnemyChasingCondition, &Self::SetChasingState),
            }),
        BT::If(own(&Self::HaveVisibleEnemy))
            ->OpenBranch({
                when(&Self::IsReloading, &Self::SetReloadingState),
                when(&Self::KeepDistanceCondition, &Self::SetKeepDistanceState),
                when(&Self::PositionHoldCondition, &Self::SetPositionHoldState),
                when(&Self::AgressionCondition, &Self::SetAgressionState),
                when(&Self::RestorationCondition, &Self::SetRestorationState),
            }),
        BT::If(own(&Self::HaveActualEnemy))
            ->OpenBranch({
                // Equal armour matches neither test, so this pair then leaves the state alone.
                when(&Self::ArmorLessThanEnemy, &Self::SetRestorationState),
                when(&Self::ArmorMoreThanEnemy, &Self::SetAgressionState),
            }),
        when(&Self::FreeStateCondition, &Self::SetFreeState),
        when(&Self::PositionHoldCondition, &Self::SetPositionHoldState),
    });
}

bool BotDecisionBehaviour::HaveActualEnemy() const
{
    return bool(botAi.Target());
}

bool BotDecisionBehaviour::HaveVisibleEnemy() const
{
    return HaveActualEnemy() && botAi.IsTargetVisible();
}

bool BotDecisionBehaviour::HaveActualBonus() const
{
    return bool(botAi.CheckBonusItemExists());
}

bool BotDecisionBehaviour::IsReloading() const
{
    return botAi.IsReloading();
}

// Strictly nearer than 7, while chasing needs strictly more: at exactly 7 neither holds.
bool BotDecisionBehaviour::KeepDistanceCondition() const
{
    return HaveVisibleEnemy() && botAi.TargetDistance() < KEEPING_DISTANCE;
}

bool BotDecisionBehaviour::EnemyChasingCondition() const
{
    return HaveActualEnemy() && botAi.TargetDistance() > KEEPING_DISTANCE;
}

// An ended path is enough by itself, even with no target or during a reload. Otherwise all four
// tests must pass, with the target strictly between 5 and 30 away: 12 will do, 5 won't.
bool BotDecisionBehaviour::PositionHoldCondition() const
{
    return (!IsReloading() && HaveVisibleEnemy() && IsSuitableDistanceForHoldPosition() && !TargetIsLookingOnMe()) ||
           PathEnded();
}

bool BotDecisionBehaviour::RestorationCondition() const
{
    return ArmorEqualOrLessThanPercent() && ArmorLessThanEnemy() && HaveActualBonus();
}

// The casts come before the division so that whole-number armour keeps its fraction. 50 of 150
// gives 33.33 and counts as greater than 33.3; 33 of 100 doesn't.
bool BotDecisionBehaviour::ArmorGreaterThanPercent() const
{
    const VehicleController& unit = *botAi.SlaveController();
    return static_cast<float>(unit.Armor()) / static_cast<float>(unit.MaxArmor()) * 100 > CHANGE_STATE_ARMOR_PERCENT;
}

bool BotDecisionBehaviour::ArmorLessThanEnemy() const
{
    return HaveActualEnemy() && botAi.SlaveController()->Armor() < botAi.Target()->Armor();
}

bool BotDecisionBehaviour::ArmorMoreThanEnemy() const
{
    return HaveActualEnemy() && botAi.SlaveController()->Armor() > botAi.Target()->Armor();
}

bool BotDecisionBehaviour::BerserkerCondition() const
{
    // `HasInstance` has to be tested before `Instance` is used.
    return !GameData::IsGame(Game::Lumbrook) && GameData::IsTeamMode() && BotDispatcher::HasInstance() &&
           BotDispatcher::Instance()->PlayersIsDead();
}

bool BotDecisionBehaviour::IsSuitableDistanceForHoldPosition() const
{
    return botAi.TargetDistance() > MIN_HOLD_POSITION_DISTANCE && botAi.TargetDistance() < MAX_HOLD_POSITION_DISTANCE;
}

bool BotDecisionBehaviour::PathEnded() const
{
    return botAi.CheckIfPathEnded();
}

bool BotDecisionBehaviour::TargetIsLookingOnMe() const
{
    return botAi.TargetIsLookingOnMe();
}

bool BotDecisionBehaviour::TargetIsTryingToShootMe() const
{
    return botAi.TargetIsTryShootingOnMe();
}

bool BotDecisionBehaviour::GoForBonusOrEnemy()
{
    // Both are read once, so the test for null and the later use see the same objects.
    const Ref<BonusItem> bonus = botAi.CheckBonusItemExists();
    const Ref<VehicleController> enemy = botAi.Target();
    if (!bonus && !enemy)
        return false;

    const auto distanceTo = [this](const SceneObject& object) {
        return SquaredDistance(botAi.BodyPosition(), object.Position());
    };
    // Squared distances order the same way as real ones: a bonus 3 away beats an enemy 4 away, as
    // 9 < 16. A tie goes to the enemy. `!enemy` comes first so that a missing enemy is never
    // dereferenced.
    if (bonus && (!enemy || distanceTo(bonus->Object()) < distanceTo(*enemy->Body())))
        GoForBonus();
    else
        GoForEnemy();
    return true;
}

void BotDecisionBehaviour::GoForBonus()
{
    // Falls back to wandering if the brain finds no bonus position, so the caller may still count
    // this as a goal set.
    if (!botAi.GetBonusPosition(false))
        GoForRandomPosition();
}

void BotDecisionBehaviour::GoForEnemy()
{
    botAi.FindBotDestinationCloseToTarget();
    botAi.UpdatePath();
}

void BotDecisionBehaviour::DirectGoForEnemy()
{
    // The destination must be set before the path is updated; for a soldier, this first call only
    // stores the goal.
    botAi.DirectDestinationToTargetPosition();
    botAi.UpdatePath();
}

void BotDecisionBehaviour::GoForRandomPosition()
{
    // The zero vector means that no ally's death is known. A known one takes precedence over both
    // searches below.
    if (!SamePosition(botAi.LastDeathOfAllyPosition(), {}))
        botAi.GoToLastDeathOfAlly();
    else if (GameData::IsGame(Game::Halvering) && GameData::IsTeamMode())
        botAi.FindEnemyTeam();
    else
        botAi.FindDestinationWithoutTarget();
}

void BotDecisionBehaviour::KeepDistanceToTarget()
{
    // Checked again here because a state can ask long after it was entered, when the target may
    // have moved off. The present goal and path then stay.
    if (botAi.TargetDistance() < KEEPING_DISTANCE) {
        botAi.CreateKeepDistancePath();
        botAi.UpdatePath();
    }
}

void BotDecisionBehaviour::EscapeOutSight()
{
    if (TargetIsTryingToShootMe()) {
        botAi.EscapeOutSight();
        botAi.UpdatePath();
    }
}

// `Enter` calls this at each change of state, before it makes the new rule, so the mode of the
// previous state doesn't carry over.
void BotDecisionBehaviour::HoldPosition(bool on)
{
    botAi.SetShootingMode(on);
}
