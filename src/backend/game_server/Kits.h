#pragma once

#include "backend/game_server/Profile.h"

/// The kits that the options' section "Kits" sells for real money: what a player is offered, and what he gets.
namespace backend::Kits {

/// The profile's "Kits" made anew: the base kits that the player may still buy, and the newbie kits of his window.
void FillProfileKits(Profile& player, Call& call);

/// Whether the store's product is one of the kits.
bool IsKit(const Call& call, const std::string& productId);

/// Gives what the kit holds and counts the purchase. Refuses a newbie kit outside the player's window or bought
/// already, and a base kit that the player may no longer buy.
void Credit(Profile& player, const engine::Value& product, Call& call);

} // namespace backend::Kits
