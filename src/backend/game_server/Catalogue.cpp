/*
 * Finds entries in the lists of the options document, decides whether a player is offered one, and
 * works out what a quick delivery costs and by how much prices are multiplied. It only reads the
 * document and the profile. A handler that sells something takes the entry from `Entry` and passes
 * it to `RequireOnSale`; both refuse by exception.
 */
#include "backend/game_server/Catalogue.h"

#include "backend/game_server/Profile.h"
#include "backend/game_server/Refusal.h"
#include "engine/base/Numbers.h"

#include <algorithm>

namespace backend::Catalogue {
namespace {

using engine::Value;

/// Some lists have their flags as numbers, and others as booleans under a longer name.
bool HasFlag(const Value& entry, std::string_view number, std::string_view boolean)
{
    // The presence of the number decides, not its value: with "hidden" 0, "isHidden" is not read.
    return entry.Has(number) ? entry[number].IntOr(0) > 0 : entry[boolean].BoolOr(false);
}

} // namespace

const Value& Entry(const Call& call, std::string_view list, int64_t id)
{
    for (const Value& entry : call.document["options"]["TanksData"][list].Items())
        if (entry["id"].ToLong() == id)
            return entry;
    throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such entry in the catalogue");
}

bool IsOnSale(const Value& entry, const Profile& player, bool levelCounts)
{
    const bool withheld = HasFlag(entry, "hidden", "isHidden") || HasFlag(entry, "special", "isSpecial") ||
                          HasFlag(entry, "comingSoon", "isComingSoon");
    // A VIP entry is kept only from players without VIP, while the flags above withhold an entry
    // from everyone.
    const bool needsVip = HasFlag(entry, "vip", "isVip") && !player.IsVip();
    const bool locked = levelCounts && player.Level() < entry["availabilityLevel"].IntOr(0);
    return !withheld && !needsVip && !locked;
}

void RequireOnSale(const Value& entry, const Profile& player, bool levelCounts)
{
    if (!IsOnSale(entry, player, levelCounts))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "not on sale to this player");
}

/// In single precision throughout, so that it rounds as the price that the client shows does.
int QuickDeliveryPrice(const Value& bandMinutes, const Value& bandPrices, float minutes)
{
    // A band's price is spread evenly over its minutes: 20 minutes in a band of 60 that costs 30
    // cost 30 / 60 * 20 = 10.
    const auto priceIn = [&](int band) {
        return bandPrices.At(band).FloatOr(0) / bandMinutes.At(band).FloatOr(0) * minutes;
    };
    const int last = bandMinutes.Count() - 1;
    for (int band = 0; band < last; ++band)
        if (minutes <= bandMinutes[band].FloatOr(0))
            return std::max(1, engine::CeilToInt(priceIn(band)));
    // Past the other bands the last one's rate goes on without end, and is rounded to the nearest
    // instead of up.
    return engine::RoundToInt(priceIn(last));
}

int PriceMultiplier(const Call& call, const Profile& player)
{
    const Value& multipliers = call.document["options"]["GameData"]["PricesMultipliers"];
    if (!multipliers["isEnabled"].BoolOr(false))
        return 1;

    int multiplier = 1;
    std::optional<int> highestReached;
    for (const Value& group : multipliers["groups"].Items()) {
        const int start = group["minExperience"].IntOr(0);
        // An empty `highestReached` compares below every number, so the first group reached is
        // taken whatever its start. The groups may stand in any order: with starts of 5000, 0 and
        // 1000, a player with 1200 gets the multiplier of 1000. Of equal starts the later wins,
        // and with none reached it stays 1.
        if (start <= player.Experience() && start >= highestReached) {
            highestReached = start;
            multiplier = group["multiplier"].IntOr(0);
        }
    }
    return multiplier;
}

} // namespace backend::Catalogue
