#pragma once

class BotSettings;

/// Cuts a bot's fire into bursts. Bursts and pauses are both counted in the firearm's shot intervals.
class BurstRule {
public:
    bool AllowsShot(const BotSettings& settings);
    void DrawLimits(const BotSettings& settings);

private:
    int burstCounterLimit = 0; ///< Below 0 during a pause.
    int burstPauseCounterLimit = 0;
};
