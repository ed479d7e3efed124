/*
 * Builds crew offers straight from the crews catalogue and not from a list in GameData.
 * CrewRecords copies the discounted crews into offer records, and ParseOffers sorts them and gives
 * each id one frame. The lock and VIP questions go back to the catalogue through AskCrew, so they
 * follow its present state. When the offers page opens, the controller updates its offers again,
 * as their crews may have changed elsewhere.
 */
#include "game/bank/offers/CrewOffersController.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/inject/SignalBus.h"
#include "game/bank/offers/CrewOffer.h"
#include "game/bank/offers/SpecialOffersPage.h"
#include "game/core/logging/Log.h"
#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/crews/CrewsGroup.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/startup/SignalManager.h"
#include "game/startup/Signals.h"

#include <algorithm>
#include <functional>

REGISTER_COMPONENT(CrewOffersController);

namespace {

// Null both when there is no manager and when the manager has no data yet, so callers test only
// once.
std::shared_ptr<CrewsGroup> Catalogue()
{
    const Ref<CrewsManager> crews = CrewsManager::Instance();
    return crews ? crews->Data() : nullptr;
}

/// What the catalogue says of one crew; false where there is no catalogue or no such crew, so that an offer for a
/// crew the catalogue dropped is neither locked nor kept for VIPs.
bool AskCrew(int id, const char* what, const std::function<bool(const CrewInfo&)>& question)
{
    const std::shared_ptr<CrewsGroup> data = Catalogue();
    if (!data) {
        Logger::Info("[CrewOffersController] CrewsManager.Instance.Data is null");
        return false;
    }
    try {
        if (const std::shared_ptr<CrewInfo> crew = data->Item(id))
            return question(*crew);
        Logger::Info(Format("[CrewOffersController] CrewsManager.Instance.Data doesn't contain id {0}", id));
    } catch (const std::exception& error) {
        Log::Error(Format("[CrewOffersController] Error checking {0} for crew {1}: {2}", what, id, error.what()));
    }
    return false;
}

} // namespace

::CrewKey CrewOffersController::CrewKey(int crewId)
{
    const std::shared_ptr<CrewsGroup> data = Catalogue();
    const std::shared_ptr<CrewInfo> crew = data ? data->Item(crewId) : nullptr;
    return CrewsExtensions::GetCrewKey(crew.get());
}

void CrewOffersController::Describe(Fields& field)
{
    SpecialOffersController::Describe(field);
    field("bigFramesCount", bigFramesCount);
}

void CrewOffersController::OnWake()
{
    // Set before the base wakes, so that code run from there already finds this controller through
    // Instance().
    instance = this;
    SpecialOffersController::OnWake();
    SignalManager::Bus()->Subscribe<PageChangedSignal>(BIND(OnPageChanged));
}

void CrewOffersController::OnDestroy()
{
    SpecialOffersController::OnDestroy();
    // If another controller has replaced this one in the static, that one must stay reachable.
    if (instance == this)
        instance = nullptr;
}

void CrewOffersController::OnPageChanged(const PageChangedSignal& signal)
{
    // A crew is hired, levelled or fits another unit outside the offers, so the page looks again as it opens.
    if (signal.curPage != SpecialOffersPage::SPECIAL_OFFERS_PAGE_NAME)
        return;
    for (const Ref<CrewOffer>& offer : crewOffers.Values())
        if (offer)
            offer->UpdateItem();
}

std::vector<Ref<SpecialOffer>> CrewOffersController::OfferViews() const
{
    std::vector<Ref<SpecialOffer>> views;
    for (const Ref<CrewOffer>& offer : crewOffers.Values())
        views.emplace_back(offer.Get());
    return views;
}

// Time left is not enough here: the catalogue must still list the crew among its offers. An offer
// with 10 left whose crew has gone from that list does not count.
bool CrewOffersController::AnyItemIsOnSale() const
{
    const std::shared_ptr<CrewsGroup> data = Catalogue();
    if (!data)
        return false;
    const std::vector<std::shared_ptr<CrewInfo>> onSale = CrewsExtensions::GetOffers(*data);
    return std::ranges::any_of(crewOffers.Values(), [&](const Ref<CrewOffer>& offer) {
        return offer && offer->Remain() >= 1 &&
               std::ranges::any_of(onSale, [&](const auto& crew) { return crew && crew->Id() == offer->Id(); });
    });
}

// Goes by the offer's own time and ownership and does not ask the catalogue's offer list, so it
// can differ from AnyItemIsOnSale for the same crew.
bool CrewOffersController::CheckIfItemOnSale(int id) const
{
    const Ref<CrewOffer>* offer = crewOffers.Find(id);
    return offer && *offer && !(*offer)->IsOwned() && (*offer)->Remain() > 0;
}

std::vector<SpecialOfferData> CrewOffersController::CrewRecords() const
{
    std::vector<SpecialOfferData> records;
    const std::shared_ptr<CrewsGroup> data = Catalogue();
    if (!data)
        return records;
    for (const std::shared_ptr<CrewInfo>& crew : CrewsExtensions::GetOffers(*data)) {
        if (!crew)
            continue;
        SpecialOfferData record;
        record.Id = crew->Id();
        // The key is just the id written in decimal, so crew 17 gets "17".
        record.CorvaneKey = std::to_string(crew->Id());
        record.Discount = crew->DiscountVal();
        record.Price = CrewsExtensions::GetActualDiscountPrice(*crew);
        record.DurationDiff = 0;
        const std::optional<DiscountInfo>& discount = crew->Discount();
        // -1 stands for a crew without discount data, which has no end time to copy.
        record.EndTime = discount ? discount->EndTime() : -1;
        records.push_back(std::move(record));
    }
    return records;
}

void CrewOffersController::ParseOffers()
{
    // While the manager is inactive the earlier offers stay untouched, but initialized is set
    // either way.
    if (CrewsManager::IsActive()) {
        crewOffers.clear();
        std::vector<SpecialOfferData> records = CrewRecords();
        SortByPrice(records, true);
        // The count is taken before repeats are skipped. With ids 5, 5 and 8, crew 8 is judged for
        // a big frame as index 2 of 3, though it is the second offer made.
        const int count = static_cast<int>(records.size());
        for (int index = 0; index < count; ++index) {
            const SpecialOfferData& record = records[index];
            if (crewOffers.Contains(record.Id))
                continue;
            Ref<SpecialOfferPrefab> frame;
            const bool big = IsBigFrame(index, count, bigFramesCount, isAscendingOffersOrder);
            const Ref<CrewOffer> offer = CreateOffer<CrewOffer>(SpecialOfferType::CrewOffer, big, frame);
            if (!offer)
                continue;
            // No lock check is made in this loop: CrewOffer::UpdateItem hides the frame of a
            // locked crew and can show it once the lock is gone.
            offer->Initialize(record.Id, record.Discount, record.EndTime, frame);
            crewOffers.Set(record.Id, offer);
            PlaceFrame(frame, record.Id, true);
        }
        RefreshOffers();
    }
    initialized = true;
}

bool CrewOffersController::IsOfferedItemIsLocked(int id) const
{
    return AskCrew(id, "lock condition", [](const CrewInfo& crew) { return crew.LockCondition(); });
}

bool CrewOffersController::IsVipOffer(int id) const
{
    return AskCrew(id, "VIP status", [](const CrewInfo& crew) { return crew.IsForVip(); });
}
