#pragma once

#include "backend/game_server/Call.h"

/// Hands out what the wheel and the daily bonuses give away: money, consumables, and patterns or weapons on rent.
namespace backend::Prizes {

/// Which of a prize's amounts is paid: the plain one, a VIP player's or the one for a watched advert.
enum class Share { Plain, Vip, Ads };

/// True when the prize has an amount of that share that is more than nothing.
bool HasShare(const engine::Value& prize, Share share);

/// Credits the prize to the player, without a charge. A pattern or a weapon goes to the current unit for its lifetime
/// in seconds, and lengthens a rent that the unit already has. Refuses a kind or an id that the catalogues do not hold.
void Grant(Call& call, const engine::Value& prize, Share share = Share::Plain);

} // namespace backend::Prizes
