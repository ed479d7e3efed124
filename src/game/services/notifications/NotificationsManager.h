#pragma once

#include "game/Engine.h"
#include "game/ui/pages/IQueueablePage.h"

#include <memory>
#include <vector>

class IMessageBrokerGlobal;
class ProfileInfo;
class NotificationWindow;
namespace Notifications {
class Notification;
}

/// Takes the notifications that the server's answers bring, and shows them one at a time in "NotificationWindow",
/// through the pager's queue.
class NotificationsManager : public Component, public IQueueablePage {
public:
    static constexpr const char* PAGE_NAME = "NotificationWindow";

    static Ref<NotificationsManager> Instance() { return instance; }
    static bool Dbg() { return instance && instance->debug; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    /// Takes the profile's pending list, once.
    void ProcessNotifications();
    /// For a developer: fills the pending list with two built-in notifications, a bank tab's and a web page's, and
    /// has them taken as if the server had sent them. The setting "devtools.notifications" does it in each hangar.
    void ShowSampleNotifications();

    void BeforeActivation() override;
    void Activated() override {}

    const std::vector<std::shared_ptr<Notifications::Notification>>& Queue() const { return notifications; }

    Event<> OnNotificationsChanged;

private:
    void OnWake() override;
    void OnDestroy() override;

    Task<> FetchPicture(std::shared_ptr<Notifications::Notification> notification);
    Routine Intake(std::vector<std::shared_ptr<Notifications::Notification>> list);
    void NotificationsChangedHandler();
    void Remove(int id);
    Routine RestoreWeaponKit();

    static inline Ref<NotificationsManager> instance;

    Ref<SceneObject> windowTemplate;
    Ref<SceneObject> windowParent;
    bool debug = false;
    std::vector<std::shared_ptr<Notifications::Notification>> notifications;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};
