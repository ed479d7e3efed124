#pragma once

#include "engine/web/wire/BattleRules.h"
#include "game/Engine.h"
#include "game/battle/PlayerStat.h"

#include <memory>

struct EventInfo_I;

/// The pot of gold that players fill by buying more battle time. It rides on a leader, who drops it when he dies.
///
/// While it is not activated, it reads as 0 or false and ignores what is set.
class GoldRush : public Tracked {
public:
    static constexpr int MAX_AWARD = battle::GOLD_RUSH_POT;

    // The room's properties. Their echo calls the setters, on every client.
    static constexpr const char* STAKE_KEY = "stake";
    static constexpr const char* LEADER_KEY = "goldLeader";
    static constexpr const char* PERMISSION_KEY = "awardPermission";

    static void ActivateForBattle();
    static void Disactivate() { instance.reset(); }

    /// Asks the master to add this gold to the pot.
    static void PlayerStake(int stake);

    static int TotalStake() { return instance ? instance->currentStake : 0; }
    static void SetTotalStake(int gold);

    /// A player's or a bot's id, or 0.
    static int Leader() { return instance ? instance->leader : 0; }
    static void SetLeader(int playerId);

    /// Whether the leader keeps the pot when his time is up.
    static bool AwardPermission() { return instance && instance->awardPermission; }
    static void SetAwardPermission(bool allowed);

    /// The best of them other than this client's player, or 0.
    static int FindLeader(const PlayerStats& records);

private:
    void Subscribe();
    void OnPlayerStakes(const EventInfo_I& stake);
    void OnVehicleOutOfTime(const EventInfo_I& player);
    bool IsMineToKeep() const;

    static std::unique_ptr<GoldRush> instance; ///< Only while it is activated.

    int currentStake = 0;
    int leader = 0;
    bool awardPermission = false;
};
