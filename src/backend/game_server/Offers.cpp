#include "backend/game_server/Offers.h"

#include "engine/base/Numbers.h"

#include <algorithm>

namespace backend::Offers {
namespace {

using namespace engine;

constexpr const char* SECTION = "DiscountOfferItems";
constexpr const char* OFFER_LISTS[] = {"BankOffers", "TankOffers", "DecalOffers",     "PatternOffers",
                                       "VIPOffers",  "CrewOffers", "DecorationOffers"};
/// No offer names the free soldier of a gold lot, which this game does not give.
constexpr int64_t FREE_UNIT_ID = 0;

int ClampedDiscount(int discount)
{
    return std::clamp(discount, 0, 100);
}

bool SameId(const Value& a, const Value& b)
{
    if (a.IsText() || b.IsText())
        return a.ToString() == b.ToString();
    return a.ToLong() == b.ToLong();
}

} // namespace

void ToUnixTime(Value& document, int64_t started)
{
    Value* options = document.Find("options");
    Value* found = options ? options->Find(SECTION) : nullptr;
    if (!found || !found->IsDictionary())
        return;
    Value& section = *found;
    const auto shift = [started](Value& holder) {
        const Value* end = holder.Find("endTime");
        if (!end || !end->IsNumber())
            return;
        if (end->IsInteger())
            holder.Set("endTime", started + end->AsLong());
        else
            holder.Set("endTime", static_cast<double>(started) + end->AsDouble());
    };
    shift(section);
    for (const char* list : OFFER_LISTS) {
        const Value& offers = section[list];
        if (!offers.IsList())
            continue;
        for (Value& offer : offers.AsList())
            if (offer.IsDictionary())
                shift(offer);
    }
}

const Value* Live(const Call& call, std::string_view list, const Value& id)
{
    const auto now = static_cast<double>(call.now);
    for (const Value& offer : call.document["options"][SECTION][list].Items()) {
        const double left = offer["endTime"].DoubleOr(-1) - now;
        if (SameId(offer["id"], id) && static_cast<int64_t>(left) >= 1)
            return &offer;
    }
    return nullptr;
}

int64_t UnitPrice(int64_t amount, int discount)
{
    const double share = 1.0 + ClampedDiscount(discount) * -0.01;
    const double price = static_cast<double>(amount) * share;
    return static_cast<int64_t>(price);
}

int64_t BodykitPrice(int64_t amount, int discount)
{
    const float share = 1.0f + static_cast<float>(ClampedDiscount(discount)) * -0.01f;
    const float price = static_cast<float>(amount) * share;
    return static_cast<int64_t>(price);
}

Money UnitCost(const Call& call, int64_t unitId, Money listPrice)
{
    if (unitId == FREE_UNIT_ID)
        return listPrice;
    if (const Value* offer = Live(call, "TankOffers", Value(unitId)))
        listPrice.amount = UnitPrice(listPrice.amount, (*offer)["discount"].IntOr(-1));
    return listPrice;
}

Money BodykitCost(const Call& call, std::string_view list, int64_t itemId, Money listPrice)
{
    if (const Value* offer = Live(call, list, Value(itemId)))
        listPrice.amount = BodykitPrice(listPrice.amount, (*offer)["discount"].IntOr(-1));
    return listPrice;
}

} // namespace backend::Offers
