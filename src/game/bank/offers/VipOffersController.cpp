/*
 * Keeps the VIP offers in a table keyed by product id and tells whether a product's offer is still
 * running. Waking only subscribes; the start-up waits for the message that the VIP lots exist.
 * ParseOffers then checks each record against the VIP manager's products and lots and creates a
 * view for it. It does not store the view itself: the view calls Enter while it is being
 * initialized.
 */
#include "game/bank/offers/VipOffersController.h"

#include "engine/content/ComponentType.h"
#include "game/bank/offers/VipSpecialOffer.h"
#include "game/bank/products/CorvaneProduct.h"
#include "game/bank/vip/VipManager.h"
#include "game/bank/vip/VipPrice.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/startup/GameData.h"

#include <algorithm>

REGISTER_COMPONENT(VipOffersController);

namespace {

// The result points into the manager's own list, so use it at once and do not keep it. Null stands
// both for a missing manager and for an unknown product.
const VipPrice* ProductOf(const std::string& productId)
{
    const Ref<VipManager> vip = VipManager::Instance();
    if (!vip)
        return nullptr;
    const auto found = std::ranges::find(vip->VipPrices, productId, &VipPrice::IapId);
    return found == vip->VipPrices.end() ? nullptr : &*found;
}

} // namespace

void VipOffersController::OnWake()
{
    instance = this;
    // The offers need the VIP shop's lots, which it announces once it has made them.
    broker->Receive<VipOffersInstantiatedMessage>().Subscribe({this, [this] { Init(); }});
}

void VipOffersController::OnDestroy()
{
    SpecialOffersController::OnDestroy();
    if (instance == this)
        instance = nullptr;
}

std::vector<Ref<SpecialOffer>> VipOffersController::OfferViews() const
{
    std::vector<Ref<SpecialOffer>> views;
    for (const Ref<VipSpecialOffer>& offer : vipSpecialOffers.Values())
        views.emplace_back(offer.Get());
    return views;
}

bool VipOffersController::AnyItemIsOnSale() const
{
    return std::ranges::any_of(vipSpecialOffers.Values(),
                               [](const Ref<VipSpecialOffer>& offer) { return offer && offer->Remain() > 0; });
}

void VipOffersController::RefreshOffers()
{
    RefreshViews();
}

bool VipOffersController::CheckIfVipOfferOnSale(const std::string& productId) const
{
    const Ref<VipSpecialOffer>* offer = vipSpecialOffers.Find(productId);
    // Find gives null for a product without an entry, and the stored reference may itself be
    // empty, so both are tested before Remain is called.
    return offer && *offer && (*offer)->Remain() >= 1;
}

void VipOffersController::Enter(const std::string& productId, Ref<VipSpecialOffer> offer)
{
    vipSpecialOffers.Set(productId, offer);
}

std::optional<Price> VipOffersController::GetOfferPrice(const engine::Value& entry) const
{
    // The id is read as text because VIP products are keyed by strings. An unknown product gets a
    // price of 0 instead of none, and ParseOffers turns it away through ProductOf.
    const VipPrice* product = ProductOf(entry["id"].ToString());
    return Price(product ? static_cast<int>(product->Product().CostForPlayer()) : 0, PriceCurrency::Gold);
}

void VipOffersController::ParseOffers()
{
    if (const std::shared_ptr<engine::ValueList>& list = GameData::vipsOffersList) {
        vipSpecialOffers.clear();
        std::vector<SpecialOfferData> records = GetOffersDataFromList(list.get());
        // Views are created and placed in this order, and of two records for one product the first
        // to get a view wins.
        SortByPrice(records, false);
        const Ref<VipManager> vip = VipManager::Instance();
        for (const SpecialOfferData& record : records) {
            // The VIP kit is sold in the bank, so the VIP shop has no lot for it, and it gets no frame here.
            if (!record.CorvaneKey || record.CorvaneKey->empty() || !ProductOf(*record.CorvaneKey) || !vip ||
                !vip->vipOffers.Contains(*record.CorvaneKey) || vipSpecialOffers.Contains(*record.CorvaneKey))
                continue;
            Ref<SpecialOfferPrefab> frame;
            const Ref<VipSpecialOffer> offer = CreateOffer<VipSpecialOffer>(SpecialOfferType::VipOffer, false, frame);
            if (!offer)
                continue;
            // This call also puts the view into vipSpecialOffers, which is how the duplicate test
            // above sees it when the next record comes.
            offer->Initialize(*record.CorvaneKey, record.DurationDiff, record.EndTime, frame);
            PlaceFrame(frame, record.Id, false);
        }
        RefreshOffers();
    }
    // Also reached without a list; the offers already in the table then stay.
    initialized = true;
}
