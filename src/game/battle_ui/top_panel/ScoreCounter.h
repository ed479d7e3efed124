#pragma once

#include "game/Engine.h"

class VehicleController;

/// Writes the units' kills, deaths and scores to their properties, and sums the scores of the two teams.
class ScoreCounter : public Component {
public:
    static void DeathInto(const Ref<VehicleController>& unit, int amount);
    static void KillInto(const Ref<VehicleController>& unit, int amount);
    static void ScoreInto(const Ref<VehicleController>& attacker, float amount);
    static void RecalcTeamScore(int teamId, float scoreDelta);

    static float FriendTeamScore() { return friendTeamScore; }
    static float EnemyTeamScore() { return enemyTeamScore; }

private:
    static inline float friendTeamScore = 0;
    static inline float enemyTeamScore = 0;
};
