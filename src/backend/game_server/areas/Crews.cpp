// The crews that a player hires for his units, their levels and the gold that hurries a level.

#include "backend/game_server/Crews.h"
#include "backend/game_server/Catalogue.h"
#include "backend/game_server/Offers.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Refusal.h"
#include "backend/game_server/Routes.h"
#include "engine/base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace backend {
namespace {

using namespace engine;

// Stands for "no single unit": a crew that serves all units is looked up under this value, and its
// record carries no tankId at all.
constexpr int64_t ALL_UNITS = -1;
constexpr const char* CREWS = "Crews";

const Value& Options(const Call& call)
{
    return call.document["options"];
}

/// The profile holds the list that the client reads, or the older object.
bool IsListLayout(const Call& call)
{
    // Read from the options on each call, so a stored profile may still be in the other layout;
    // AddCrew converts it at its next write.
    return Options(call)["Crews"]["isNewFunctionalityEnabled"].BoolOr(false);
}

// Returns a reference into the call's document and refuses an unknown id, so callers need no null
// check.
const Value& CrewEntry(const Call& call, int64_t crewId)
{
    for (const Value& entry : Options(call)["TanksData"]["crews"]["info"].Items())
        if (entry["id"].ToLong() == crewId)
            return entry;
    throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such crew");
}

// A crew without the flag counts as serving all units.
bool IsForAllUnits(const Value& crew)
{
    return crew["forAllUnits"].BoolOr(true);
}

// An empty or absent targetIds list sets no limit, even on a crew that is not for all units.
bool Fits(const Value& crew, int64_t unitId)
{
    const Value& targets = crew["targetIds"];
    return IsForAllUnits(crew) || targets.Count() == 0 ||
           std::ranges::any_of(targets.Items(), [unitId](const Value& id) { return id.ToLong() == unitId; });
}

// A crew for all units has one record shared by them; any other crew has a separate record, with
// its own level and lifetime, for each unit it is hired for.
int64_t KeyUnit(const Value& crew, int64_t unitId)
{
    return IsForAllUnits(crew) ? ALL_UNITS : unitId;
}

// Gives one view of both layouts. The pointers lead into the given value, so use them before
// anything is added to it or it is replaced. A value that is neither list nor dictionary yields no
// records.
std::vector<Value*> Records(Value& crews)
{
    std::vector<Value*> records;
    if (crews.IsList()) {
        for (Value& record : crews.AsList())
            records.push_back(&record);
    } else if (crews.IsDictionary()) {
        // The dictionary's keys are ignored, because each record names its own unit and crew.
        for (auto& [name, record] : crews.AsDictionary())
            records.push_back(&record);
    }
    return records;
}

int64_t UnitOf(const Value& record)
{
    return record["tankId"].IsNull() ? ALL_UNITS : record["tankId"].LongOr(ALL_UNITS);
}

bool IsHired(const Value& record, const Profile& player)
{
    // No deathTime, or zero, means the hire has no end. A crew whose deathTime equals the current
    // game time is already gone, though its record stays in the profile.
    const double death = record["deathTime"].DoubleOr(0);
    return death <= 0 || death > static_cast<double>(player.GameTime());
}

bool IsDelivering(const Value& record)
{
    // levelUpTime is the moment of arrival, not a duration; zero means that nothing is on its way.
    return record["levelUpTime"].DoubleOr(0) > 0;
}

/// Null when the player holds no record under that key.
Value* FindRecord(Value& crews, int64_t unitId, int64_t crewId)
{
    // Expired records are found too, so a caller that needs a live crew must also ask IsHired.
    for (Value* record : Records(crews))
        if (UnitOf(*record) == unitId && (*record)["crewId"].ToLong() == crewId)
            return record;
    return nullptr;
}

/// The player's live record of the crew that may serve this unit.
Value& HiredRecord(Call& call, const Value& crew, int64_t unitId)
{
    Profile& player = call.Player();
    Value* record = FindRecord(player.Edit(CREWS), KeyUnit(crew, unitId), crew["id"].LongOr(0));
    Require(record && IsHired(*record, player), "no such crew hired");
    return *record;
}

// Relies on awaitedLevel having been written beforehand, as AddCrew and LevelUp do; without it the
// level would drop to 0.
void Settle(Value& record)
{
    record.Set("level", record["awaitedLevel"].LongOr(0));
    record.Set("levelUpTime", 0);
}

/// Levels whose time has come arrive by themselves.
const Upkeep DELIVERIES("crew deliveries", [](Profile& player, Call&) {
    const auto isDue = [&player](const Value& record) {
        return IsDelivering(record) && record["levelUpTime"].DoubleOr(0) <= static_cast<double>(player.GameTime());
    };
    // The check runs on a local value first, so that the profile is opened for editing only when a
    // level is due.
    Value crews = player.Get(CREWS);
    if (std::ranges::none_of(Records(crews), [&](const Value* record) { return isDue(*record); }))
        return;
    for (Value* record : Records(player.Edit(CREWS)))
        if (isDue(*record))
            Settle(*record);
});

int64_t RequestedUnit(Call& call)
{
    const int64_t id = call.Int("tankId");
    Require(call.Player().OwnsUnit(id), "owns no such unit");
    return id;
}

/// Each step in single precision, as the client's price is.
int DiscountedPrice(int value, int percent)
{
    // For example, 250 at 15 percent gives a change of -37.5, and 212.5 is rounded up to 213. A
    // discount above 100 percent stops at zero.
    const auto amount = static_cast<float>(value);
    const float change = static_cast<float>(percent) / -100.f * amount;
    return std::max(0, CeilToInt(amount + change));
}

/// What the client shows for this crew on this unit: the price of the unit's group, less a running discount.
Money HirePrice(const Call& call, const Value& crew, int64_t unitId)
{
    const int64_t group = Catalogue::Entry(call, "tanks", unitId)["tankGroup"].LongOr(0);
    const Value* price = &crew["price"];
    // The rows count groups from one lower than tankGroup does: a unit of group 3 takes the row
    // whose group is 2. With no matching row the crew's own price stands, and of several matching
    // rows the last wins.
    for (const Value& row : crew["pricesToGroups"].Items())
        if (row["group"].ToLong() == group - 1 && row["price"].IsDictionary())
            price = &row["price"];
    Money money = Money::Read(*price);

    if (const Value* offer = Offers::Live(call, "CrewOffers", crew["id"])) {
        // An offer without a discount reads as -1 and leaves the price as it is.
        if (const int percent = (*offer)["discount"].IntOr(-1); percent > 0)
            money.amount = DiscountedPrice(static_cast<int>(money.amount), percent);
    }
    return money;
}

void Append(Value& crews, Value record)
{
    if (crews.IsList()) {
        crews.Add(std::move(record));
        return;
    }
    // The key is read before the record moves: the order in which arguments are made is not fixed.
    const std::string key = fmt::format("{}_{}", UnitOf(record), record["crewId"].LongOr(0));
    crews.Set(key, std::move(record));
}

/// The same records in the layout that the options name now.
Value InLayout(Value& crews, bool isListLayout)
{
    Value moved = isListLayout ? Value::NewList() : Value::NewDictionary();
    for (Value* record : Records(crews))
        Append(moved, *record);
    return moved;
}

/// Also the one way in which a kit gives a crew.
void AddCrew(Profile& player, bool isListLayout, const Value& crew, int64_t unitId)
{
    // Takes no payment and does not ask whether the crew is hired already; that is left to the
    // callers.
    const int64_t crewId = crew["id"].LongOr(0);
    const int64_t keyUnit = KeyUnit(crew, unitId);
    Value record = ValueDictionary{{"crewId", crewId},
                                   {"level", 1},
                                   {"awaitedLevel", 1},
                                   {"levelUpTime", 0},
                                   {"ownedDecorations", Value::NewList()}};
    // The lifetime is in hours and game time in seconds: 48 hours add 172800. Without a positive
    // lifetime no deathTime is written, and the hire never ends.
    if (const double hours = crew["lifetime"].DoubleOr(0); hours > 0)
        record.Set("deathTime", static_cast<double>(player.GameTime()) + hours * 3600);
    if (keyUnit != ALL_UNITS)
        record.Set("tankId", keyUnit);

    Value& crews = player.Edit(CREWS);
    // Also covers a profile with no crews yet, which gets an empty container of the right kind.
    if (isListLayout ? !crews.IsList() : !crews.IsDictionary())
        crews = InLayout(crews, isListLayout);
    // Overwriting in place keeps one record per unit and crew, which matters because FindRecord
    // returns the first match. The crew starts again from level 1.
    if (Value* expired = FindRecord(crews, keyUnit, crewId))
        *expired = record;
    else
        Append(crews, record);
}

void Buy(Call& call)
{
    const int64_t unitId = RequestedUnit(call);
    const Value& crew = CrewEntry(call, call.Int("crewId"));
    Profile& player = call.Player();
    Catalogue::RequireOnSale(crew, player);
    Require(Fits(crew, unitId), "the crew does not fit the unit");
    Value crews = player.Get(CREWS);
    // An expired record does not stand in the way of hiring the same crew again.
    const Value* held = FindRecord(crews, KeyUnit(crew, unitId), crew["id"].LongOr(0));
    Require(!held || !IsHired(*held, player), "the crew is hired already");

    // Payment comes after every check above, so a refused purchase costs nothing.
    player.Pay(HirePrice(call, crew, unitId));
    AddCrew(player, IsListLayout(call), crew, unitId);
}

void Install(Call& call)
{
    const int64_t unitId = RequestedUnit(call);
    const Value& crew = CrewEntry(call, call.Int("crewId"));
    Require(Fits(crew, unitId), "the crew does not fit the unit");
    // Called only for its refusal when the crew is not hired; the unit itself stores just the
    // crew's id, while level and lifetime stay in the record.
    HiredRecord(call, crew, unitId);
    call.Player().EditUnit(unitId).Set("crew", ValueDictionary{{"crewId", crew["id"].LongOr(0)}});
}

// The level is the one being reached, not the one the crew has now.
const Value& LevelPrice(const Value& crew, int64_t level)
{
    for (const Value& row : crew["upgradesPrices"].Items())
        if (row["level"].ToLong() == level)
            return row["price"];
    throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no price of that level");
}

void LevelUp(Call& call)
{
    const int64_t unitId = RequestedUnit(call);
    const Value& crew = CrewEntry(call, call.Int("crewId"));
    Profile& player = call.Player();
    const int64_t level = HiredRecord(call, crew, unitId)["level"].LongOr(0);
    // The number of gains is the highest level: with five, a crew at level 4 may still rise and
    // one at level 5 is refused.
    Require(level < crew["gains"].Count(), fmt::format("the crew is at level {}, its last", level));

    // One level is on its way at a time, among the crews that may serve the unit.
    Value crews = player.Get(CREWS);
    // A crew for all units that is on its way therefore blocks levelling on every unit, while a
    // crew tied to another unit does not.
    const auto servesUnit = [unitId](const Value* record) {
        return UnitOf(*record) == unitId || UnitOf(*record) == ALL_UNITS;
    };
    Require(std::ranges::none_of(Records(crews),
                                 [&](const Value* record) {
                                     return servesUnit(record) && IsHired(*record, player) && IsDelivering(*record);
                                 }),
            "a crew of the unit is on its way");

    const int64_t awaited = level + 1;
    const Value& bands = Options(call)["TanksData"]["crews"]["speedupUpgradesPrices"]["inventionTime"];
    // The times are indexed from zero, so level 2 reads entry 1; this check keeps the index used
    // below within the list.
    Require(awaited - 1 < bands.Count(), "the crew is at its top level");
    const Money listed = Money::Read(LevelPrice(crew, awaited));
    const float ratio = crew["upgradePriceRatio"].FloatOr(0);
    player.Pay({ToInt(static_cast<float>(listed.amount) * ratio), listed.currency});

    // Looked up afresh after the payment, so that no reference into the profile is held across it.
    Value& record = HiredRecord(call, crew, unitId);
    // The level itself stays unchanged until Settle copies awaitedLevel into it. The time is in
    // minutes, so an entry of 90 puts the arrival 5400 seconds ahead.
    record.Set("awaitedLevel", awaited);
    record.Set("levelUpTime",
               static_cast<double>(player.GameTime()) + bands.At(static_cast<int>(awaited - 1)).DoubleOr(0) * 60);
}

void Speedup(Call& call)
{
    const int64_t unitId = RequestedUnit(call);
    const Value& crew = CrewEntry(call, call.Int("crewId"));
    Profile& player = call.Player();
    Value& record = HiredRecord(call, crew, unitId);
    Require(IsDelivering(record), "the crew is not on its way");

    const Value& bands = Options(call)["TanksData"]["crews"]["speedupUpgradesPrices"];
    // Only the time still left is priced, converted to minutes to match the inventionTime list.
    const double seconds = record["levelUpTime"].DoubleOr(0) - static_cast<double>(player.GameTime());
    player.Pay(Money::Gold(
        Catalogue::QuickDeliveryPrice(bands["inventionTime"], bands["prices"], static_cast<float>(seconds / 60))));
    Settle(HiredRecord(call, crew, unitId));
}

const Area CREWS_AREA("crews", [](Routes& routes) {
    routes.Post("/shop/crew/buy", Buy);
    routes.Post("/shop/crew/install", Install);
    routes.Post("/shop/crew/levelUp/buy", LevelUp);
    routes.Post("/shop/crew/levelUp/speedup", Speedup);
});

} // namespace

bool Crews::AreOn(const Call& call)
{
    return Options(call)["Crews"]["isEnabled"].BoolOr(false);
}

// Charges nothing and checks neither sale nor ownership of the unit, but still refuses an unknown
// crew or one that does not fit. It writes to the given profile, not to call.Player().
void Crews::Give(Profile& player, Call& call, int64_t crewId, int64_t unitId)
{
    const Value& crew = CrewEntry(call, crewId);
    Require(Fits(crew, unitId), "the crew does not fit the unit");
    AddCrew(player, IsListLayout(call), crew, unitId);
}

} // namespace backend
