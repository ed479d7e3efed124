/*
 * Shows one discounted crew in an offer frame, with its picture, name and both prices, and leads
 * to the crews shop. SetShopItem looks the crew up by the offer's id, and the other methods work
 * on that stored item. UpdateItem then decides whether the frame is seen, and sets the prices only
 * when it is.
 */
#include "game/bank/offers/CrewOffer.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/bank/offers/SpecialOfferPrefab.h"
#include "game/bank/offers/SpriteCollection.h"
#include "game/bank/offers/SpriteCollectionsContainer.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/crews/CrewsGroup.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/hangar/HangarPages.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/prices/OldPriceRenderer.h"
#include "game/ui/prices/PriceRenderer.h"

REGISTER_COMPONENT(CrewOffer);

void CrewOffer::DoSubscription()
{
    ShopOffer::DoSubscription();
    // Nothing announces a filled crews shop yet; the clock, the controller's refresh and the page's opening update it.
    broker->Receive<CrewShopFilledMessage>().Subscribe({this, [this] { UpdateSaleSticker(); }});
}

// The crew is stored even when there is no frame; a missing manager, catalogue or entry leaves it
// null, which the other methods test for. Only the picture needs the frame.
void CrewOffer::SetShopItem()
{
    const Ref<CrewsManager> crews = CrewsManager::Instance();
    const std::shared_ptr<CrewsGroup> data = crews ? crews->Data() : nullptr;
    crewShopItem = data ? data->Item(id) : nullptr;
    if (!offerFrame || !crewShopItem)
        return;
    const Ref<SpriteCollectionsContainer> collections = SpriteCollectionsContainer::Instance();
    const auto collection = collections ? (*collections)[SpecialOfferType::CrewOffer] : nullptr;
    if (collection)
        collection->Show(*offerFrame->SprProduct(),
                         Format(offerFrame->FormatSpriteName(), crewShopItem->HangarShopItemSprite()));
}

// A crew that was not found counts as not owned.
bool CrewOffer::IsOwned() const
{
    return crewShopItem && CrewsExtensions::IsPurchased(*crewShopItem);
}

bool CrewOffer::IsInShop() const
{
    return GUIPager::ActivePageName() == HangarPages::CREWS_SHOP;
}

void CrewOffer::UpdateItem()
{
    SpecialOffer::UpdateItem();
    // For an ended offer nothing is done beyond the base update.
    if (!offerFrame || !crewShopItem || Remain() < 1)
        return;
    if (IsOwned()) {
        ShowFrame(false);
        return;
    }
    // An unowned crew must be both unlocked and meant for the installed unit. One that fails stays
    // an offer but is hidden, and a later update can show it again.
    const bool fits = !crewShopItem->LockCondition() && CrewsExtensions::IsForInstalledUnit(*crewShopItem);
    ShowFrame(fits);
    if (fits)
        SetPrice();
}

void CrewOffer::SetInfo()
{
    if (const Ref<Label>& info = offerFrame->Info(); info && crewShopItem)
        info->SetText(crewShopItem->CrewName());
}

// The two prices are looked up separately: if there is no discount price, the last one shown
// stays, and the old price can still be set.
void CrewOffer::SetPrice()
{
    if (!crewShopItem)
        return;
    if (const std::optional<Price> price = CrewsExtensions::GetActualDiscountPrice(*crewShopItem)) {
        discountPrice = *price;
        offerFrame->GetPriceRenderer()->SetPrice(*price);
    }
    if (const Ref<OldPriceRenderer>& old = offerFrame->GetOldPriceRenderer())
        if (const std::optional<Price> full = CrewsExtensions::GetActualPrice(*crewShopItem))
            old->SetOldPrice(*full);
}

void CrewOffer::BtnBuyClickHandler(Ref<Touchable>)
{
    if (CrewsVM* const crews = ActiveCrewsVM(crewsVM)) {
        // Selection mode and the crew are set before the page changes, so the shop opens on this
        // crew. Without an active view model the page opens all the same.
        crews->SetIsSelectionMode(true);
        crews->SetCurrent(id);
    }
    GUIPager::SetActivePage(HangarPages::CREWS_SHOP, true, false);
}
