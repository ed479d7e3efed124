/*
 * Keeps the offers of rentable items in one map by item id and answers which of them are on sale,
 * while derived classes supply the list, the items and the kind of offer. ParseOffers filters the
 * records, sorts them, and then has MakeOffer and InitializeOffer build each one. The queries read
 * the same map and leave out items that are already owned.
 */
#include "game/bank/offers/BodykitOffersController.h"

#include "game/bank/offers/PatternOffer.h"
#include "game/customisation/bodykits/Bodykit.h"

#include <algorithm>

std::vector<Ref<SpecialOffer>> BodykitOffersController::OfferViews() const
{
    std::vector<Ref<SpecialOffer>> views;
    for (const Ref<PatternOffer>& offer : offers.Values())
        views.emplace_back(offer.Get());
    return views;
}

bool BodykitOffersController::AnyItemIsOnSale() const
{
    return std::ranges::any_of(offers.Values(), [](const Ref<PatternOffer>& offer) {
        return offer && offer->Remain() >= 1 && !offer->IsOwned();
    });
}

bool BodykitOffersController::CheckIfItemOnSale(int id) const
{
    return LiveOffer(id) != nullptr;
}

// A missing id, a null entry, an owned item and an offer with no time left all give null, so
// callers need a single test.
Ref<PatternOffer> BodykitOffersController::LiveOffer(int id) const
{
    const Ref<PatternOffer>* offer = offers.Find(id);
    return offer && *offer && !(*offer)->IsOwned() && (*offer)->Remain() > 0 ? *offer : nullptr;
}

std::optional<Price> BodykitOffersController::GetOfferPrice(const engine::Value& entry) const
{
    // An entry without an id asks for item -1; when no item or no price is found, the entry gets
    // no price.
    const std::shared_ptr<Bodykit> item = ItemById(entry["id"].IntOr(-1));
    const std::optional<Price> price = item ? item->Price() : std::nullopt;
    if (!price)
        return std::nullopt;
    return OfferPrices::OrderingPrice(*price, entry["discount"].IntOr(-1));
}

void BodykitOffersController::ParseOffers()
{
    if (const std::shared_ptr<engine::ValueList>& list = OffersList()) {
        // The map is emptied only when there is a list, so a missing one leaves the earlier offers
        // in place.
        offers.clear();
        const std::vector<std::shared_ptr<Bodykit>> visible = ActualItems();
        const auto isVisible = [&](int id) {
            return std::ranges::any_of(visible, [id](const auto& item) { return item && item->Id() == id; });
        };
        std::vector<SpecialOfferData> records;
        for (SpecialOfferData& record : GetOffersDataFromList(list.get()))
            if (record.Price && isVisible(record.Id))
                records.push_back(std::move(record));
        SortByPrice(records, false);

        for (const SpecialOfferData& record : records) {
            // After sorting, the first record of an id wins, and locked items get no frame at all.
            if (offers.Contains(record.Id) || IsOfferedItemIsLocked(record.Id))
                continue;
            Ref<SpecialOfferPrefab> frame;
            const Ref<PatternOffer> offer = MakeOffer(frame);
            if (!offer)
                continue;
            InitializeOffer(offer, record, frame);
            offers.Set(record.Id, offer);
            PlaceFrame(frame, record.Id, true);
        }
        RefreshOffers();
    }
    initialized = true;
}
