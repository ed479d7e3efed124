#pragma once

/// Tells whether a bot's brain drives a unit on this client.
class BattleVehicleStatus {
public:
    bool IsBotAiActive() const { return isBotAiActive; }
    void SetBotAiActive(bool active) { isBotAiActive = active; }

private:
    bool isBotAiActive = false;
};
