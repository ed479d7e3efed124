/*
 * Looks up a rent by id among the patterns or decals that the current unit owns. Without a current
 * unit, the result is empty and not an error.
 */
#include "game/customisation/shops/CurrentRents.h"

#include "game/customisation/VehicleUpgrades.h"
#include "game/shop/Shop.h"
#include "game/shop/units/UserVehicle.h"

#include <algorithm>

namespace CurrentRents {
namespace {

std::optional<PurchasedPattern> Find(const std::vector<PurchasedPattern>& owned, int id)
{
    const auto rent = std::ranges::find(owned, id, &PurchasedPattern::id);
    // Returns a copy, so the result stays valid when the unit's list changes later.
    return rent == owned.end() ? std::nullopt : std::optional(*rent);
}

} // namespace

std::optional<PurchasedPattern> OfPattern(int id)
{
    return Shop::CurrentVehicle ? Find(Shop::CurrentVehicle->Upgrades()->OwnedCamouflages(), id) : std::nullopt;
}

std::optional<PurchasedDecal> OfDecal(int id)
{
    return Shop::CurrentVehicle ? Find(Shop::CurrentVehicle->Upgrades()->OwnedDecals(), id) : std::nullopt;
}

} // namespace CurrentRents
