/*
 * Turns the bank's offer records from GameData into offer frames, held in one map for gold and one
 * for silver, both keyed by store key. The bank's init message starts the work: OnBankInit runs
 * Init, then WatchSale ties a currency with a running offer to the hangar's timer. On a tick,
 * EndSaleIfOver checks that currency; once no offer of it runs, it drops the timer and has the
 * bank set those lots again. The static queries read the instance that OnWake sets and OnDestroy
 * clears.
 */
#include "game/bank/offers/BankOffersController.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "game/bank/Bank.h"
#include "game/bank/offers/BankOffer.h"
#include "game/bank/products/BankData.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/startup/GameData.h"

#include <algorithm>

REGISTER_COMPONENT(BankOffersController);

// The result refers to the live map, so its content changes at the next ParseOffers. With no
// instance it refers to a static empty map, which outlives the call. A currency other than Gold
// gets the silver map.
const BankOffersController::OffersByProduct& BankOffersController::GetBankOffersByCurrency(PriceCurrency currency)
{
    static const OffersByProduct NONE;
    if (!instance)
        return NONE;
    return currency == PriceCurrency::Gold ? instance->goldBankOffers : instance->silverBankOffers;
}

// An offer with 1 left counts and one with 0 does not; an empty map or null offers give false.
bool BankOffersController::HasSale(const OffersByProduct& offers)
{
    return std::ranges::any_of(offers.Values(),
                               [](const Ref<BankOffer>& offer) { return offer && offer->Remain() > 0; });
}

bool BankOffersController::HasGoldSale()
{
    return HasSale(GetBankOffersByCurrency(PriceCurrency::Gold));
}

bool BankOffersController::HasSilverSale()
{
    return HasSale(GetBankOffersByCurrency(PriceCurrency::Silver));
}

void BankOffersController::Describe(Fields& field)
{
    SpecialOffersController::Describe(field);
    field("bigFramesCount", bigFramesCount);
}

void BankOffersController::OnWake()
{
    instance = this;
    // The offers need the bank's lots, which the bank announces once it has made them.
    broker->Receive<BankInitMessage>().Subscribe({this, [this] { OnBankInit(); }});
}

void BankOffersController::OnDestroy()
{
    SpecialOffersController::OnDestroy();
    HangarController::OnTimerTick -= BIND(CheckGoldSale);
    HangarController::OnTimerTick -= BIND(CheckSilverSale);
    // A newer controller may already have taken the static, so only the current one clears it.
    if (instance == this)
        instance = nullptr;
}

std::vector<Ref<SpecialOffer>> BankOffersController::OfferViews() const
{
    std::vector<Ref<SpecialOffer>> views;
    for (const OffersByProduct* offers : {&goldBankOffers, &silverBankOffers})
        for (const Ref<BankOffer>& offer : offers->Values())
            views.emplace_back(offer.Get());
    return views;
}

bool BankOffersController::AnyItemIsOnSale() const
{
    return HasSale(goldBankOffers) || HasSale(silverBankOffers);
}

void BankOffersController::RefreshOffers()
{
    RefreshViews();
}

std::optional<Price> BankOffersController::GetOfferPrice(const engine::Value& entry) const
{
    return JsonPrefs(entry).ValuePrice("price");
}

void BankOffersController::OnBankInit()
{
    // Init goes first because the sale checks below read the two maps.
    Init();
    for (const PriceCurrency currency : {PriceCurrency::Gold, PriceCurrency::Silver})
        if (HasSale(GetBankOffersByCurrency(currency)))
            WatchSale(currency);
}

void BankOffersController::WatchSale(PriceCurrency currency)
{
    if (const Ref<Bank> bank = Bank::Instance())
        bank->SetBankLotsOfGivenCurrency(currency);
    if (currency == PriceCurrency::Gold) {
        // Removing before adding keeps a single subscription per currency even if the bank
        // announces itself again; otherwise one tick would run the check twice.
        HangarController::OnTimerTick -= BIND(CheckGoldSale);
        HangarController::OnTimerTick += BIND(CheckGoldSale);
    } else {
        HangarController::OnTimerTick -= BIND(CheckSilverSale);
        HangarController::OnTimerTick += BIND(CheckSilverSale);
    }
}

void BankOffersController::CheckGoldSale(double)
{
    EndSaleIfOver(PriceCurrency::Gold);
}

void BankOffersController::CheckSilverSale(double)
{
    EndSaleIfOver(PriceCurrency::Silver);
}

// Each currency ends by itself: when gold is over while silver still runs, CheckSilverSale stays
// on the timer.
void BankOffersController::EndSaleIfOver(PriceCurrency currency)
{
    if (HasSale(GetBankOffersByCurrency(currency)))
        return;
    // With the handler gone, the lots are set once at the end of the sale and not again on later
    // ticks.
    if (currency == PriceCurrency::Gold)
        HangarController::OnTimerTick -= BIND(CheckGoldSale);
    else
        HangarController::OnTimerTick -= BIND(CheckSilverSale);
    if (const Ref<Bank> bank = Bank::Instance())
        bank->SetBankLotsOfGivenCurrency(currency);
    RefreshOffers();
}

// Without a list the old offers stay, yet initialized is still set, so the flag does not tell that
// offers exist.
void BankOffersController::ParseOffers()
{
    if (const std::shared_ptr<engine::ValueList>& list = GameData::bankOffersList) {
        std::vector<SpecialOfferData> gold;
        std::vector<SpecialOfferData> silver;
        for (SpecialOfferData& record : GetOffersDataFromList(list.get())) {
            // An offer without a whole price is no offer.
            if (!record.Price || !record.CorvaneKey)
                continue;
            (record.Price->currency == PriceCurrency::Gold ? gold : silver).push_back(std::move(record));
        }
        SortByPrice(gold, false);
        SortByPrice(silver, false);

        // CreateOffers skips keys that its map already holds, so leftover entries would keep the
        // new records out.
        goldBankOffers.clear();
        silverBankOffers.clear();
        CreateOffers(gold, SpecialOfferType::GoldOffer, goldBankOffers);
        CreateOffers(silver, SpecialOfferType::SilverOffer, silverBankOffers);
        RefreshOffers();
    }
    initialized = true;
}

void BankOffersController::CreateOffers(const std::vector<SpecialOfferData>& records, SpecialOfferType type,
                                        OffersByProduct& into)
{
    // A lot without its store key or price has nothing to sell.
    std::vector<const SpecialOfferData*> lots;
    // The list holds pointers into records, which must stay unchanged until the loop below is
    // done.
    for (const SpecialOfferData& record : records)
        if (record.CorvaneKey && record.Price && BankData::prices.Contains(*record.CorvaneKey))
            lots.push_back(&record);

    // Frame size depends on place and total, so both count sellable lots only: of five records
    // with two unknown to BankData, count is 3 and index runs from 0 to 2.
    const int count = static_cast<int>(lots.size());
    for (int index = 0; index < count; ++index) {
        const SpecialOfferData& record = *lots[index];
        if (!record.CorvaneKey || !record.Price)
            continue;
        const std::string& key = *record.CorvaneKey;
        // The first record of a key wins; a repeat gets no frame but still uses up its index.
        if (into.Contains(key))
            continue;
        Ref<SpecialOfferPrefab> frame;
        const bool big = IsBigFrame(index, count, bigFramesCount, isAscendingOffersOrder);
        const Ref<BankOffer> offer = CreateOffer<BankOffer>(type, big, frame);
        if (!offer)
            continue;
        offer->Initialize(key, *record.Price, record.EndTime, frame);
        into.Set(key, offer);
        PlaceFrame(frame, record.Id, false);
        offer->UpdateItem();
    }
}
