/*
 * Turns the product catalogue into the bank's gold and silver lots. Init asks LotOf for a lot for
 * each product, stores it by product id, then files the same shared lots under their currency by
 * amount. The catalogue has to be filled before the first Init, since later calls return at once
 * and add nothing.
 */
#include "game/bank/products/BankData.h"

#include "engine/base/Format.h"
#include "game/bank/products/CorvaneProduct.h"
#include "game/core/logging/Log.h"
#include "game/startup/GameData.h"

#include <algorithm>

namespace {

/// None for a product that is not money.
std::shared_ptr<BankItemPrice> LotOf(const CorvaneProduct& product)
{
    using enum CorvaneProduct::ProductType;
    if (product.Type() != Gold && product.Type() != Silver)
        return nullptr;
    // A money product without a price is logged and passed over, so one bad entry does not stop
    // the rest of the bank.
    const auto price = product.Price();
    if (!price) {
        Log::Error(fmt::format("The product '{}' has no price, and gets no lot in the bank", product.ID()));
        return nullptr;
    }
    return std::make_shared<BankItemPrice>(product.Type() == Gold ? PriceCurrency::Gold : PriceCurrency::Silver,
                                           product.ID(), price->value, product.BonusPrice().value_or(Price()).value,
                                           product.SpriteName());
}

} // namespace

BankItemPrice::BankItemPrice(PriceCurrency currency, std::string corvaneId, int fullPrice, int extraFreePrice,
                             const std::optional<std::string>& spriteName)
    : currency(currency),
      corvaneId(std::move(corvaneId)),
      spriteName(spriteName == "" ? Format("{0}_{1}", Price(0, currency).SpriteName(), 0) : spriteName.value_or("")),
      fullPrice(fullPrice),
      extraFreePrice(extraFreePrice)
{
}

void BankData::Init()
{
    if (isInited)
        return;

    for (const auto& [id, product] : GameData::productCatalog)
        if (const auto lot = LotOf(*product))
            prices.Set(product->ID(), lot);

    // Both currencies get their list up front, so one without products has an empty list and not a
    // missing key.
    pricesSortedByCurrency = {{PriceCurrency::Gold, {}}, {PriceCurrency::Silver, {}}};
    for (const auto& [id, lot] : prices)
        pricesSortedByCurrency[lot->currency].push_back(lot);
    // Lots of equal amount keep the order in which `prices` holds them.
    for (auto& [currency, lots] : pricesSortedByCurrency)
        std::ranges::stable_sort(lots, {}, &BankItemPrice::FullPriceValue);
    isInited = true;
}
