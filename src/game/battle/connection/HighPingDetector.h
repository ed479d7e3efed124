#pragma once

#include "engine/realtime/RealtimeComponent.h"
#include "game/Engine.h"

#include <optional>
#include <vector>

/// Warns of a slow connection and leaves the battle if it stays slow. A master who is slow, or who puts the game away,
/// hands his role to the player with the best connection.
class HighPingDetector : public RealtimeComponent {
public:
    static constexpr int NULL_PING = 10000;
    static constexpr const char* PING_PROPERTY = "ping";
    static constexpr const char* AVERAGE_PING_PROPERTY = "averagePing";
    static constexpr const char* IS_WEBGL_PROPERTY = "isWebGl";
    static constexpr const char* IS_CAN_BE_MASTER = "isCanBeMaster";

    NAMED_ENUM(ReasonForSwitching, AveragePing = 1, MaxPing, Pause, Test = 99);

    struct Candidate {
        PlayerHandle player;
        int ping = NULL_PING;
    };

    static bool CanSwitchMaster() { return Realtime::IsMaster() && !Realtime::IsOffline(); }
    static void ForceSwitchMasterFromMe();
    static std::optional<Candidate> FindPlayerWithMinPing();

private:
    void OnWake() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;
    void OnRoomJoined() override;

    void StartTimers();
    void OnImMaster();
    void BecomeEligible();
    void CheckConnection();
    void CheckMaster();
    void CountExcess(int ping);
    void FormAverage(int ping);
    bool IsCandidateBetterThan(int ping) const;
    Routine StepDownInNextFrame();
    static void SetMaster(const Candidate& candidate, ReasonForSwitching reason);
    void HighPingDisconnect();

    // The slow connection.
    int maxFailureCount = 0;
    int failureCount = 0;
    bool pingAlertFlag = false;
    bool isAlarmOn = false;       ///< What was announced last.
    std::optional<int> fatalPing; ///< Set once the disconnect is decided.

    // The master's role.
    int countPingsForAp = 0;
    std::vector<int> pingValues;
    std::vector<int> maxPingExcessList;
    int stepMp = 0; ///< Excessive samples in a row. A hand-over puts it below 0, as a rest.
    std::optional<Candidate> playerWithMinPing;
    std::optional<ReasonForSwitching> pendingSwitch;
};
