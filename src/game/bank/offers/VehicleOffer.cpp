/*
 * Runs the offer of one discounted vehicle: it fills the offer frame with a picture, a name and a
 * price, and keeps the sale sticker on the vehicle's shop cell in step with the time left and with
 * ownership. SetShopItem finds the shop item, and the name, the price and the sticker logic all do
 * nothing while that item is null. The cell is looked up by id each time it is needed, and the
 * sticker taken from it is kept between updates.
 */
#include "game/bank/offers/VehicleOffer.h"

#include "engine/content/ComponentType.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/offers/SpecialOfferData.h"
#include "game/bank/offers/SpecialOfferPrefab.h"
#include "game/bank/offers/SpriteCollection.h"
#include "game/bank/offers/SpriteCollectionsContainer.h"
#include "game/bank/offers/VehicleOffersController.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/MenuController.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/hangar/models/HangarVehiclesHolder.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/Shop.h"
#include "game/shop/boxes/HangarBuyingBox.h"
#include "game/shop/units/UserVehicle.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/shop/units/VehiclePool.h"
#include "game/shop/units/VehicleShop.h"
#include "game/shop/units/VehicleShopItemCell.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/prices/OldPriceRenderer.h"
#include "game/ui/prices/PriceRenderer.h"
#include "game/ui/prices/SaleSticker.h"

REGISTER_COMPONENT(VehicleOffer);

namespace {

Ref<VehicleShopItemCell> CellOf(int id)
{
    const Ref<VehicleShopItemCell>* cell = VehicleShop::Selectors.Find(id);
    return cell ? *cell : nullptr;
}

} // namespace

void VehicleOffer::DoSubscription()
{
    ShopOffer::DoSubscription();
    // Once the shop has been filled, the sticker is fetched from the cell again, so the view does
    // not go on using one from before.
    broker->Receive<UnitShopFilledMessage>().Subscribe({this, [this] { UpdateSaleSticker(); }});
}

bool VehicleOffer::AttachToCell()
{
    if (TakeCellSticker())
        return true;
    ShowFrame(false);
    // ParseOffers stores the view only after this method returns true, so the removal matters for
    // a call made later, when the table would otherwise keep a destroyed view.
    if (const Ref<VehicleOffersController> controller = VehicleOffersController::Instance())
        controller->Forget(id);
    Destroy();
    return false;
}

// True means that the cell exists, not that it has a sticker, which is why UpdateItem tests
// saleSticker as well. Without a cell the sticker taken earlier stays in place.
bool VehicleOffer::TakeCellSticker()
{
    const Ref<VehicleShopItemCell> cell = CellOf(id);
    if (!cell)
        return false;
    saleSticker = cell->saleSticker;
    return true;
}

void VehicleOffer::UpdateSaleSticker()
{
    TakeCellSticker();
    UpdateItem();
}

bool VehicleOffer::IsOwned() const
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    return profile && profile->vehicleUpgrades.Contains(id);
}

bool VehicleOffer::IsInShop() const
{
    return GUIPager::ActivePageName() == VehicleShop::PAGE_NAME;
}

void VehicleOffer::SetShopItem()
{
    // Assigned before the early return, so the other methods see the new item even when there is
    // no frame to draw on.
    vehicleShopItem = VehiclePool::GetItemById(id);
    if (!offerFrame || !vehicleShopItem)
        return;
    const Ref<HangarVehiclesHolder> holder = HangarVehiclesHolder::Instance();
    const Ref<HangarVehicle> slot = holder ? holder->GetByIdOrDefault(id) : nullptr;
    const Ref<SpriteCollectionsContainer> collections = SpriteCollectionsContainer::Instance();
    const auto collection = collections ? (*collections)[SpecialOfferType::VehicleOffer] : nullptr;
    // The picture goes by the technical name of the hangar slot. If the slot, the collection or
    // the picture is missing, the frame keeps the picture it had.
    if (slot && collection)
        collection->Show(*offerFrame->SprProduct(), slot->TechnicalName());
}

void VehicleOffer::UpdateItem()
{
    SpecialOffer::UpdateItem();
    if (!offerFrame || !vehicleShopItem)
        return;

    // An expired offer loses its sticker, whoever owns the vehicle. An owned vehicle loses sticker
    // and frame, and otherwise both are shown. A vehicle that is hidden, coming soon or without a
    // sticker matches no branch and is left as it is.
    if (Remain() < 1) {
        ShowCellSticker(false);
        const bool inView = Shop::VehicleInView && Shop::VehicleInView->Info() && Shop::VehicleInView->Info()->id == id;
        // If the offer runs out while the player has this vehicle in view in the shop, the open
        // buying box is given the item's listed price, the same one that SetPrice starts from.
        if (IsInShop() && inView && !IsOwned()) {
            MenuController::SetActionBoxType(ActionBoxType::Buy);
            if (const Ref<HangarBuyingBox> box = MenuController::CurrentActionBox())
                box->SetPrice(vehicleShopItem->Price());
        }
    } else if (IsOwned()) {
        ShowCellSticker(false);
        ShowFrame(false);
    } else if (!vehicleShopItem->IsHidden() && !vehicleShopItem->IsComingSoon() && TakeCellSticker() && saleSticker) {
        ShowFrame(true);
        ShowCellSticker(true);
    }
}

// Needs a frame: offerFrame is used here and in SetPrice without a test.
void VehicleOffer::SetInfo()
{
    if (const Ref<Label>& info = offerFrame->Info(); info && vehicleShopItem)
        info->SetText(vehicleShopItem->vehicleName);
}

void VehicleOffer::SetPrice()
{
    const std::optional<Price> listed = vehicleShopItem ? vehicleShopItem->Price() : std::nullopt;
    if (!listed)
        return;
    const Price full = *listed;
    // The discount changes the amount, while the currency is carried over from the listed price.
    discountPrice = {OfferPrices::UnitPrice(full.value, discount), full.currency};
    offerFrame->GetPriceRenderer()->SetPrice(discountPrice);
    if (const Ref<OldPriceRenderer>& old = offerFrame->GetOldPriceRenderer())
        old->SetOldPrice(full);
}

void VehicleOffer::BtnBuyClickHandler(Ref<Touchable>)
{
    // The page is opened before the cell's toggle is clicked on the player's behalf. Without a
    // cell the shop still opens, with no click.
    GUIPager::SetActivePage(VehicleShop::PAGE_NAME, true, false);
    if (const Ref<VehicleShopItemCell> cell = CellOf(id))
        cell->toggle->Item()->Click();
}
