#pragma once

#include "game/Engine.h"

#include <string>

class IMessageBrokerGlobal;
class VehicleController;

/// Writes the units' kills, deaths and scores to their properties, and sums the scores of the two teams.
///
/// It only asks for a change: the units' records, and through them the totals, follow when the room echoes it.
class ScoreCounter : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }

    static void DeathInto(const Ref<VehicleController>& unit, int amount);
    /// The player's own kills are gathered, so that a quick series is not lost while an echo is on its way.
    static void KillInto(const Ref<VehicleController>& unit, int amount);
    static void ScoreInto(const Ref<VehicleController>& attacker, float amount);

    /// These three pass over a unit that another client controls.
    static void DeathFreeForAll(const Ref<VehicleController>& unit, int amount);
    static void KillFreeForAll(const Ref<VehicleController>& unit, int amount);
    static void ScoreFreeForAll(const Ref<VehicleController>& unit, float amount);

    static void RecalcTeamScore(int teamId, float scoreDelta);
    static float FriendTeamScore() { return friendTeamScore; }
    static float EnemyTeamScore() { return enemyTeamScore; }
    static std::string ScoreText(float teamScore);

private:
    void OnWake() override;
    void WritePendingKills();

    static inline Ref<ScoreCounter> instance;
    static inline int myKills = 0;
    static inline float friendTeamScore = 0;
    static inline float enemyTeamScore = 0;

    Ref<IMessageBrokerGlobal> broker;
};
