/*
 * Finds the picture for a money reward among the bank's lots. The search depends on the order made
 * by the first function, both for ties and for the number in the fallback name.
 */
#include "game/bank/kits/rewards/NearestLot.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "game/Engine.h"
#include "game/startup/GameData.h"

#include <algorithm>
#include <cstdlib>

NearestLot::Products NearestLot::ActiveProducts(CorvaneProduct::ProductType type)
{
    Products products;
    for (const auto& [id, product] : GameData::productCatalog)
        if (product && product->Type() == type && product->IsActive() && product->Price())
            products.push_back(product);
    // Reading the price is fine here because products without one were left out above. Equal
    // prices keep their catalogue order.
    std::ranges::stable_sort(products, std::greater<>(), [](const auto& product) { return product->Price()->value; });
    return products;
}

std::string NearestLot::SpriteName(const Products& dearestFirst, int amount)
{
    // An index equal to the size means that nothing has been chosen yet.
    std::size_t best = dearestFirst.size();
    std::int64_t bestDistance = 0;
    for (std::size_t index = 0; index < dearestFirst.size(); ++index) {
        const std::optional<Price>& price = dearestFirst[index]->Price();
        if (!price)
            continue;
        const std::int64_t distance = std::llabs(std::int64_t{price->value} - amount);
        // Only a strictly smaller distance replaces the choice, so with lots of 1000 and 500 and a
        // reward of 750 the first one, 1000, stays.
        if (best == dearestFirst.size() || distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    if (best == dearestFirst.size())
        return {};
    const CorvaneProduct& chosen = *dearestFirst[best];
    if (const std::optional<std::string>& sprite = chosen.SpriteName(); sprite && !sprite->empty())
        return *sprite;
    const std::optional<Price>& price = chosen.Price();
    return price ? Format("{0}_{1}", Text::Lower(Format("{0}", price->currency)), best) : std::string();
}
