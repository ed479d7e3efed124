#pragma once

#include "backend/game_server/Call.h"
#include "backend/game_server/Money.h"

#include <cstdint>

/// The timed special offers of the options' "DiscountOfferItems": which is live, and what it makes the player pay
/// or get. The prices are worked out step by step in the precisions that the client shows them in.
namespace backend::Offers {

/// Rewrites each "endTime" of the section, its own and every offer's, from seconds after `started` into Unix time.
/// A document without the section is left as it is.
void ToUnixTime(engine::Value& document, int64_t started);

/// The entry of `list` for this id with at least one whole second left; null without one.
const engine::Value* Live(const Call& call, std::string_view list, const engine::Value& id);

/// A soldier's price less the discount, in double precision and cut, as his offer shows it.
int64_t UnitPrice(int64_t amount, int discount);
/// A camouflage's or weapon's price less the discount, in single precision and cut.
int64_t BodykitPrice(int64_t amount, int discount);

/// What a soldier costs this player now: his offer's price while it is live.
Money UnitCost(const Call& call, int64_t unitId, Money listPrice);
/// The same for a camouflage ("PatternOffers") or a weapon ("DecalOffers").
Money BodykitCost(const Call& call, std::string_view list, int64_t itemId, Money listPrice);

} // namespace backend::Offers
