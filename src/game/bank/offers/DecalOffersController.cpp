/*
 * Supplies the weapon side of the shared rent offers: the list from GameData, the items from the
 * Decal pool, and DecalOffer objects. The inherited ParseOffers calls these methods while it
 * builds the offers. Lock and VIP state come from the shop's cells instead of the pool, so they
 * can be told only while the weapon has a cell.
 */
#include "game/bank/offers/DecalOffersController.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "game/bank/offers/PatternOffer.h"
#include "game/core/logging/Log.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/shops/BodyKitShop.h"
#include "game/customisation/shops/DecalShopItemCell.h"
#include "game/shop/ShopItemPool.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(DecalOffersController);

namespace {

/// The cells of the bodykit shops are those of the shop filled last, so only a weapon's own cell counts.
Ref<BodykitShopItemCell> DecalCellOf(int id)
{
    const Ref<BodykitShopItemCell>* cell = BodyKitShop::Selectors.Find(id);
    if (!cell || !*cell || !dynamic_cast<DecalShopItemCell*>(cell->Get()) || !(*cell)->ShopItem())
        return nullptr;
    return *cell;
}

} // namespace

void DecalOffersController::OnWake()
{
    instance = this;
    SpecialOffersController::OnWake();
}

void DecalOffersController::OnDestroy()
{
    SpecialOffersController::OnDestroy();
    if (instance == this)
        instance = nullptr;
}

// Returned by reference to the list in GameData, so a list loaded later is seen at the next call.
const std::shared_ptr<engine::ValueList>& DecalOffersController::OffersList() const
{
    return GameData::decalOffersList;
}

// Without a pool the result is empty, and the inherited ParseOffers then finds no record visible
// and makes no offers.
std::vector<std::shared_ptr<Bodykit>> DecalOffersController::ActualItems() const
{
    std::vector<std::shared_ptr<Bodykit>> items;
    if (const Ref<ShopItemPool<Decal>> pool = ShopItemPool<Decal>::Instance())
        for (const std::shared_ptr<Decal>& item : pool->GetActualItems())
            items.push_back(item);
    return items;
}

std::shared_ptr<Bodykit> DecalOffersController::ItemById(int id) const
{
    return ShopItemPool<Decal>::GetItemById(id);
}

Ref<PatternOffer> DecalOffersController::MakeOffer(Ref<SpecialOfferPrefab>& frame)
{
    // The false asks for a normal frame, so weapon offers have no big ones.
    return CreateOffer<DecalOffer>(SpecialOfferType::DecalOffer, false, frame);
}

void DecalOffersController::InitializeOffer(const Ref<PatternOffer>& offer, const SpecialOfferData& record,
                                            const Ref<SpecialOfferPrefab>& frame) const
{
    offer->InitializeForDecalShop(record.Id, record.Discount, record.EndTime, frame);
}

// False also covers a missing cell or a failed check. ParseOffers then keeps the record, so a
// weapon whose shop is not filled yet can still get an offer.
bool DecalOffersController::IsOfferedItemIsLocked(int id) const
{
    try {
        if (const Ref<BodykitShopItemCell> cell = DecalCellOf(id))
            return cell->ShopItem()->LockCondition();
        Logger::Info(Format("[DecalOffersController] DecalShop.Selectors is null or doesn't contain id {0}", id));
    } catch (const std::exception& error) {
        Log::Error(
            Format("[DecalOffersController] Error checking lock condition for decal {0}: {1}", id, error.what()));
    }
    return false;
}

// As with the lock, an unknown weapon counts as an ordinary one, and the log tells a missing cell
// from an exception.
bool DecalOffersController::IsVipOffer(int id) const
{
    try {
        if (const Ref<BodykitShopItemCell> cell = DecalCellOf(id))
            return cell->ShopItem()->IsForVip();
        Logger::Info(Format("[DecalOffersController] DecalShop.Selectors is null or doesn't contain id {0}", id));
    } catch (const std::exception& error) {
        Log::Error(Format("[DecalOffersController] Error checking VIP status for decal {0}: {1}", id, error.what()));
    }
    return false;
}
