// The unit shop and the fuel pump.

#include "backend/game_server/Catalogue.h"
#include "backend/game_server/DailyTasks.h"
#include "backend/game_server/Offers.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"

namespace backend {
namespace {

using namespace engine;

// The price is flat: a nearly full tank costs the same as an empty one, before the multiplier in
// BuyFullFuel.
constexpr int GOLD_FOR_FULL_TANK = 3;

void BuyUnit(Call& call)
{
    const int64_t id = call.Int("tankId");
    const Value& unit = Catalogue::Entry(call, "tanks", id);
    Profile& player = call.Player();
    // Every check stands before the payment, so a refused purchase takes no money. This one also
    // keeps a unit from being paid for twice.
    if (player.OwnsUnit(id))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "owns the unit already");
    // A missing or zero "vip" means an ordinary unit, which passes true to the sale check; a value
    // above 0 passes false.
    const bool isVipUnit = unit["vip"].IntOr(0) > 0;
    Catalogue::RequireOnSale(unit, player, !isVipUnit);

    player.Pay(Offers::UnitCost(call, id, Money::Read(unit["price"])));
    player.AddUnit(id);

    // Its first victory of the day is still to come.
    ValueList doubleExp = player.Get("DoubleExpTanks").Items();
    // The list is a copy, so the new id counts only once the whole list is set back on the
    // profile.
    doubleExp.emplace_back(id);
    player.Set("DoubleExpTanks", std::move(doubleExp));
}

void InstallUnit(Call& call)
{
    const int64_t id = call.Int("tankId");
    Profile& player = call.Player();
    if (!player.OwnsUnit(id))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "owns no such unit");
    player.Edit("CurrentTank") = id;
}

void BuyFullFuel(Call& call)
{
    Profile& player = call.Player();
    // Refused before paying, so nobody is charged for fuel that he has no room for.
    if (player.Fuel() >= player.MaxFuel())
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "the fuel is full");
    player.Pay(Money::Gold(GOLD_FOR_FULL_TANK) * Catalogue::PriceMultiplier(call, player));
    // The amount is a whole tank, not the missing part: with 30 left of 100 it passes 100, not 70.
    player.AddFuel(player.MaxFuel());
    DailyTasks::Count(player, "buyFuel");
}

const Area SHOP("shop", [](Routes& routes) {
    routes.Post("/shop/buyTank", BuyUnit);
    routes.Post("/shop/installTank", InstallUnit);
    routes.Post("/shop/buyFullFuel", BuyFullFuel);
});

} // namespace
} // namespace backend
