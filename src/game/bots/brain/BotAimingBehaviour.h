#pragma once

#include "game/Engine.h"
#include "game/bots/BotBehaviours.h"
#include "game/bots/brain/BurstRule.h"
#include "game/core/tasks/PeriodicTask.h"

class BotAI;

/// Where a bot points its gun: at its enemy's head, with an error that grows with movement and distance, or else along
/// its path. It also gives the firearm its rules.
class BotAimingBehaviour : public Tracked {
public:
    Vector3 CurrentAimingPoint() const { return currentAimingPoint; }

    /// The frame step.
    void Aiming();
    void ResetAimingPoint();
    void ResetChanceOfTurretAttack();
    void StartSettingHumanTargetPreference();

    /// Whether the next shot may leave.
    bool ProccessShotByBurstRule();
    void CalculateBurstLimitations();
    /// Reloads early, unless an enemy is in sight.
    void FastReload();

protected:
    /// The brain owns it.
    BotAimingBehaviour(BotAI& brain, BotBehaviours kind);

private:
    void AimAt(Vector3 idealPoint);
    void AimAlongPath();
    void RefreshAimWaypoint();
    Task<> KeepDrawingHumanTargetPreference();

    BotAI& botAI;
    Vector3 goalGunsightPoint{};
    Vector3 currentAimingPoint{};
    Vector3 aimWaypoint{}; ///< The present error.
    Vector3 lastSelfPosition{};
    Vector3 lastTargetPosition{};
    PeriodicTask inaccuracyTask;
    BurstRule burstRule;
    Task<> preferenceDraws;
};

class TargetAimingBehaviour : public BotAimingBehaviour {
public:
    explicit TargetAimingBehaviour(BotAI& brain) : BotAimingBehaviour(brain, BotBehaviours::Target) {}
};

class FighterAimingBehaviour : public BotAimingBehaviour {
public:
    explicit FighterAimingBehaviour(BotAI& brain) : BotAimingBehaviour(brain, BotBehaviours::Fighter) {}
};

class AgressorAimingBehaviour : public BotAimingBehaviour {
public:
    explicit AgressorAimingBehaviour(BotAI& brain) : BotAimingBehaviour(brain, BotBehaviours::Agressor) {}
};

/// Aims, but never fires.
class TutorialAimingBehaviour : public TargetAimingBehaviour {
public:
    explicit TutorialAimingBehaviour(BotAI& brain);
};
