/*
 * Turns a list value of the catalogue into a vector of numbers or prices, item by item and in the
 * list's order.
 */
#include "game/shop/catalogue/CatalogueLists.h"

#include "game/Engine.h"
#include "game/core/json/Conversion.h"

namespace CatalogueLists {

std::vector<float> Floats(const Value& list)
{
    std::vector<float> numbers;
    for (const Value& item : list.Items()) {
        const std::optional<float> number = ConvertValue<float>(item);
        // One bad item fails the whole list, so a position in the result matches the same position
        // in the list.
        if (!number)
            throw ValueError(fmt::format("A list of numbers holds '{}'", item.ToString()));
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<Price> Prices(const Value& list)
{
    std::vector<Price> prices;
    for (const Value& item : list.Items())
        prices.push_back(Price::FromDictionary(item));
    return prices;
}

} // namespace CatalogueLists
