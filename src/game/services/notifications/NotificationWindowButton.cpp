#include "game/services/notifications/NotificationWindowButton.h"

#include "engine/content/Fields.h"
#include "engine/device/Browser.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/Bank.h"
#include "game/bank/vip/VipShopPage.h"
#include "game/core/logging/DT.h"
#include "game/customisation/shops/DecalShop.h"
#include "game/customisation/shops/PatternShop.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/services/notifications/NotificationsManager.h"
#include "game/shop/consumables/ConsumableInventory.h"
#include "game/shop/consumables/ConsumablesPage.h"
#include "game/shop/units/VehicleShop.h"
#include "game/ui/pages/GUIPager.h"

#include <charconv>

REGISTER_COMPONENT(NotificationWindowButton);

using namespace Notifications;

namespace {

/// A page's value names an id; anything but a decimal integer selects nothing.
std::optional<int> IdOf(const std::string& text)
{
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(id) : std::nullopt;
}

void Trace(const NotificationWindowButton& button, std::string_view line)
{
    if (NotificationsManager::Dbg())
        DT::Log("{0}{1}", button.Object().Name(), line);
}

} // namespace

void NotificationWindowButton::Describe(Fields& field)
{
    field("button", button);
}

void NotificationWindowButton::OnDisable()
{
    if (!subscribed)
        return;
    Trace(*this, ": OnDisable() unsubscribing");
    touchable->clicked -= BIND(ClickedHandler);
    subscribed = false;
}

void NotificationWindowButton::Setup(const ActionButton& served, int notification, Delegate<> clicked)
{
    Trace(*this, ": Setup()");
    actionButton = served;
    notificationId = notification;
    clickedAction = std::move(clicked);
    // The window may be filled before it has woken.
    touchable = Object().Get<Touchable>();
    if (!subscribed)
        touchable->clicked += BIND(ClickedHandler);
    subscribed = true;
}

void NotificationWindowButton::ClickedHandler()
{
    Trace(*this, ": ClickedHandler()");
    if (!actionButton)
        return;
    // The callback may refill or destroy this window, so everything it needs is taken first.
    const ActionButton served = *actionButton;
    const Delegate<> clicked = clickedAction;
    if (served.button == Button::Action)
        RunAction(served.action);
    CallbackOnPress(notificationId, served.button);
    clicked();
}

void NotificationWindowButton::RunAction(const Action& action)
{
    if (action.type == Type::URL) {
        if (!action.value.empty())
            Browser::Open(action.value);
        return;
    }
    if (action.location == Page::Shop && action.shopTabAction) {
        switch (action.shopTabAction->tab) {
        case ShopTab::Decal:
            return GoToDecalShopAction(action.shopTabAction->value);
        case ShopTab::Camouflage:
            return GoToPatternShopAction(action.shopTabAction->value);
        case ShopTab::Tank:
            return GoToVehicleShopAction(action.shopTabAction->value);
        }
    }
    if (action.location == Page::Bank && action.bankTabAction) {
        switch (action.bankTabAction->tab) {
        case Bank::Tab::Silver:
        case Bank::Tab::Gold:
            return GoToBankAction(*action.bankTabAction);
        case Bank::Tab::Vip:
            return GoToVipShopAction(action.bankTabAction->value);
        case Bank::Tab::Kits:
            return;
        }
    }
}

void NotificationWindowButton::GoToVehicleShopAction(const std::string& id)
{
    GUIPager::SetActivePage(VehicleShop::PAGE_NAME, true, false);
    if (const auto unit = IdOf(id); unit && VehicleShop::Instance())
        VehicleShop::Instance()->SelectVehicle(*unit);
}

void NotificationWindowButton::GoToPatternShopAction(const std::string& id)
{
    GUIPager::SetActivePage(PatternShop::PAGE_NAME, true, false);
    if (const auto pattern = IdOf(id); pattern && PatternShop::Instance())
        PatternShop::Instance()->SelectBodyKit(*pattern);
}

void NotificationWindowButton::GoToDecalShopAction(const std::string& id)
{
    GUIPager::SetActivePage(DecalShop::PAGE_NAME, true, false);
    if (const auto decal = IdOf(id); decal && DecalShop::Instance())
        DecalShop::Instance()->SelectBodyKit(*decal);
}

void NotificationWindowButton::GoToBankAction(const BankTabAction& tabAction)
{
    if (const auto hangar = HangarController::Instance())
        hangar->GoToBank(tabAction.tab, false, false);
    // Only the silver and gold tabs come here, and each sells the currency of its name.
    const PriceCurrency currency = tabAction.tab == Bank::Tab::Gold ? PriceCurrency::Gold : PriceCurrency::Silver;
    if (const auto bank = Bank::Instance())
        bank->SetNeededBankLot(currency, tabAction.value);
}

void NotificationWindowButton::GoToVipShopAction(const std::string& storeId)
{
    if (const auto hangar = HangarController::Instance())
        hangar->NavigateToVipShop(false);
    if (const auto vipShop = VipShopPage::Instance())
        vipShop->GoToNeededOffer(storeId);
}

void NotificationWindowButton::CallbackOnPress(int notification, Button pressed)
{
    Http::Send(CALLBACK_ROUTE, {{"id", notification}, {"button", EnumName(pressed)}},
               BIND(SuccessNotificationServerCallback), BIND(FailNotificationServerCallback));
}

void NotificationWindowButton::SuccessNotificationServerCallback(const Http::Response& response)
{
    if (NotificationsManager::Dbg())
        DT::Log("Notification acknowledged successfully");
    if (ProfileInfo::Instance()->consumableInventory.empty())
        return;
    const int emptySlots =
        static_cast<int>(std::ranges::count(ConsumableInventory::battleInventoryList, ConsumableInventory::EMPTY));
    const Value& consumables = response.Data()["profileChanges"]["Consumables"];
    if (emptySlots > 0 && consumables.IsDictionary())
        FillConsumablesSlots(consumables, std::min(emptySlots, static_cast<int>(consumables.Count())));
}

void NotificationWindowButton::FillConsumablesSlots(const Value& consumables, int slotsToFill)
{
    const Ref<ConsumablesPage> page = ConsumablesPage::Instance();
    if (!page || !page->InventoryPanel())
        return;
    const auto& owned = ProfileInfo::Instance()->consumableInventory;
    int placed = 0;
    for (const auto& [key, entry] : consumables.Entries()) {
        if (placed >= slotsToFill)
            return;
        const std::optional<int> id = IdOf(key);
        if (!id || !owned.Contains(*id) || owned.At(*id) == 0)
            continue;
        if (std::ranges::find(ConsumableInventory::battleInventoryList, *id) !=
            ConsumableInventory::battleInventoryList.end())
            continue;
        if (page->InventoryPanel()->Add(*id, 0))
            ++placed;
    }
}

void NotificationWindowButton::FailNotificationServerCallback(const Http::Response& response)
{
    Logger::Warning("<color=orange>[NotificationWindowButton]    _FailNotificationServerCallback_    Notification "
                    "acknowledged erroneously! " +
                    response.error + "</color>");
}
