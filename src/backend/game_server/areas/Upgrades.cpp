// What a player buys for the units that he owns: modules, patterns and weapons, and the consumables of his battles.

#include "backend/game_server/Catalogue.h"
#include "backend/game_server/DailyTasks.h"
#include "backend/game_server/Deliveries.h"
#include "backend/game_server/Offers.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Refusal.h"
#include "backend/game_server/Routes.h"
#include "engine/base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace backend {
namespace {

using namespace engine;

constexpr const char* NO_MODULE = "None";

struct ModuleKind {
    const char* name;
    const char* prices; ///< In the module tables.
    const char* steps;  ///< In a unit's entry.
};

constexpr ModuleKind MODULES[] = {{"Cannon", "cannonInfo", "cannonUpgrades"},
                                  {"Reloader", "reloaderInfo", "reloaderUpgrades"},
                                  {"Armor", "armorInfo", "armorUpgrades"},
                                  {"Engine", "engineInfo", "engineUpgrades"},
                                  {"Tracks", "tracksInfo", "tracksUpgrades"}};

struct RentKind {
    const char* catalogue;
    const char* installed; ///< The member of a unit's record, and also the requests' field.
    const char* owned;
    const char* purchase; ///< The action of the daily tasks that counts it.
    const char* offers;   ///< The list of "DiscountOfferItems" that discounts it.
};

constexpr RentKind PATTERNS{"patterns", "camouflageId", "ownedCamouflages", "buyCamouflage", "PatternOffers"};
constexpr RentKind WEAPONS{"decals", "decalId", "ownedDecals", "buyDecal", "DecalOffers"};

Value& RequestedUnit(Call& call)
{
    const int64_t id = call.Int("tankId");
    Require(call.Player().OwnsUnit(id), "owns no such unit");
    return call.Player().EditUnit(id);
}

const Value& ModuleTables(const Call& call)
{
    return call.document["options"]["TanksData"]["modules"][0];
}

int QuickDeliveryPrice(const Value& tables, float minutes)
{
    return Catalogue::QuickDeliveryPrice(tables["inventionTime"], tables["speedupPrices"], minutes);
}

void BuyModule(Call& call)
{
    Value& unit = RequestedUnit(call);
    const auto kind = std::ranges::find(MODULES, call.Text("module"), &ModuleKind::name);
    Require(kind != std::end(MODULES) && !AwaitsModule(unit), "no such module, or one is on its way");
    const int level = unit["moduleLevels"][kind->name].IntOr(0);
    Require(level < Catalogue::Entry(call, "tanks", call.Int("tankId"))[kind->steps].Count(),
            "the module is at its top");

    const Value& tables = ModuleTables(call);
    const Value& module = tables[kind->prices];
    Profile& player = call.Player();
    player.Pay(Money::Silver(ToInt(module["prices"].At(level).FloatOr(0) * module["priceRatio"].FloatOr(0))));
    unit.Set("awaitedModule", kind->name);
    unit.Set("moduleReadyTime", player.GameTime() + tables["inventionTime"].At(level).DoubleOr(0) * 60);
    DailyTasks::Count(player, "buyModule");
}

void DeliverModule(Call& call)
{
    Value& unit = RequestedUnit(call);
    Require(AwaitsModule(unit), "no module on its way");
    Profile& player = call.Player();
    const double seconds = unit["moduleReadyTime"].DoubleOr(0) - player.GameTime();
    player.Pay(Money::Gold(QuickDeliveryPrice(ModuleTables(call), static_cast<float>(seconds / 60))));
    ReceiveModule(unit);
}

bool Owns(const Value& unit, const RentKind& kind, int64_t id)
{
    return std::ranges::any_of(unit[kind.owned].Items(), [id](const Value& item) { return item["id"].ToLong() == id; });
}

void BeginRent(Call& call, Value& unit, const RentKind& kind, const Value& entry)
{
    const double hours = entry["lifetime"].DoubleOr(0);
    unit.At(kind.owned)
        .Add(ValueDictionary{
            {"id", entry["id"]}, {"lifetime", hours}, {"deathTime", call.Player().GameTime() + hours * 3600}});
}

void Rent(Call& call, const RentKind& kind)
{
    Value& unit = RequestedUnit(call);
    const int64_t id = call.Int(kind.installed);
    const Value& entry = Catalogue::Entry(call, kind.catalogue, id);
    Require(!Owns(unit, kind, id), "owns it already");
    Catalogue::RequireOnSale(entry, call.Player());

    const int group = Catalogue::Entry(call, "tanks", call.Int("tankId"))["tankGroup"].IntOr(0);
    const int groups = entry["pricesToGroups"].Count();
    Require(group >= 1 && group <= groups, fmt::format("the unit's group {} has no price, 1 to {}", group, groups));
    call.Player().Pay(Offers::BodykitCost(call, kind.offers, id, Money::Read(entry["pricesToGroups"][group - 1])));
    BeginRent(call, unit, kind, entry);
    unit.Set(kind.installed, id);
    DailyTasks::Count(call.Player(), kind.purchase);
}

/// The client asks for this weapon by itself, also when the unit has it or carries a better one.
void GrantStandardWeapon(Call& call)
{
    Value& unit = RequestedUnit(call);
    if (!Owns(unit, WEAPONS, Catalogue::STANDARD_WEAPON))
        BeginRent(call, unit, WEAPONS, Catalogue::Entry(call, WEAPONS.catalogue, Catalogue::STANDARD_WEAPON));
    if (!Owns(unit, WEAPONS, unit[WEAPONS.installed].LongOr(0)))
        unit.Set(WEAPONS.installed, Catalogue::STANDARD_WEAPON);
}

void BuyWeapon(Call& call)
{
    if (call.Int(WEAPONS.installed) == Catalogue::STANDARD_WEAPON)
        GrantStandardWeapon(call);
    else
        Rent(call, WEAPONS);
}

void Install(Call& call, const RentKind& kind)
{
    Value& unit = RequestedUnit(call);
    const int64_t id = call.Int(kind.installed);
    Require(Owns(unit, kind, id), "owns no such part");
    unit.Set(kind.installed, id);
}

void BuyConsumable(Call& call)
{
    const int64_t id = call.Int("consumableId");
    const Value& entry = Catalogue::Entry(call, "consumables", id);
    Profile& player = call.Player();
    // The consumables page offers every row, whatever the player's level.
    Catalogue::RequireOnSale(entry, player, false);
    player.Pay(Money::Read(entry["price"]) * Catalogue::PriceMultiplier(call, player));
    player.AddConsumables(id, entry["countToBuy"].LongOr(0));
}

void EndExpiredRents(Profile& player, int64_t unitId, const RentKind& kind)
{
    const auto isOver = [&](const Value& item) { return item["deathTime"].DoubleOr(0) < player.GameTime(); };
    if (std::ranges::none_of(player.Unit(unitId)[kind.owned].Items(), isOver))
        return;

    Value& unit = player.EditUnit(unitId);
    std::erase_if(unit.At(kind.owned).AsList(), isOver);
    if (!Owns(unit, kind, unit[kind.installed].LongOr(0)))
        unit.Set(kind.installed, unit[kind.owned][0]["id"].LongOr(0));
}

/// The game time from which something of the units is due: a module that has come, or a rent that is over.
double FirstDue(const Value& units)
{
    double first = std::numeric_limits<double>::infinity();
    for (const auto& [key, unit] : units.Entries()) {
        if (AwaitsModule(unit))
            first = std::min(first, unit["moduleReadyTime"].DoubleOr(0));
        // A rent is over once the time has passed its end.
        for (const RentKind* kind : {&PATTERNS, &WEAPONS}) {
            for (const Value& item : unit[kind->owned].Items())
                first = std::min(first, std::nextafter(item["deathTime"].DoubleOr(0), INFINITY));
        }
    }
    return first;
}

/// The client sends nothing when a delivery or a rent ends.
const Upkeep DELIVERIES_AND_RENTS("deliveries and rents", [](Profile& player, Call&) {
    // Every request comes here, and most find nothing due: the units are then not parsed.
    if (static_cast<double>(player.GameTime()) < player.Reckoned("Tanks", "first due", FirstDue))
        return;
    for (const auto& [key, unit] : player.Get("Tanks").Entries()) {
        const int64_t id = unit["tankId"].LongOr(0);
        if (AwaitsModule(unit) && unit["moduleReadyTime"].DoubleOr(0) <= player.GameTime())
            ReceiveModule(player.EditUnit(id));
        EndExpiredRents(player, id, PATTERNS);
        EndExpiredRents(player, id, WEAPONS);
    }
});

const Area UPGRADES("upgrades", [](Routes& routes) {
    routes.Post("/shop/buyModule", BuyModule);
    routes.Post("/shop/deliverModule", DeliverModule);
    routes.Post("/shop/buyCamouflage", [](Call& call) { Rent(call, PATTERNS); });
    routes.Post("/shop/installCamouflage", [](Call& call) { Install(call, PATTERNS); });
    routes.Post("/shop/buyDecal", BuyWeapon);
    routes.Post("/shop/installDecal", [](Call& call) { Install(call, WEAPONS); });
    routes.Post("/shop/buyConsumable", BuyConsumable);
});

} // namespace

bool AwaitsModule(const Value& unit)
{
    return unit["awaitedModule"].TextOr(NO_MODULE) != NO_MODULE;
}

void ReceiveModule(Value& unit)
{
    const std::string module = unit["awaitedModule"].AsText();
    unit.At("moduleLevels").Set(module, unit["moduleLevels"][module].IntOr(0) + 1);
    unit.Set("awaitedModule", NO_MODULE);
    unit.Set("moduleReadyTime", 0);
}

} // namespace backend
