#include "backend/game_server/Catalogue.h"

#include "backend/game_server/Profile.h"
#include "backend/game_server/Refusal.h"

namespace backend::Catalogue {
namespace {

using engine::Value;

/// Some lists have their flags as numbers, and others as booleans under a longer name.
bool HasFlag(const Value& entry, std::string_view number, std::string_view boolean)
{
    return entry.Has(number) ? entry[number].IntOr(0) > 0 : entry[boolean].BoolOr(false);
}

} // namespace

const Value& Entry(const Call& call, std::string_view list, int64_t id)
{
    for (const Value& entry : call.document["options"]["TanksData"][list].Items())
        if (entry["id"].ToLong() == id)
            return entry;
    throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS);
}

void RequireOnSale(const Value& entry, const Profile& player, bool levelCounts)
{
    const bool withheld = HasFlag(entry, "hidden", "isHidden") || HasFlag(entry, "special", "isSpecial") ||
                          HasFlag(entry, "comingSoon", "isComingSoon");
    const bool needsVip = HasFlag(entry, "vip", "isVip") && !player.IsVip();
    const bool locked = levelCounts && player.Level() < entry["availabilityLevel"].IntOr(0);
    if (withheld || needsVip || locked)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS);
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
        if (start <= player.Experience() && start >= highestReached) {
            highestReached = start;
            multiplier = group["multiplier"].IntOr(0);
        }
    }
    return multiplier;
}

} // namespace backend::Catalogue
