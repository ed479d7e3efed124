#pragma once

#include "backend/game_server/Call.h"

/// What the shops' handlers ask of the options' section "TanksData".
namespace backend::Catalogue {

/// An entry of a list such as "tanks" or "decals". Refuses the request for an unknown id.
const engine::Value& Entry(const Call& call, std::string_view list, int64_t id);

/// Refuses the request unless the client would offer this entry to the player.
void RequireOnSale(const engine::Value& entry, const Profile& player, bool levelCounts = true);

/// What consumables and fuel cost this player, as a multiple of their list price.
int PriceMultiplier(const Call& call, const Profile& player);

} // namespace backend::Catalogue
