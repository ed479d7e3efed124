#pragma once

/// The pot of gold that players fill by buying more battle time.
class GoldRush {
public:
    static void ActivateForBattle();
    static void Disactivate();
    static void PlayerStake(int stake);

    static void SetTotalStake(int gold);
    static void SetLeader(int playerId);
    static void SetAwardPermission(bool allowed);
};
