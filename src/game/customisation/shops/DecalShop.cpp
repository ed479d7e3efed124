/*
 * Adapts the shared rental page to decals: it supplies the server paths, the catalogue, the worn
 * id and the calls that change the model. The base class drives it all and calls these overrides
 * during selection, renting and closing.
 */
#include "game/customisation/shops/DecalShop.h"

#include "engine/content/Fields.h"
#include "engine/inject/SignalBus.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/shops/CurrentRents.h"
#include "game/customisation/shops/DecalShopItemCell.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/ShopManager.h"
#include "game/shop/units/UserVehicle.h"
#include "game/startup/SignalManager.h"
#include "game/startup/Signals.h"

REGISTER_COMPONENT(DecalShop);

void DecalShop::OnWake()
{
    instance = this;
    // These replace the base class's defaults and must be set before the first request, since Send
    // reads them each time.
    rentPath = "/shop/buyDecal";
    installPath = "/shop/installDecal";
    bodykitFieldName = "decalId";
}

ShopPageBase::ItemList DecalShop::ShopItems() const
{
    const auto& items = ShopItemPool<Decal>::Items();
    return {items.begin(), items.end()};
}

int DecalShop::CurrentBodykitId() const
{
    return Shop::RequireCurrentVehicle().Upgrades()->DecalId();
}

std::optional<PurchasedDecal> DecalShop::GetOwned(int id) const
{
    return CurrentRents::OfDecal(id);
}

Task<> DecalShop::ForcedFillPanel_Async()
{
    return FillCells_Async(ShopItems(), ShopManager::Instance()->decalShopItemCellPrefab);
}

void DecalShop::TryOnBodykit(const std::shared_ptr<Bodykit>& item)
{
    // Without a current unit, trying on is skipped, whereas ending a trial requires one.
    if (Shop::CurrentVehicle && item)
        Shop::CurrentVehicle->TryOnDecal(std::dynamic_pointer_cast<Decal>(item));
}

void DecalShop::EndBodykitTrialWith(const std::shared_ptr<Bodykit>& item)
{
    Shop::RequireCurrentVehicle().EndDecalTrialWith(std::dynamic_pointer_cast<Decal>(item));
}

void DecalShop::OnRentSuccess(const Bodykit& item)
{
    // The base step comes first, so the page already shows the installed decal when the signal
    // reaches its listeners.
    BodyKitShop::OnRentSuccess(item);
    SignalManager::Bus()->TryFire(DecalBoughtSignal{{item.id}, DiscountInView()});
}
