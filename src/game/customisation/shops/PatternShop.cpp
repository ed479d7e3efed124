/*
 * Adapts the shared rental page to camouflage patterns, with their own server paths, catalogue and
 * calls on the unit's model. The base class decides when each override runs. On top of that, this
 * page tells the rest of the game about each selection and each purchase.
 */
#include "game/customisation/shops/PatternShop.h"

#include "engine/content/Fields.h"
#include "engine/inject/SignalBus.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/shops/CurrentRents.h"
#include "game/customisation/shops/PatternShopItemCell.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/ShopManager.h"
#include "game/shop/units/UserVehicle.h"
#include "game/startup/SignalManager.h"
#include "game/startup/Signals.h"

REGISTER_COMPONENT(PatternShop);

void PatternShop::OnWake()
{
    instance = this;
    // Send reads these three for each request, so they have to be in place before the player can
    // rent.
    rentPath = "/shop/buyCamouflage";
    installPath = "/shop/installCamouflage";
    bodykitFieldName = "camouflageId";
}

ShopPageBase::ItemList PatternShop::ShopItems() const
{
    const auto& items = ShopItemPool<Pattern>::Items();
    return {items.begin(), items.end()};
}

int PatternShop::CurrentBodykitId() const
{
    return Shop::RequireCurrentVehicle().Upgrades()->CamouflageId();
}

std::optional<PurchasedPattern> PatternShop::GetOwned(int id) const
{
    return CurrentRents::OfPattern(id);
}

Task<> PatternShop::ForcedFillPanel_Async()
{
    return FillCells_Async(ShopItems(), ShopManager::Instance()->patternShopItemCellPrefab);
}

void PatternShop::TryOnBodykit(const std::shared_ptr<Bodykit>& item)
{
    // Needs a current unit. The cast gives null for an item that is not a pattern.
    Shop::RequireCurrentVehicle().TryOnCamouflage(std::dynamic_pointer_cast<Pattern>(item));
}

void PatternShop::EndBodykitTrialWith(const std::shared_ptr<Bodykit>& item)
{
    // A null item passes through the cast as null, which takes the pattern off the model.
    Shop::RequireCurrentVehicle().EndCamouflageTrialWith(std::dynamic_pointer_cast<Pattern>(item));
}

void PatternShop::OnRentSuccess(const Bodykit& item)
{
    // The sound and the action box come first, then the signal and the message, so listeners find
    // the page up to date.
    BodyKitShop::OnRentSuccess(item);
    SignalManager::Bus()->TryFire(CamouflageBoughtSignal{{item.id}, DiscountInView()});
    broker->Publish(CamouflageBoughtMessage{item.id});
}

void PatternShop::SelectBodykit(const Ref<ToggleButton>& toggle, bool immediately, bool playSound)
{
    BodyKitShop::SelectBodykit(toggle, immediately, playSound);
    // Sent after the base call, which sets the id in view. It goes out for selections made as the
    // page opens too, while BodyKitSelectedMessage follows only a use of the toggle.
    broker->Publish(PatternSelectedMessage{BodyKitInViewId()});
}
