/*
 * Shows the list price of a pattern or decal in the old row and the price of its live offer in the
 * main one. SetPrice finds the offer itself, from the active page and the item in view there, so
 * the page has to be active and its item chosen before the price is set.
 */
#include "game/shop/boxes/HangarSaleRentBox.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/bank/offers/DecalOffersController.h"
#include "game/bank/offers/PatternOffer.h"
#include "game/bank/offers/PatternOffersController.h"
#include "game/customisation/shops/DecalShop.h"
#include "game/customisation/shops/PatternShop.h"
#include "game/ui/pages/GUIPager.h"

namespace {

/// The offer of the item that the open camouflage or weapon shop shows, while it is on sale.
Ref<PatternOffer> OfferInView()
{
    const std::string page = GUIPager::ActivePageName();
    // A shop that exists but isn't the active page is passed over. If the active shop has no
    // offers controller, the search runs on, the page name fails the other test, and the result is
    // none.
    if (const Ref<PatternShop> shop = PatternShop::Instance(); shop && page == PatternShop::PAGE_NAME)
        if (const Ref<PatternOffersController> offers = PatternOffersController::Instance())
            return offers->LiveOffer(shop->BodyKitInViewId());
    if (const Ref<DecalShop> shop = DecalShop::Instance(); shop && page == DecalShop::PAGE_NAME)
        if (const Ref<DecalOffersController> offers = DecalOffersController::Instance())
            return offers->LiveOffer(shop->BodyKitInViewId());
    return nullptr;
}

} // namespace

REGISTER_COMPONENT(HangarSaleRentBox);

void HangarSaleRentBox::Describe(Fields& field)
{
    HangarRentBox::Describe(field);
    oldPriceWidgets.DescribeAsOld(field);
}

void HangarSaleRentBox::SetPrice(const std::optional<::Price>& listPrice)
{
    SetOldPrice(listPrice);
    const Ref<PatternOffer> offer = OfferInView();
    // The qualified call reaches the base version, which stores and draws the price; an
    // unqualified one would call this override again without end.
    HangarRentBox::SetPrice(offer ? std::optional(offer->DiscountPrice()) : listPrice);
}
