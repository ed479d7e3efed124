#pragma once

#include "game/Engine.h"
#include "game/services/notifications/Notification.h"

namespace Http {
class Response;
}
namespace engine {
class Touchable;
}

/// One button of the notification window, of one kind; it serves whichever button of that kind the shown notification
/// has.
class NotificationWindowButton : public Component {
public:
    static constexpr const char* CALLBACK_ROUTE = "/player/notification/callback";

    /// Puts consumables of the answer into empty battle slots: those that the player has and no slot holds yet.
    static void FillConsumablesSlots(const Value& consumables, int slotsToFill);

    Notifications::Button Kind() const { return button; }
    void Setup(const Notifications::ActionButton& served, int notification, Delegate<> clicked);

    /// What the button does, then the answer to the server, then the callback.
    void ClickedHandler();

    void Describe(Fields& field) override;

private:
    void OnDisable() override;

    void RunAction(const Notifications::Action& action);
    void CallbackOnPress(int notification, Notifications::Button pressed);
    void GoToBankAction(const Notifications::BankTabAction& tabAction);
    void GoToVipShopAction(const std::string& storeId);
    void GoToVehicleShopAction(const std::string& id);
    void GoToPatternShopAction(const std::string& id);
    void GoToDecalShopAction(const std::string& id);
    void SuccessNotificationServerCallback(const Http::Response& response);
    void FailNotificationServerCallback(const Http::Response& response);

    Notifications::Button button = Notifications::Button::OK;
    std::optional<Notifications::ActionButton> actionButton;
    bool subscribed = false;
    int notificationId = 0;
    Delegate<> clickedAction;
    Ref<Touchable> touchable;
};
