#include "game/services/notifications/AndroidPusher.h"

#include "engine/async/Waits.h"
#include "game/server/ProfileInfo.h"
#include "game/services/notifications/PushNotifications.h"
#include "game/shop/fuel/RefillGasTank.h"
#include "game/ui/localisation/Localizer.h"
#include "vendors/push/Push.h"

REGISTER_COMPONENT(AndroidPusher);

void AndroidPusher::SetIdentity(std::string appCode, std::string senderId)
{
    applicationCode = std::move(appCode);
    fcmSenderId = std::move(senderId);
}

void AndroidPusher::Initialize()
{
    if (!sdk)
        sdk = vendors::Push::Create();
    sdk->Initialize(applicationCode, fcmSenderId);
}

void AndroidPusher::RegisterForPushNotifications()
{
    if (!sdk)
        Initialize();
    sdk->RegisterForPushNotifications(BIND(OnRegistered), BIND(OnFailed));
}

void AndroidPusher::OnRegistered(const std::string& token)
{
    registered(token);
}

void AndroidPusher::OnFailed(const std::string& error)
{
    failed(error);
}

std::string AndroidPusher::HWID() const
{
    return sdk ? sdk->HardwareId() : "";
}

std::string AndroidPusher::PushToken() const
{
    return sdk ? sdk->PushToken() : "";
}

Routine AndroidPusher::SchedulingLocalNotifications()
{
    if (sdk) {
        if (PushNotifications::ModuleUpgradeRemain() > 0)
            sdk->ScheduleLocalNotification(Localizer::GetText("lblItemDelivered"),
                                           PushNotifications::ModuleUpgradeRemain());
        // The window's own count stands still while it is closed, so the tank is counted afresh.
        if (PushNotifications::SendFuelNotification()) {
            RefillGasTank::RefillSecondsRemainingFull =
                RefillGasTank::CountSecondsRemainingFull(*ProfileInfo::Instance());
            sdk->ScheduleLocalNotification(Localizer::GetText("lblGasTankRefilled"),
                                           RefillGasTank::RefillSecondsRemainingFull);
        }
        if (PushNotifications::DailyBonusRemain() > 0)
            sdk->ScheduleLocalNotification(Localizer::GetText("lblDailyBonusNotification"),
                                           PushNotifications::DailyBonusRemain());
    }
    co_await NextFrame();
}

Routine AndroidPusher::RemovingOldNotifications()
{
    if (sdk)
        sdk->ClearLocalNotifications();
    co_await NextFrame();
}
