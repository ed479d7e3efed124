/*
 * Shows a unit's list price in the old row and, if the unit in view has a live offer, the
 * discounted price in the main one.
 */
#include "game/shop/boxes/HangarSaleBuyingBox.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/bank/offers/VehicleOffer.h"
#include "game/bank/offers/VehicleOffersController.h"
#include "game/shop/Shop.h"
#include "game/shop/units/UserVehicle.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/shop/units/VehicleShop.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(HangarSaleBuyingBox);

void HangarSaleBuyingBox::Describe(Fields& field)
{
    HangarBuyingBox::Describe(field);
    oldPriceWidgets.DescribeAsOld(field);
}

void HangarSaleBuyingBox::SetPrice(const std::optional<::Price>& listPrice)
{
    SetOldPrice(listPrice);
    const Ref<VehicleOffersController> offers = VehicleOffersController::Instance();
    // The offer counts only while the unit shop is the active page, because VehicleInView outlives
    // the page and may still name a unit elsewhere.
    const bool inShop = GUIPager::ActivePageName() == VehicleShop::PAGE_NAME;
    const std::shared_ptr<VehicleInfo> unit = Shop::VehicleInView ? Shop::VehicleInView->Info() : nullptr;
    const Ref<VehicleOffer> offer = offers && inShop && unit ? offers->LiveOffer(unit->id) : nullptr;
    // With a list price of 500 and an offer of 350, the old row shows 500, and Price() returns
    // 350. Without an offer both get 500.
    HangarBuyingBox::SetPrice(offer ? std::optional(offer->DiscountPrice()) : listPrice);
}
