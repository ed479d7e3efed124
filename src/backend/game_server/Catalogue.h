#pragma once

#include "backend/game_server/Call.h"

/// What the shops' handlers ask of the options' section "TanksData".
namespace backend::Catalogue {

/// An entry of a list such as "tanks" or "decals". Refuses the request for an unknown id.
const engine::Value& Entry(const Call& call, std::string_view list, int64_t id);

/// The weapon that every unit is given, which nobody buys.
constexpr int64_t STANDARD_WEAPON = 1;

/// Whether the client would offer this entry to the player.
bool IsOnSale(const engine::Value& entry, const Profile& player, bool levelCounts = true);
/// Refuses the request unless the client would offer this entry to the player.
void RequireOnSale(const engine::Value& entry, const Profile& player, bool levelCounts = true);

/// The gold that ends a delivery with `minutes` to go. Band i reaches up to `bandMinutes[i]` and costs
/// `bandPrices[i]` in all; the last band has no end.
int QuickDeliveryPrice(const engine::Value& bandMinutes, const engine::Value& bandPrices, float minutes);

/// What consumables and fuel cost this player, as a multiple of their list price.
int PriceMultiplier(const Call& call, const Profile& player);

} // namespace backend::Catalogue
