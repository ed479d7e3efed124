#pragma once

#include "game/shop/prices/Price.h"

#include <optional>
#include <string>

namespace engine {
class Value;
}

/// One offer of a list of the options' "DiscountOfferItems", as a controller reads it while it parses.
struct SpecialOfferData {
    /// The keys of the entry; `Price` is left for the controller.
    static SpecialOfferData FromEntry(const engine::Value& entry);

    int Id = -1; ///< -1 for a product id, which is no number.
    std::optional<std::string> CorvaneKey;
    std::optional<::Price> Price;
    int Discount = -1; ///< Per cent.
    int DurationDiff = 0;
    double EndTime = -1; ///< Unix time.
};

/// The prices of the offers, each step in the type that its screen shows it in. The project compiles without fused
/// multiply-add, which would change the last digit of these.
namespace OfferPrices {

/// 0..100, as the views show it.
int ShownDiscount(int discount);
/// A soldier's price less the discount: double precision, cut. 16,000 at 35 % is 10,399.
int UnitPrice(int amount, int discount);
/// A camouflage's or weapon's price less the discount: single precision, cut. 100 at 70 % is 30.
int BodykitPrice(int amount, int discount);
/// What the controllers order soldiers, camouflages and weapons by: single precision, and a missing discount (-1)
/// raises the price by 1 %.
::Price OrderingPrice(const ::Price& price, int discount);

} // namespace OfferPrices
