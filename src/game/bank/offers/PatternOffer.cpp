/*
 * Shows a discounted camouflage or weapon in an offer frame and keeps the sale sticker on its shop
 * cell in step. PatternOffer holds the whole flow, and DecalOffer replaces only the parts that
 * differ: item, rent, formatter, shop, cell type and message. SetShopItem stores the item and its
 * formatter, which the text and price methods then read. UpdateItem chooses between showing the
 * offer and resetting it, by time left and ownership.
 */
#include "game/bank/offers/PatternOffer.h"

#include "engine/base/Text.h"
#include "engine/content/ComponentType.h"
#include "engine/widgets/Label.h"
#include "game/bank/offers/SpecialOfferData.h"
#include "game/bank/offers/SpecialOfferPrefab.h"
#include "game/bank/offers/SpriteCollection.h"
#include "game/bank/offers/SpriteCollectionsContainer.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/customisation/shops/BodyKitShop.h"
#include "game/customisation/shops/BodykitBonusFormatter.h"
#include "game/customisation/shops/CurrentRents.h"
#include "game/customisation/shops/DecalShop.h"
#include "game/customisation/shops/DecalShopItemCell.h"
#include "game/customisation/shops/PatternShop.h"
#include "game/customisation/shops/PatternShopItemCell.h"
#include "game/hangar/MenuController.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/boxes/HangarRentBox.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/prices/OldPriceRenderer.h"
#include "game/ui/prices/PriceRenderer.h"
#include "game/ui/prices/SaleSticker.h"

REGISTER_COMPONENT(PatternOffer);
REGISTER_COMPONENT(DecalOffer);

void PatternOffer::DoSubscription()
{
    ShopOffer::DoSubscription();
    SubscribeShopFilled();
}

// Kept apart from DoSubscription so that a weapon offer can listen for its own shop's message
// instead of this one.
void PatternOffer::SubscribeShopFilled()
{
    broker->Receive<PatternShopFilledMessage>().Subscribe({this, [this] { UpdateSaleSticker(); }});
}

std::shared_ptr<Bodykit> PatternOffer::FindItem() const
{
    return ShopItemPool<Pattern>::GetItemById(id);
}

std::unique_ptr<BodykitBonusFormatter> PatternOffer::MakeFormatter() const
{
    return std::make_unique<PatternBonusFormatter>();
}

Ref<BodyKitShop> PatternOffer::ItsShop() const
{
    return PatternShop::Instance();
}

bool PatternOffer::IsItsCell(const BodykitShopItemCell& cell) const
{
    return dynamic_cast<const PatternShopItemCell*>(&cell) != nullptr;
}

// Owned means that a rent of this pattern exists now, so the answer can change back when the rent
// is gone.
bool PatternOffer::IsOwned() const
{
    return CurrentRents::OfPattern(id).has_value();
}

bool PatternOffer::IsInShop() const
{
    const Ref<BodyKitShop> shop = ItsShop();
    return shop && GUIPager::ActivePageName() == shop->GuiPageName();
}

void PatternOffer::SetShopItem()
{
    bodykitBonusFormatter = MakeFormatter();
    bodykit = FindItem();
}

// The cells of both shops are looked up in one table, so the type check keeps an offer from taking
// the sticker of another kind with the same id. When no cell fits, the earlier sticker is kept.
void PatternOffer::TakeCellSticker()
{
    const Ref<BodykitShopItemCell>* cell = BodyKitShop::Selectors.Find(id);
    if (cell && *cell && IsItsCell(**cell))
        saleSticker = (*cell)->saleSticker;
}

void PatternOffer::UpdateSaleSticker()
{
    // The sticker must be taken first, because UpdateItem switches it on or off.
    TakeCellSticker();
    UpdateItem();
}

void PatternOffer::OnLanguageChangeMessageHandler()
{
    // The formatter's names are renewed before SetInfo reads them; the other way round the frame
    // would keep the old language.
    if (bodykitBonusFormatter)
        bodykitBonusFormatter->UpdateLocalizedParametersNames();
    if (offerFrame)
        SetInfo();
}

// With time left and no rent, the frame and sticker show. With time left and a rent, the frame is
// hidden and the offer reset. With no time left only the reset runs, and the frame is left to the
// base update.
void PatternOffer::UpdateItem()
{
    SpecialOffer::UpdateItem();
    if (!offerFrame || !bodykit)
        return;
    SetPrice();
    if (Remain() >= 1 && !IsOwned()) {
        ShowFrame(true);
        SetInfo();
        ShowCellSticker(true);
    } else if (Remain() >= 1) {
        ShowFrame(false);
        ResetItem();
    } else {
        ResetItem();
    }
}

// The caller must have checked that bodykit is set. Sticker and timer are dropped in each case,
// while the rent box is touched only for an unowned item that is in view in its open shop.
void PatternOffer::ResetItem()
{
    ShowCellSticker(false);
    UnsubscribeFromTimer();
    const Ref<BodyKitShop> shop = ItsShop();
    // IsInShop() is true only when the shop exists, so the test order keeps a null shop from being
    // used.
    if (IsOwned() || !IsInShop() || shop->BodyKitInViewId() != id)
        return;
    MenuController::SetActionBoxType(ActionBoxType::Rent);
    if (const Ref<HangarRentBox> box = BodyKitShop::RentBox()) {
        // The player may be looking at this item as its offer ends, so the box goes back to the
        // full price at once.
        box->SetPrice(bodykit->Price());
        box->SetBonusStatusText(*bodykit);
    }
}

void PatternOffer::SetInfo()
{
    // The bonus text puts a line break before each of its lines; the frame's corner starts with the first gain.
    if (const Ref<Label>& info = offerFrame->Info(); info && bodykit && bodykitBonusFormatter)
        info->SetText(Text::TrimStart(bodykitBonusFormatter->GetFormattedBonus(*bodykit), "\n"));
}

void PatternOffer::SetPrice()
{
    const std::optional<Price> full = bodykit ? bodykit->Price() : std::nullopt;
    if (!full)
        return;
    // Only the amount is reduced; the currency is that of the full price. Without a full price
    // neither label is changed.
    discountPrice = {OfferPrices::BodykitPrice(full->value, discount), full->currency};
    offerFrame->GetPriceRenderer()->SetPrice(discountPrice);
    if (const Ref<OldPriceRenderer>& old = offerFrame->GetOldPriceRenderer())
        old->SetOldPrice(*full);
}

// The collection is chosen by Kind() and the picture in it by the item's id string; if either is
// missing, the frame keeps its picture.
void PatternOffer::SetSprite()
{
    const Ref<SpriteCollectionsContainer> collections = SpriteCollectionsContainer::Instance();
    const auto collection = collections ? (*collections)[Kind()] : nullptr;
    if (bodykit && collection)
        collection->Show(*offerFrame->SprProduct(), bodykit->IdString());
}

void PatternOffer::BtnBuyClickHandler(Ref<Touchable>)
{
    const Ref<BodyKitShop> shop = ItsShop();
    if (!shop)
        return;
    // The shop's page is opened before the item is selected in it. Without a shop the click does
    // nothing.
    GUIPager::SetActivePage(shop->GuiPageName(), true, false);
    shop->SelectBodyKit(id);
}

bool DecalOffer::IsOwned() const
{
    return CurrentRents::OfDecal(id).has_value();
}

std::shared_ptr<Bodykit> DecalOffer::FindItem() const
{
    return ShopItemPool<Decal>::GetItemById(id);
}

// Unlike the pattern's formatter, this one is given the calculator and the active crews view
// model, so a weapon's bonus text can draw on both.
std::unique_ptr<BodykitBonusFormatter> DecalOffer::MakeFormatter() const
{
    return std::make_unique<DecalBonusFormatter>(calculator, ActiveCrewsVM(crewsVM));
}

Ref<BodyKitShop> DecalOffer::ItsShop() const
{
    return DecalShop::Instance();
}

bool DecalOffer::IsItsCell(const BodykitShopItemCell& cell) const
{
    return dynamic_cast<const DecalShopItemCell*>(&cell) != nullptr;
}

// PatternOffer::DoSubscription reaches this in place of the pattern's version, so a filled weapon
// shop refreshes the sticker and then the offer.
void DecalOffer::SubscribeShopFilled()
{
    broker->Receive<DecalShopFilledMessage>().Subscribe({this, [this] { UpdateSaleSticker(); }});
}
