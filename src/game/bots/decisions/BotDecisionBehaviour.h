#pragma once

#include "game/bots/decisions/BotAIState.h"
#include "game/bots/decisions/BotState.h"
#include "game/bots/tree/BTNode.h"

#include <memory>

class BotAI;

/// What a bot wants to do: a behaviour tree that picks its state. The walking and the aiming are the brain's.
class BotDecisionBehaviour {
public:
    static constexpr float CHANGE_STATE_ARMOR_PERCENT = 33.3f;
    static constexpr float MIN_HOLD_POSITION_DISTANCE = 5;
    static constexpr float MAX_HOLD_POSITION_DISTANCE = 30;
    static constexpr float KEEPING_DISTANCE = 7;

    /// The brain owns it.
    explicit BotDecisionBehaviour(BotAI& brain);
    BotDecisionBehaviour(const BotDecisionBehaviour&) = delete;
    BotDecisionBehaviour& operator=(const BotDecisionBehaviour&) = delete;

    /// Ticks the tree once.
    void UpdateCondition() { aiBehaviour->Tick(); }

    BotState State() const { return state; }
    /// Null until the first state is set.
    BotAIState* GetBotAIState() const { return botAIState.get(); }
    /// Replaces the rule, and leaves `State` as it is.
    void ChangeState(std::unique_ptr<BotAIState> rule) { botAIState = std::move(rule); }

    // Conditions.
    bool HaveActualEnemy() const;
    bool HaveVisibleEnemy() const;
    bool HaveActualBonus() const;
    bool IsReloading() const;
    bool KeepDistanceCondition() const;
    bool EnemyChasingCondition() const;
    bool PositionHoldCondition() const;
    bool AgressionCondition() const { return ArmorGreaterThanPercent(); }
    bool RestorationCondition() const;
    bool ArmorLessThanEnemy() const;
    bool ArmorMoreThanEnemy() const;
    bool FreeStateCondition() const { return !HaveActualEnemy(); }
    bool BerserkerCondition() const;
    bool IsSuitableDistanceForHoldPosition() const;
    bool PathEnded() const;
    bool TargetIsLookingOnMe() const;
    bool TargetIsTryingToShootMe() const;

    // Setting the present state again does nothing.
    void SetAgressionState() { Enter<AgressionBotAIState>(BotState::Agression, false); }
    void SetRestorationState() { Enter<RestorationBotAIState>(BotState::Restoration, false); }
    void SetPositionHoldState() { Enter<PositionHoldState>(BotState::PositionHold, true); }
    void SetKeepDistanceState() { Enter<KeepDistanceState>(BotState::KeepDistanceState, false); }
    void SetFreeState() { Enter<FreeState>(BotState::FreeState, false); }
    void SetChasingState() { Enter<EnemyChasingState>(BotState::ChasingState, false); }
    void SetBerserkerState() { Enter<BerserkerState>(BotState::BerserkerState, false); }
    void SetEscapeOfSightState() { Enter<EscapeOutSightState>(BotState::EscapeOutSight, false); }
    void SetReloadingState() { Enter<ReloadingState>(BotState::ReloadingState, !TargetIsTryingToShootMe()); }

    // Goals, for the states.

    /// For the nearer of the two; false if there is neither.
    bool GoForBonusOrEnemy();
    void GoForBonus();
    void GoForEnemy();
    void DirectGoForEnemy();
    void GoForRandomPosition();
    /// Only if the target is too near.
    void KeepDistanceToTarget();
    /// Only if the target is about to shoot.
    void EscapeOutSight();
    void HoldPosition(bool on);

private:
    template <class Rule>
    void Enter(BotState next, bool standAndShoot)
    {
        if (state == next)
            return;
        state = next;
        HoldPosition(standAndShoot);
        ChangeState(std::make_unique<Rule>(*this));
    }

    bool ArmorGreaterThanPercent() const;
    bool ArmorEqualOrLessThanPercent() const { return !ArmorGreaterThanPercent(); }

    BotAI& botAi;
    BTNode::Handle aiBehaviour;
    BotState state = BotState::None;
    std::unique_ptr<BotAIState> botAIState;
};
