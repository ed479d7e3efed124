/*
 * Takes one kind of offer from the hangar's start to its sale sticker, with subclasses supplying
 * the parsing, views and prices. The hangar message starts a short wait, then Init parses the
 * offers and subscribes the sticker to the hangar timer. Once all the listed controllers are
 * ready, the page is initialized. The remaining methods are shared helpers that refresh views,
 * order records, and create and register frames.
 */
#include "game/bank/offers/SpecialOffersController.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "game/bank/offers/BankOffersController.h"
#include "game/bank/offers/CrewOffersController.h"
#include "game/bank/offers/DecalOffersController.h"
#include "game/bank/offers/PatternOffersController.h"
#include "game/bank/offers/SpecialOffer.h"
#include "game/bank/offers/SpecialOffersPage.h"
#include "game/bank/offers/VehicleOffersController.h"
#include "game/bank/offers/VipOffersController.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/ui/prices/SaleSticker.h"

#include <algorithm>
#include <typeinfo>

namespace {

constexpr float DELAYED_START_SECONDS = 0.2f;

} // namespace

void SpecialOffersController::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void SpecialOffersController::Describe(Fields& field)
{
    field("isAscendingOffersOrder", isAscendingOffersOrder);
    field("saleSticker", saleSticker);
}

// A controller that does not exist counts as not ready, so a single absent one holds back the page
// and the message.
bool SpecialOffersController::AllInitialized()
{
    const Ref<SpecialOffersController> all[] = {
        BankOffersController::Instance(),    VipOffersController::Instance(),   VehicleOffersController::Instance(),
        PatternOffersController::Instance(), DecalOffersController::Instance(), CrewOffersController::Instance(),
    };
    return std::ranges::all_of(all, [](const Ref<SpecialOffersController>& one) { return one && one->initialized; });
}

void SpecialOffersController::OnWake()
{
    broker->Receive<AfterHangarInitMessage>().Subscribe({this, [this] { AfterHangarInitMessageHandler(); }});
}

void SpecialOffersController::OnDestroy()
{
    UnsubscribeFromTickSaleSticker();
}

void SpecialOffersController::AfterHangarInitMessageHandler()
{
    DelayedInitialization();
}

Routine SpecialOffersController::DelayedInitialization()
{
    co_await Seconds(DELAYED_START_SECONDS);
    // Checked after the wait, so an initialization that finished in the meantime is not repeated.
    if (initialized)
        co_return;
    Logger::Info("[" + ClassName() + "] Starting delayed initialization...");
    // An exception is logged and goes no further, but the steps of Init behind the failing one are
    // skipped.
    try {
        Init();
    } catch (const std::exception& error) {
        Logger::Error("[" + ClassName() + "] Error during delayed initialization: " + error.what() + ", " +
                      typeid(error).name());
    }
}

void SpecialOffersController::Init()
{
    ParseOffers();
    SubscribeOnTickSaleSticker();
    // Each controller asks this after its own parsing, so the page is started by whichever
    // completes the set, in any order.
    if (!AllInitialized())
        return;
    // The flash sale waits for this to show its window and button.
    broker->Publish(SpecialOffersInitializedMessage{});
    if (const Ref<SpecialOffersPage> page = SpecialOffersPage::Instance())
        page->Initialize();
}

std::vector<SpecialOfferData> SpecialOffersController::GetOffersDataFromList(const engine::ValueList* list) const
{
    std::vector<SpecialOfferData> records;
    if (!list)
        return records;
    for (const engine::Value& entry : *list) {
        SpecialOfferData record = SpecialOfferData::FromEntry(entry);
        // FromEntry leaves the price unset, so it is filled in here before the record is stored.
        record.Price = GetOfferPrice(entry);
        records.push_back(std::move(record));
    }
    return records;
}

bool SpecialOffersController::AnyItemIsOnSale() const
{
    return std::ranges::any_of(OfferViews(), [](const Ref<SpecialOffer>& view) { return view && view->Remain() > 0; });
}

int SpecialOffersController::MaxDiscount() const
{
    // Stays -1 if no view counts. Views that are not shop offers, owned items and offers past
    // their end are passed over: with an owned item at 50 % and others at 35 % and 10 %, the
    // result is 35.
    int best = -1;
    for (const Ref<SpecialOffer>& view : OfferViews()) {
        const auto* offer = dynamic_cast<const ShopOffer*>(view.Get());
        if (offer && offer->Remain() >= 0 && !offer->IsOwned())
            best = std::max(best, offer->Discount());
    }
    return best;
}

bool SpecialOffersController::SetOffersSaleSticker()
{
    const bool onSale = AnyItemIsOnSale();
    // A bought crew can still be discounted by the catalogue while it counts for no discount here: no "-1%".
    const int discount = MaxDiscount();
    saleSticker->SetActive(onSale && discount >= 0);
    if (onSale && discount >= 0)
        saleSticker->SetTextWithFormatString(discount);
    // Reports running offers, not a visible sticker: if all of them are owned the sticker is
    // hidden, yet the timer subscription stays.
    return onSale;
}

// Once no offer has time left, the sticker stops listening to the timer, and RefreshOffers is what
// subscribes it again.
void SpecialOffersController::SetHangarShopSaleSticker(double)
{
    if (saleSticker && !SetOffersSaleSticker())
        UnsubscribeFromTickSaleSticker();
}

void SpecialOffersController::SubscribeOnTickSaleSticker()
{
    HangarController::OnTimerTick += BIND(SetHangarShopSaleSticker);
}

void SpecialOffersController::UnsubscribeFromTickSaleSticker()
{
    HangarController::OnTimerTick -= BIND(SetHangarShopSaleSticker);
}

void SpecialOffersController::RefreshOffers()
{
    // Removed first so that repeated refreshes leave a single subscription.
    UnsubscribeFromTickSaleSticker();
    SubscribeOnTickSaleSticker();
    RefreshViews();
}

void SpecialOffersController::RefreshViews()
{
    for (const Ref<SpecialOffer>& view : OfferViews()) {
        if (!view)
            continue;
        // An expired view has left the timer by itself, so subscribing anew lets it count again,
        // and removing first avoids a double subscription.
        view->UnsubscribeFromTimer();
        view->SubscribeOnTimer();
        view->UpdateItem();
    }
}

// Records of equal price keep their order, and a missing price compares as a default Price. Gold
// first holds in both directions: descending, gold 50, silver 900 and gold 80 become gold 80, gold
// 50, silver 900.
void SpecialOffersController::SortByPrice(std::vector<SpecialOfferData>& records, bool goldFirst) const
{
    const bool ascending = isAscendingOffersOrder;
    std::ranges::stable_sort(records, [ascending, goldFirst](const SpecialOfferData& a, const SpecialOfferData& b) {
        const Price left = a.Price.value_or(Price());
        const Price right = b.Price.value_or(Price());
        if (goldFirst && left.currency != right.currency)
            return left.currency == PriceCurrency::Gold;
        return ascending ? left.value < right.value : left.value > right.value;
    });
}

// Big frames go to the dearest end of the sorted list: the front when descending, the back when
// ascending. Ascending, an odd count gets exactly one whatever bigFramesCount says. With
// bigFramesCount 2, five offers have only index 4 big, and six have 4 and 5.
bool SpecialOffersController::IsBigFrame(int index, int count, int bigFramesCount, bool ascending)
{
    if (!ascending)
        return index < bigFramesCount;
    const int big = count % 2 == 1 ? 1 : std::min(bigFramesCount, count);
    return index >= count - big;
}

// Returns null without a page or a template for the type, so callers must check before filling or
// placing the frame.
Ref<SpecialOfferPrefab> SpecialOffersController::CreateFrame(SpecialOfferType type, bool big) const
{
    const Ref<SpecialOffersPage> page = SpecialOffersPage::Instance();
    if (!page)
        return nullptr;
    const Ref<SpecialOfferPrefab> prefab = page->PrefabFor(type, big);
    if (!prefab)
        return nullptr;
    const Ref<SceneObject> copy = prefab->Object().Copy({.parent = page->ScrollArea()->Content()});
    // Switched off on the object itself, not through the frame's SetActive, so no new layout runs.
    // The view's UpdateItem decides later whether it shows.
    copy->SetActive(false);
    return copy->Get<SpecialOfferPrefab>();
}

// Adds the frame to the page's shared list, so the order of calls is the order in that list. The
// frame must not be null. Without markVip the label keeps the state it was copied with.
void SpecialOffersController::PlaceFrame(const Ref<SpecialOfferPrefab>& frame, int itemId, bool markVip) const
{
    SpecialOffersPage::SpecialOfferFrames.push_back(frame);
    if (markVip && frame->VipLabel())
        frame->VipLabel()->Object().SetActive(IsVipOffer(itemId));
}
