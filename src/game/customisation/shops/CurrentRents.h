#pragma once

#include "game/customisation/upgrades/PurchasedPattern.h"

#include <optional>

/// The rent of a pattern or a weapon that the shop's current unit owns; none if it doesn't.
namespace CurrentRents {

std::optional<PurchasedPattern> OfPattern(int id);
std::optional<PurchasedDecal> OfDecal(int id);

} // namespace CurrentRents
