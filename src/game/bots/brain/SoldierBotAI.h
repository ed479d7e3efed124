#pragma once

#include "game/bots/brain/BotAI.h"

/// The brain of a bot soldier: it sees by rays and walks by its navigation agent.
class SoldierBotAI : public BotAI {
public:
    static constexpr float STRAFE_RADIUS = 2;
    static constexpr int LAST_DEATH_POINT_SEARCH_RADIUS = 15;
    static constexpr int RANDOM_DESTINATION_SEARCH_RADIUS = 30;
    static constexpr float PATH_UPDATE_LOWER_DISTANCE_LIMIT = 1.45f; ///< A bonus that is nearer is as good as taken.

    void DirectDestinationToTargetPosition() override { goalPosition = GetClosestTargetPosition(); }
    void FindBotDestinationCloseToTarget() override;
    bool GetBonusPosition(bool force) override;
    void FindDestinationWithoutTarget() override;
    void FindEnemyTeam() override;
    void GoToLastDeathOfAlly() override;
    void CreateKeepDistancePath() override;
    void EscapeOutSight() override;

    void UpdatePath() override;
    void ClearPath() override;
    bool CheckIfPathEnded() const override;
    void SetShootingMode(bool on) override;
    Ref<BonusItem> CheckBonusItemExists() override;
    /// Agents steer round each other by themselves.
    void ProcessCollision() override {}

private:
    void Initialize(SoldierController& unit) override;
    void OnGetMasterStatus() override;
    void LostMasterStatus(int newMaster) override;

    void BotMove() override;
    void CreateNewPath();
    void MoveToPosition();
    void SetGoalPosition(Vector3 position, int radius, bool haveTarget);

    void SelectClosestVisibleTarget() override;
    void CalculateCurrentTargetDistance() override;
    bool CheckTargetVisibility(const VehicleController& unit) const override;
    bool IsPrey(const Ref<VehicleController>& unit) const;
    Vector3 GetClosestTargetPosition() const;
    /// How far the ray goes, if the first thing that it hits is that unit.
    std::optional<float> CastAt(const VehicleController& unit, Vector3 origin, Vector3 direction) const;

    void OnStunBehaviourStart(const EventInfo_IV& blast) override;
    Routine ExplosionStun();

    int walkableMask = 0;
    int raycastMask = 0;
    Vector3 pointBesideBonus{};
    std::optional<Vector3> attemptToGoForBonusAtLocation;
    Ref<BonusItem> attemptToGoForBonus;
    bool goingForBonus = false;
    bool shootingModeActive = false;
};
