#pragma once

/// The seconds that the player has spent in a battle, on the frame clock and on the network's. The latter ends it.
class BattleClock {
public:
    /// A step of the network time beyond `longestStep`, as after a reconnection, counts as none.
    void Run(float frameSeconds, double networkTime, float longestStep);

    /// For a frame that does not count, so that the clock later resumes without a jump.
    void Hold(double networkTime) { previousPhotonTime = networkTime; }
    void Prolong(float seconds);

    float SecondsLeft() const { return battleDuration - timeInBattlePhoton; }
    /// The lowest int if the duration is infinite.
    int WholeSecondsLeft() const;

    float battleDuration = 0;
    float timeInBattleLocal = 0;
    float timeInBattlePhoton = 0;

private:
    float DeltaTimePhoton(double networkTime, float longestStep);

    double previousPhotonTime = -1;
};
