#pragma once

#include "game/Engine.h"

#include <string>

/// The push client on the device, through which registration happens and local notifications are scheduled.
class IPusher {
public:
    virtual ~IPusher() = default;

    virtual void RegisterForPushNotifications() = 0;
    virtual void Initialize() = 0;
    /// Schedules the reminders of this absence, then waits a frame.
    virtual Routine SchedulingLocalNotifications() = 0;
    /// Clears all that were scheduled, then waits a frame.
    virtual Routine RemovingOldNotifications() = 0;
    /// Gets the push token.
    virtual Event<const std::string&>& OnRegisteredForPushNotifications() = 0;
    /// Gets the error text.
    virtual Event<const std::string&>& OnFailedToRegisterForPushNotifications() = 0;
    virtual std::string HWID() const = 0;
    virtual std::string PushToken() const = 0;
};
