/*
 * Holds the queue of notifications to show and keeps the window in step with it. A broker message
 * makes ProcessNotifications take the profile's pending list, start the picture downloads and hand
 * the list to Intake, which appends what the queue does not hold yet. OnNotificationsChanged then
 * leads to NotificationsChangedHandler, which queues the page, refills the open window from the
 * front of the queue, or closes it. The callback given to the window runs Remove, which raises the
 * same event, so the window works through the queue until it is empty.
 */
#include "game/services/notifications/NotificationsManager.h"

#include "engine/async/Waits.h"
#include "engine/content/Fields.h"
#include "engine/device/Config.h"
#include "engine/render/Texture.h"
#include "engine/value/Json.h"
#include "game/core/logging/DT.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/WebRequestWrapper.h"
#include "game/services/notifications/Notification.h"
#include "game/services/notifications/NotificationWindow.h"
#include "game/shop/Shop.h"
#include "game/shop/units/UserVehicle.h"
#include "game/ui/pages/GUIPager.h"
#include "game/units/kits/HangarWeaponsHolder.h"

REGISTER_COMPONENT(NotificationsManager);

using namespace Notifications;

namespace {

void Trace(std::string_view line, const std::string& json = {})
{
    // The caller builds the json text before this check, so Json::Write and ToJson run even with
    // the trace off.
    if (NotificationsManager::Dbg())
        DT::Log("{0}{1}", line, json);
}

constexpr float WEAPON_RESTORE_SECONDS = 0.5f;

// Ids below zero are never the server's, so their buttons' reports are refused and change nothing.
constexpr const char* SAMPLE_NOTIFICATIONS = R"([
    {"id": -1, "header": "Sample: the bank", "text": "The button beside Close opens the bank on its gold tab.",
     "buttons": [{"button": "Action", "action": {"type": "Page", "location": "Bank", "tab": "Gold", "value": "corvane.2500_gold"}},
                 {"button": "Close"}]},
    {"id": -2, "header": "Sample: a web page", "text": "The button beside OK opens a web page in the browser.",
     "buttons": [{"button": "Action", "action": {"type": "URL", "value": "https://example.com/"}}, {"button": "OK"}]}
])";

} // namespace

void NotificationsManager::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void NotificationsManager::Describe(Fields& field)
{
    field.Required("windowTemplate", windowTemplate);
    field.Required("windowParent", windowParent);
    field("debug", debug);
}

void NotificationsManager::OnWake()
{
    instance = this;
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(ProcessNotifications));
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(ProcessNotifications));
    OnNotificationsChanged += BIND(NotificationsChangedHandler);
    if (Config::GetBool("devtools.notifications"))
        broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(ShowSampleNotifications));
}

void NotificationsManager::ShowSampleNotifications()
{
    // Should the text not parse, the list becomes null and ProcessNotifications passes over it.
    profile->notificationsList = Json::Parse(SAMPLE_NOTIFICATIONS).value_or(Value());
    // The message reaches ProcessNotifications through its subscription, so the samples go through
    // the same download and intake as a server's list.
    broker->Publish(ProfileInfoLoadedFromServerMessage{});
}

void NotificationsManager::OnDestroy()
{
    OnNotificationsChanged -= BIND(NotificationsChangedHandler);
    // Another manager may have woken since and taken the static pointer, which must then stay.
    if (instance == this)
        instance = nullptr;
}

void NotificationsManager::ProcessNotifications()
{
    Trace("ProcessNotifications(), ProfileInfo.Instance.notificationsList: ", Json::Write(profile->notificationsList));
    if (profile->notificationsList.IsNull())
        return;
    const NotificationsModel model(profile->notificationsList);
    // Emptied as soon as the model is built, so the next message finds null and does not take the
    // same list again.
    profile->notificationsList = Value();
    // All the pictures of a list load side by side; the intake waits for each in turn.
    for (const std::shared_ptr<Notification>& notification : model.notifications) {
        if (!notification->loaded)
            FetchPicture(notification);
    }
    if (!model.notifications.empty())
        Intake(model.notifications);
}

/// A picture that fails leaves the notification without one; it is shown all the same.
Task<> NotificationsManager::FetchPicture(std::shared_ptr<Notification> notification)
{
    const std::optional<std::string> address = notification->imageUri;
    if (!address) {
        // Without an address there is no download, so Intake must not be kept waiting.
        notification->loaded = true;
        co_return;
    }
    const WebRequest::Pointer request = WebRequestWrapper::GetTextureRequest(*address);
    co_await request->Send();
    Trace("Notification.DownloadFinished!");
    const WebAnswer& answer = request->Answer();
    if (!answer.Succeeded()) {
        Log::Error("Notification.DownloadFinished error: " + answer.error, true);
    } else {
        notification->texture = Texture::Decode(answer.body);
        if (!notification->texture)
            Log::Error("Notification.DownloadFinished error: not a picture: " + *address, true);
    }
    // Set after a failure as well: Intake waits for this flag without a time limit, and an unset
    // one would hold back this notification and those after it in the list.
    notification->loaded = true;
}

/// Each notification joins the queue once its picture has settled, in the order of its list, and only once.
Routine NotificationsManager::Intake(std::vector<std::shared_ptr<Notification>> list)
{
    bool grown = false;
    for (const std::shared_ptr<Notification>& notification : list) {
        Trace("Got notification: ", notification->ToJson());
        while (!notification->loaded)
            co_await NextFrame();
        // Compared after the wait, because the intake of another list can add to the queue while
        // this one is suspended.
        if (std::ranges::any_of(notifications, [&](const auto& queued) { return *queued == *notification; }))
            continue;
        Trace("Notification added: ", notification->ToJson());
        notifications.push_back(notification);
        grown = true;
    }
    // One event serves the whole list, and a list with nothing new raises none.
    if (grown)
        OnNotificationsChanged();
}

void NotificationsManager::NotificationsChangedHandler()
{
    Trace("NotificationsChangedHandler()");
    const bool windowShows = GUIPager::ActivePageName() == PAGE_NAME;
    if (!notifications.empty()) {
        // With the window open, the refill takes the front of the queue: the next notification
        // after a removal, or the same one again when the queue has only grown at the back.
        if (windowShows)
            return BeforeActivation();
        // Every change would queue the page again, and the extra entry would open it later with nothing on it.
        if (!GUIPager::QueueContainsPage(PAGE_NAME))
            GUIPager::EnqueuePage(PAGE_NAME, false, false);
        return;
    }
    if (!windowShows)
        return;
    // The last notification has gone while its window is open, so the pager leaves the page before
    // the window object is destroyed.
    GUIPager::ToMainMenu();
    if (const Ref<NotificationWindow> window = NotificationWindow::Instance())
        window->Object().Destroy();
    RestoreWeaponKit();
}

void NotificationsManager::BeforeActivation()
{
    if (notifications.empty())
        return;
    Ref<NotificationWindow> window = NotificationWindow::Instance();
    if (!window)
        window = NotificationWindow::Instantiate(windowTemplate, windowParent);
    const std::shared_ptr<Notification> head = notifications.front();
    Trace("Showing notification: ", head->ToJson());
    // The callback keeps its own copy of the id, so it does not rely on the notification that
    // Remove is about to take out of the queue.
    window->FillData(head, {this, [this, id = head->id] { Remove(id); }});
}

// Takes out every queued entry with this id. With ids 7 and 9 queued and the window open,
// Remove(7) leaves 9 to refill it, and Remove(9) then empties the queue and closes it.
void NotificationsManager::Remove(int id)
{
    std::erase_if(notifications, [id](const auto& queued) { return queued->id == id; });
    OnNotificationsChanged();
}

Routine NotificationsManager::RestoreWeaponKit()
{
    co_await RealSeconds(WEAPON_RESTORE_SECONDS);
    // The holder and the vehicle are looked up after the wait, since either may have gone or
    // changed during it.
    if (HangarWeaponsHolder::Instance() && Shop::CurrentVehicle && Shop::CurrentVehicle->Upgrades())
        HangarWeaponsHolder::Instance()->SetActiveWeaponById(Shop::CurrentVehicle->Upgrades()->DecalId());
}
