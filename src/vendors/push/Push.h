#pragma once

#include "engine/base/Delegate.h"

#include <memory>
#include <string>

namespace vendors {

/// The push service's client on the device: registration, and the notifications that the device shows by itself.
class Push {
public:
    /// The local one, which writes the journal "push". The setting "push.register" makes the registration "fail",
    /// stay "silent", or answer after that many seconds.
    static std::shared_ptr<Push> Create();

    virtual ~Push() = default;

    virtual void Initialize(const std::string& appCode, const std::string& senderId) = 0;
    /// Answers on the main thread, in a later frame, with the token or an error.
    virtual void RegisterForPushNotifications(engine::Delegate<const std::string&> registered,
                                              engine::Delegate<const std::string&> failed) = 0;
    /// The service's id of this device.
    virtual std::string HardwareId() const = 0;
    /// Empty until registered.
    virtual std::string PushToken() const = 0;

    virtual void ScheduleLocalNotification(const std::string& text, int seconds) = 0;
    virtual void ClearLocalNotifications() = 0;
};

} // namespace vendors
