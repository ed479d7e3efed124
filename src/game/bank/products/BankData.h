#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "game/shop/prices/Price.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BankLot;

/// One lot of gold or silver in the bank.
class BankItemPrice {
public:
    /// An empty sprite name stands for the currency's smallest picture; none, for no picture.
    BankItemPrice(PriceCurrency currency, std::string corvaneId, int fullPrice, int extraFreePrice,
                  const std::optional<std::string>& spriteName);

    /// The money that the lot gives, and the part of it which is called a bonus.
    int FullPriceValue() const { return fullPrice; }
    int ExtraFreeValue() const { return extraFreePrice; }
    Price FullPrice() const { return {fullPrice, currency}; }
    const std::string& SpriteName() const { return spriteName; }

    PriceCurrency currency;
    std::string corvaneId;
    engine::Ref<BankLot> bankLot; ///< The frame that shows it.

private:
    std::string spriteName;
    int fullPrice;
    int extraFreePrice;
};

/// The bank's lots: one for each gold or silver product.
class BankData {
public:
    /// Makes the lots from `GameData::productCatalog`, once in a run.
    static void Init();

    static inline engine::OrderedMap<std::string, std::shared_ptr<BankItemPrice>> prices; ///< By the product's id.

    /// Smallest first.
    static inline engine::OrderedMap<PriceCurrency, std::vector<std::shared_ptr<BankItemPrice>>> pricesSortedByCurrency;

private:
    static inline bool isInited = false;
};
