#include "game/services/analytics/GAEvent.h"

#include <stdexcept>

namespace GAEvent::Converter {
namespace {

using enum Subject;

struct Band {
    int above;
    Subject subject;
};

constexpr Band GOLD_BANDS[] = {{25, MoreThan25}, {10, From11To25}, {5, From6To10}, {1, From2To5}};
constexpr Band SILVER_BANDS[] = {
    {4000, MoreThan4000}, {3000, From3001To4000}, {2000, From2001To3000}, {1000, From1001To2000}};

} // namespace

Subject ToQuantitySubject(int amount, PriceCurrency currency)
{
    if (!engine::IsEnumDefined(currency))
        throw std::out_of_range("currency");

    const bool gold = currency == PriceCurrency::Gold;
    for (const auto& [above, subject] : gold ? GOLD_BANDS : SILVER_BANDS) {
        if (amount > above)
            return subject;
    }
    return gold ? From0To1 : From0To1000;
}

} // namespace GAEvent::Converter
