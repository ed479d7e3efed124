#pragma once

#include "game/Engine.h"
#include "game/core/tools/Clock.h"

class IMessageBrokerGlobal;
class AndroidPusher;
class ProfileInfo;
class PushwooshRequestManager;

/// The push service for the whole run: it registers the device once the options are known, sends the player's tags,
/// and schedules reminders on the device while the player is away from the hangar.
class PushNotifications : public Component {
public:
    static constexpr int DAILY_BONUS_SECONDS = Clock::DAY_SECONDS;

    static Ref<PushNotifications> Instance() { return instance; }
    static bool IsPushWooshInitialized() { return isPushWooshInitialized; }
    static bool IsScheduled() { return isScheduled; }
    static int ModuleUpgradeRemain() { return moduleUpgradeRemain; }
    static int DailyBonusRemain() { return dailyBonusRemain; }

    /// The seconds until the first awaited delivery is due, or -1.
    static int GetModuleUpgradeRemain();
    static int GetDailyBonusRemain();
    static bool SendFuelNotification();

    void Construct(Ref<ProfileInfo> profileInfo, Ref<IMessageBrokerGlobal> globalBroker);
    void Describe(Fields& field) override;

    void PushwooshInit();
    /// Only in an initialised hangar, and once for each absence.
    void ScheduleLocalNotifications();

private:
    void OnWake() override { CheckInstance(); }
    void OnStart() override { CheckInstance(); }
    void OnDestroy() override;
    void OnPause(bool paused) override;

    void CheckInstance();
    void OnOptionsLoaded();
    void OnPushwooshInitialized(const std::string& token);
    void OnFailedToRegisteredForPushNotifications(const std::string& error);
    Routine SettingTags();
    Routine SettingLocalNotifications();

    static inline Ref<PushNotifications> instance;
    static inline Ref<AndroidPusher> pusher; ///< The `IPusher`; none until registration starts.
    static inline bool isPushWooshInitialized = false;
    static inline bool isScheduled = false;
    static inline int moduleUpgradeRemain = -1;
    static inline int dailyBonusRemain = -1;

    Ref<PushwooshRequestManager> pwRequestManager;
    Ref<ProfileInfo> profile;
    Ref<IMessageBrokerGlobal> broker;
};
