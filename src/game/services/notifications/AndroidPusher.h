#pragma once

#include "game/Engine.h"
#include "game/services/notifications/IPusher.h"

#include <memory>

namespace vendors {
class Push;
}

/// The push client of the phone, over the push service's SDK.
class AndroidPusher : public Component, public IPusher {
public:
    void SetIdentity(std::string appCode, std::string senderId);

    void RegisterForPushNotifications() override;
    void Initialize() override;
    Routine SchedulingLocalNotifications() override;
    Routine RemovingOldNotifications() override;
    Event<const std::string&>& OnRegisteredForPushNotifications() override { return registered; }
    Event<const std::string&>& OnFailedToRegisterForPushNotifications() override { return failed; }
    std::string HWID() const override;
    std::string PushToken() const override;

private:
    void OnRegistered(const std::string& token);
    void OnFailed(const std::string& error);

    std::shared_ptr<vendors::Push> sdk;
    std::string applicationCode;
    std::string fcmSenderId;
    Event<const std::string&> registered;
    Event<const std::string&> failed;
};
