#pragma once

class BotDecisionBehaviour;

/// A bot's rule for choosing where to go. It is asked whenever the bot's path has ended; some choose as they are made.
class BotAIState {
public:
    explicit BotAIState(BotDecisionBehaviour& owner) : decisions(owner) {}
    virtual ~BotAIState() = default;

    virtual void SetGoalPosition() = 0;

protected:
    BotDecisionBehaviour& decisions;
};

/// To a bonus, else to the enemy, else anywhere.
class AgressionBotAIState : public BotAIState {
public:
    explicit AgressionBotAIState(BotDecisionBehaviour& owner) : BotAIState(owner) { SetGoalPosition(); }
    void SetGoalPosition() final;
};

/// A hurt bot goes the same ways: a bonus comes first for both.
class RestorationBotAIState final : public AgressionBotAIState {
public:
    using AgressionBotAIState::AgressionBotAIState;
};

/// Wants to be nowhere else.
class PositionHoldState final : public BotAIState {
public:
    using BotAIState::BotAIState;
    void SetGoalPosition() override {}
};

class KeepDistanceState final : public BotAIState {
public:
    explicit KeepDistanceState(BotDecisionBehaviour& owner) : BotAIState(owner) { SetGoalPosition(); }
    void SetGoalPosition() override;
};

class FreeState final : public BotAIState {
public:
    using BotAIState::BotAIState;
    void SetGoalPosition() override;
};

class EnemyChasingState final : public BotAIState {
public:
    explicit EnemyChasingState(BotDecisionBehaviour& owner) : BotAIState(owner) { SetGoalPosition(); }
    void SetGoalPosition() override;
};

class BerserkerState final : public BotAIState {
public:
    using BotAIState::BotAIState;
    void SetGoalPosition() override;
};

class EscapeOutSightState final : public BotAIState {
public:
    explicit EscapeOutSightState(BotDecisionBehaviour& owner) : BotAIState(owner) { SetGoalPosition(); }
    void SetGoalPosition() override;
};

/// Dodges while the target faces it, and otherwise stands.
class ReloadingState final : public BotAIState {
public:
    explicit ReloadingState(BotDecisionBehaviour& owner);
    void SetGoalPosition() override;
};
