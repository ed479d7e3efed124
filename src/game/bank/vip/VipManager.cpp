/*
 * Keeps the hangar's VIP state: the seconds left, the marks, the buy button and the size of the
 * fuel tank. On waking it builds the price list and subscribes to the broker; a status change or a
 * loaded profile then refreshes the time from the profile and passes through UpdateVipStatus,
 * which starts the countdown. The countdown ends by clearing the profile's VIP flag and switching
 * the marks back. A first purchase fills the larger tank and reloads the hangar. The static
 * queries read the profile, and answer "not VIP" or a rate of 1 without one.
 */
#include "game/bank/vip/VipManager.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/bank/products/CorvaneProduct.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/units/VehicleShop.h"
#include "game/social/SocialSettings.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/startup/loading/Loading.h"
#include "game/ui/localisation/Localizer.h"

#include <cmath>

REGISTER_COMPONENT(VipManager);

namespace {

constexpr int EXTRA_FUEL_UNIT = 6; ///< The unit whose owner keeps the larger tank without VIP.
constexpr const char* MAIN_MENU = "MainMenu";

// The current time is rounded down, so a started second still counts: an expiration at 1000 seen
// at 990.7 leaves 10 seconds. A date in the past gives 0, not a negative number.
std::int64_t SecondsLeft(const ProfileInfo& profile)
{
    return std::max<std::int64_t>(
        profile.VipExpirationDate() - static_cast<std::int64_t>(std::floor(GameData::CorrectedCurrentTimeStamp())), 0);
}

} // namespace

// The result is not null even outside the hangar, and callers such as VipShopPage use it without a
// check.
Ref<VipManager> VipManager::Instance()
{
    if (instance)
        return instance;
    // A manager of no scene, which has no products and shows nothing.
    static const Ref<SceneObject> nowhere = [] {
        const Ref<SceneObject> object = SceneObject::Create("VipManager");
        object->KeepAcrossScenes();
        object->SetActive(false);
        return object;
    }();
    // The fallback object outlives the scenes, so a manager added by an earlier call is found
    // again and no second one is made.
    const Ref<VipManager> manager = nowhere->Get<VipManager>();
    return manager ? manager : nowhere->Add<VipManager>();
}

bool VipManager::IsPlayerVip()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    return profile && profile->IsPlayerVIP();
}

bool VipManager::LastSessionVipStatus()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    return profile && profile->lastSessionVipStatus;
}

void VipManager::SetLastSessionVipStatus(bool value)
{
    if (const Ref<ProfileInfo> profile = ProfileInfo::Instance())
        profile->lastSessionVipStatus = value;
}

float VipManager::VipExpRate()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    return profile ? profile->VipExpRate() : 1;
}

float VipManager::VipSilverRate()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    return profile ? profile->VipSilverRate() : 1;
}

void VipManager::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void VipManager::Describe(Fields& field)
{
    field("btnBuyVip", btnBuyVip);
    field("lblBuyVip", lblBuyVip);
    field("VipIcons", VipIcons);
    field("CommonIcons", CommonIcons);
    field("VipDimmedIcons", VipDimmedIcons);
    field("TimeLabels", TimeLabels);
    field("vipIconSquad", vipIconSquad);
}

void VipManager::OnWake()
{
    instance = this;
    // Comes before the check below, so the price list exists even for a manager that was given no
    // broker or profile.
    BuildVipPrices();
    if (!broker || !profile)
        return;
    broker->Receive<VipStatusUpdatedMessage>().Subscribe(
        {this, [this](const VipStatusUpdatedMessage& message) { OnVipStatusUpdated(message.isPlayerVIP); }});
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(OnProfileLoaded));
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(UpdateL10NAgents));
    broker->Receive<PageChangedMessage>().Subscribe(
        {this, [this](const PageChangedMessage& message) { OnPageChanged(message.activePageName); }});
    SetExpirationTime(SecondsLeft(*profile));
    // This manager subscribed to the same message above, so the first state of the marks and the
    // countdown takes the same path as later changes.
    broker->Publish(VipStatusUpdatedMessage{profile->IsPlayerVIP()});
}

void VipManager::OnStart()
{
    UpdateL10NAgents();
}

void VipManager::OnDestroy()
{
    // Another manager may have registered itself in the meantime, and the one that goes away must
    // not erase it.
    if (instance == this)
        instance = nullptr;
}

void VipManager::BuildVipPrices()
{
    VipPrices.clear();
    for (const auto& [id, product] : GameData::productCatalog)
        if (product->Type() == CorvaneProduct::ProductType::Vip)
            VipPrices.emplace_back(product);
    std::ranges::stable_sort(VipPrices, {}, &VipPrice::VipDurationDays);
}

void VipManager::UpdateL10NAgents()
{
    if (lblBuyVip)
        lblBuyVip->SetText(Localizer::GetText("lblBuy") + " VIP");
}

void VipManager::UpdateVipStatus(bool isVip)
{
    // A second countdown beside a running one would take two seconds off for each second that
    // passes.
    if (isVip && !countdownRunning)
        EvaluateExpirationTime();
    for (const Ref<SceneObject>& icon : VipIcons)
        if (icon)
            icon->SetActive(isVip);
    for (const Ref<SceneObject>& icon : CommonIcons)
        if (icon)
            icon->SetActive(!isVip);
    for (const Ref<Sprite>& sprite : VipDimmedIcons) {
        if (!sprite)
            continue;
        Color color = sprite->GetColor();
        color.a = isVip ? 1 : TRANSPARENCY_RATE;
        sprite->SetColor(color);
    }
    // Takes back the larger tank that came with VIP. It applies only while the maximum is exactly
    // the VIP amount, and not to an owner of the extra fuel unit; fuel above the standard amount
    // is cut down to it.
    if (!isVip && profile && !profile->vehicleUpgrades.Contains(EXTRA_FUEL_UNIT) &&
        profile->MaxFuel() == GameData::MAX_GAME_FUEL_AMOUNT) {
        profile->SetMaxFuel(GameData::STANDART_FUEL_CAN_AMOUNT);
        if (profile->Fuel() > GameData::STANDART_FUEL_CAN_AMOUNT)
            profile->SetFuel(GameData::STANDART_FUEL_CAN_AMOUNT);
    }
}

// Takes one second off and calls itself again a second later. With 2 left, the first call writes
// 1, the second writes 0, and the third finds nothing left and ends the VIP state, so the labels
// show 0 for a second before the marks change.
void VipManager::EvaluateExpirationTime()
{
    countdownRunning = true;
    if (expirationTime < 1) {
        // Cleared so that a VIP bought later can start a new countdown.
        countdownRunning = false;
        if (profile)
            profile->SetIsPlayerVIP(false);
        UpdateVipStatus(false);
        return;
    }
    SetExpirationTime(expirationTime - 1);
    WriteTimeLabels(expirationTime);
    CallAfter(1, BIND(EvaluateExpirationTime));
}

void VipManager::WriteTimeLabels(std::int64_t seconds)
{
    expirationString = Clock::GetTimerString(seconds);
    for (const Ref<Label>& label : TimeLabels)
        if (label)
            label->SetText(Localizer::GetText("lblVipTimer", expirationString));
}

/// The expiration comes first: a countdown started before it would find no time left and end the VIP just bought.
void VipManager::RefreshExpirationTime()
{
    if (!profile)
        return;
    // A date already past leaves expirationTime untouched, and a running countdown reaches zero by
    // itself.
    if (profile->VipExpirationDate() > static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp())) {
        SetExpirationTime(SecondsLeft(*profile));
        if (LastSessionVipStatus() != profile->IsPlayerVIP() && HangarController::FirstEnter())
            SetLastSessionVipStatus(profile->IsPlayerVIP());
    }
}

void VipManager::OnVipStatusUpdated(bool isVip)
{
    RefreshExpirationTime();
    UpdateVipStatus(isVip);
}

void VipManager::OnProfileLoaded()
{
    if (profile)
        OnVipStatusUpdated(profile->IsPlayerVIP());
}

void VipManager::OnPageChanged(const std::string& activePage)
{
    const bool isVip = profile && profile->IsPlayerVIP();
    if (btnBuyVip)
        btnBuyVip->SetActive(!isVip && activePage == MAIN_MENU);
    // Catches the second between the tick that reached 0 and the one that ends the VIP state.
    if (isVip && expirationTime == 0) {
        profile->SetIsPlayerVIP(false);
        WriteTimeLabels(0);
    }
    // One less is what the next tick will write: with 90 left the labels show 89 here, and the
    // tick sets and writes 89 too.
    if (activePage.find("VipShop") != std::string::npos && expirationTime >= 1)
        WriteTimeLabels(expirationTime - 1);
}

// Only ever turns the mark on; cells that are null or hold no item are passed over.
void VipManager::CheckVehicleSelectors()
{
    if (!vipIconSquad || !IsPlayerVip())
        return;
    const bool any = std::ranges::any_of(VehicleShop::Selectors, [](const auto& entry) {
        const Ref<VehicleShopItemCell>& cell = entry.second;
        return cell && cell->ShopItem() && cell->ShopItem()->IsForVip();
    });
    if (any)
        vipIconSquad->SetActive(true);
}

void VipManager::OnVipPurchased()
{
    // Has to be decided before the call below, which reads it to tell a first purchase from a
    // renewal.
    firstPurchase = !IsPlayerVip();
    OnVipPurchaseSucceeded();
}

void VipManager::OnVipPurchaseSucceeded()
{
    if (broker)
        broker->Publish(VipAccountPurchasedMessage{});
    Logger::Warning("Congratulations! You are VIP now.");
    if (const Ref<CorvaneSplashScreen> splash = CorvaneSplashScreen::Instance())
        splash->SetActiveWaitingIndicator(false);
    // A renewal stops here: its owner has the VIP tank already, and the hangar need not be loaded
    // again.
    if (!firstPurchase || !profile)
        return;
    // UpdateVipStatus recognises the VIP tank by this very maximum when it takes the tank back.
    profile->SetMaxFuel(GameData::MAX_GAME_FUEL_AMOUNT);
    profile->SetFuel(GameData::MAX_GAME_FUEL_AMOUNT);
    SocialSettings::IsHangarReloadRequired = true;
    Loading::gotoLoadingScene();
}
