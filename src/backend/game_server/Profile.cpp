#include "backend/game_server/Profile.h"

#include "backend/game_server/Routes.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/value/Json.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

namespace backend {
namespace {

using namespace engine;

constexpr int64_t START_OF_1971 = 365 * DAY;
constexpr int STANDARD_TANK = 10;
constexpr int LARGE_TANK = 12;
constexpr int UNIT_WITH_LARGE_TANK = 6;
constexpr double DEFAULT_REFUELLING_SECONDS = 60;
constexpr int MAX_LEVEL = 50;
constexpr int MAX_GENERATED_NAME_LENGTH = 14;

const Area PROFILES("profiles", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS profiles (
            player INTEGER PRIMARY KEY REFERENCES players, data TEXT NOT NULL, notes TEXT NOT NULL,
            saved INTEGER NOT NULL, fuelled INTEGER NOT NULL, behind INTEGER NOT NULL);
    )");
});

auto& UpkeepSteps()
{
    static std::multimap<std::string, void (*)(Profile&, Call&)> steps;
    return steps;
}

/// The client holds amounts in 32 bits, and refuses a profile with a negative one.
int64_t Total(int64_t present, int64_t added)
{
    return std::clamp<int64_t>(present + std::clamp<int64_t>(added, INT_MIN, INT_MAX), 0, INT_MAX);
}

Value BareUnit(int64_t unitId)
{
    return ValueDictionary{
        {"tankId", unitId},
        {"awaitedModule", "None"},
        {"moduleReadyTime", 0},
        {"camouflageId", 0},
        {"decalId", 0},
        {"battlesCount", 0},
        {"ownedCamouflages", Value::NewList()},
        {"ownedDecals", Value::NewList()},
        {"moduleLevels", ValueDictionary{{"Reloader", 0}, {"Armor", 0}, {"Cannon", 0}, {"Engine", 0}, {"Tracks", 0}}},
    };
}

} // namespace

Upkeep::Upkeep(std::string name, void (*step)(Profile&, Call&))
{
    UpkeepSteps().emplace(std::move(name), step);
}

Profile::Profile(Call& call, int64_t playerId) : call(call), id(playerId)
{
    Load();
    const bool isNew = data.Count() == 0;
    AddStartingValues();
    FitFuelTank();
    Refuel();
    StartNewDay();
    for (const auto& [name, step] : UpkeepSteps())
        step(*this, call);
    // A new player learns his whole profile from his first save.
    if (isNew)
        changed.clear();
}

void Profile::Load()
{
    const auto row = call.db.Row("SELECT data, notes, saved, fuelled, behind FROM profiles WHERE player = ?", id);
    if (!row) {
        if (!call.db.Row("SELECT 1 FROM players WHERE id = ?", id))
            throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such player");
        savedAt = std::max<int64_t>(GameTime(), 1);
        fuelledAt = call.now;
        return;
    }
    notes = row->Json(1);
    savedAt = row->Int(2);
    fuelledAt = row->Int(3);
    clientIsBehind = row->Int(4) != 0;
    stored = Row{row->Text(0), row->Text(1), savedAt, fuelledAt, clientIsBehind};
    const std::optional<std::vector<Json::MemberText>> members = Json::SplitObject(stored->data);
    if (!members) {
        data = row->Json(0);
        return;
    }
    const auto offset = [&](std::string_view part) { return static_cast<size_t>(part.data() - stored->data.data()); };
    for (const Json::MemberText& member : *members) {
        data.Set(member.key, Value());
        unread.emplace(member.key, Unread{offset(member.keyText), member.keyText.size(), offset(member.valueText),
                                          member.valueText.size()});
    }
}

const Value& Profile::Read(std::string_view key) const
{
    // Only a stored text has unread members.
    const auto found = unread.find(key);
    if (found == unread.end() || !stored)
        return data[key];
    std::optional<Value> member =
        Json::Parse(std::string_view(stored->data).substr(found->second.valueAt, found->second.valueSize));
    if (!member)
        throw DamagedDatabase(fmt::format("the profile of player {} holds no JSON as its {}", id, key));
    Value& slot = data.At(key);
    slot = std::move(*member);
    unread.erase(found);
    return slot;
}

Value& Profile::Slot(std::string_view key)
{
    Read(key);
    return data.AsDictionary()[key];
}

Value& Profile::Overwrite(std::string_view key)
{
    if (const auto found = unread.find(key); found != unread.end())
        unread.erase(found);
    return data.AsDictionary()[key];
}

void Profile::ReadAll() const
{
    while (!unread.empty())
        Read(std::string(unread.begin()->first));
}

std::pair<std::string, std::map<std::string, Profile::Unread, std::less<>>> Profile::DataText() const
{
    std::string text = "{";
    std::map<std::string, Unread, std::less<>> placed;
    for (const auto& [key, member] : data.Entries()) {
        if (text.size() > 1)
            text += ',';
        const auto found = unread.find(key);
        if (found == unread.end() || !stored) {
            text += Json::Write(Value(key));
            text += ':';
            text += Json::Write(member);
            continue;
        }
        const std::string_view storedText = stored->data;
        const Unread& was = found->second;
        const size_t keyAt = text.size();
        text += storedText.substr(was.keyAt, was.keySize);
        text += ':';
        const size_t valueAt = text.size();
        text += storedText.substr(was.valueAt, was.valueSize);
        placed.emplace(key, Unread{keyAt, was.keySize, valueAt, was.valueSize});
    }
    text += '}';
    return {std::move(text), std::move(placed)};
}

/// Also for an existing player, who so gets the members that were added to the game after him.
void Profile::AddStartingValues()
{
    const bool isNew = data.Count() == 0;
    for (const auto& [key, value] : call.document["server"]["newProfile"].Entries()) {
        if (!data.Has(key))
            data.Set(key, value.Clone());
    }
    if (!isNew)
        return;

    if (!data.Has("NickName"))
        data.Set("NickName", Text::Left(fmt::format("Soldier{}", id), MAX_GENERATED_NAME_LENGTH));
    for (auto& [unitId, record] : Slot("Tanks").AsDictionary())
        record = Json::MergePatch(BareUnit(Text::ToLong(unitId)), record);
    StartNewDay();
    changed.clear();
}

void Profile::Write()
{
    auto [text, placed] = DataText();
    Row row{std::move(text), Json::Write(notes), savedAt, fuelledAt, clientIsBehind};
    // Most requests change nothing of the profile. The time of the last refuelling counts only while the tank fills:
    // a full one is filled from the time of the request that next empties it, which writes.
    const bool sameFuel = stored && (stored->fuelledAt == fuelledAt || Fuel() >= MaxFuel());
    if (sameFuel && stored->data == row.data && stored->notes == row.notes && stored->savedAt == savedAt &&
        stored->clientIsBehind == clientIsBehind)
        return;
    call.db.Run("INSERT OR REPLACE INTO profiles VALUES (?, ?, ?, ?, ?, ?)", id, row.data, row.notes, savedAt,
                fuelledAt, clientIsBehind);
    stored = std::move(row);
    unread = std::move(placed);
}

int64_t Profile::GameTime() const
{
    return call.now - START_OF_1971;
}

/// The client counts the same fuel by its own clock, so this is no change to tell it.
void Profile::Refuel()
{
    const double secondsPerUnit =
        call.document["options"]["HangarController"]["refuellingTime"].DoubleOr(DEFAULT_REFUELLING_SECONDS);
    const auto elapsed = static_cast<double>(call.now - fuelledAt);
    if (elapsed > 0 && Fuel() < MaxFuel())
        Slot("Fuel") = std::min<double>(Fuel() + elapsed / std::max(secondsPerUnit, 1.0), MaxFuel());
    fuelledAt = call.now;
}

void Profile::FitFuelTank()
{
    if (Get("MaxFuel").IntOr(0) == MaxFuel())
        return;
    Set("MaxFuel", MaxFuel());
    AddFuel(0);
}

void Profile::StartNewDay()
{
    if (Get("NextDayServerTime").LongOr(0) > call.now)
        return;
    Set("NextDayServerTime", (call.now / DAY + 1) * DAY);
    Value everyUnit = Value::NewList();
    for (const auto& [unitId, record] : Get("Tanks").Entries())
        everyUnit.Add(Text::ToLong(unitId));
    Set("DoubleExpTanks", everyUnit);
}

void Profile::Set(std::string_view key, Value value)
{
    changed.emplace(key);
    Overwrite(key) = std::move(value);
}

Value& Profile::Edit(std::string_view key)
{
    changed.emplace(key);
    return Slot(key);
}

int Profile::Balance(Currency currency) const
{
    return Get(EnumName(currency)).IntOr(0);
}

void Profile::Pay(Money price)
{
    if (price.amount < 0)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "a price below nought");
    if (price.amount > Balance(price.currency))
        throw Refusal(ErrorCode::SHOP_NOT_ENOUGH_MONEY, "too little money");
    Earn(price * -1);
}

void Profile::Earn(Money reward)
{
    Set(EnumName(reward.currency), Total(Balance(reward.currency), reward.amount));
}

int Profile::MaxFuel() const
{
    return IsVip() || OwnsUnit(UNIT_WITH_LARGE_TANK) ? LARGE_TANK : STANDARD_TANK;
}

void Profile::AddFuel(double amount)
{
    Set("Fuel", std::clamp<double>(Fuel() + amount, 0, MaxFuel()));
}

int Profile::Level() const
{
    return std::clamp(ToInt(2 * (std::log2((Experience() + 500.0) / 1000) + 1)), 1, MAX_LEVEL);
}

void Profile::AddExperience(int64_t points)
{
    Set("Experience", Total(Experience(), points));
}

const Value& Profile::Unit(int64_t unitId) const
{
    return Get("Tanks")[std::to_string(unitId)];
}

Value& Profile::EditUnit(int64_t unitId)
{
    if (!OwnsUnit(unitId))
        throw Refusal(ErrorCode::PLAYER_TANK_NOT_FOUND, "no such unit of his");
    return Edit("Tanks").At(std::to_string(unitId));
}

Value& Profile::AddUnit(int64_t unitId)
{
    return OwnsUnit(unitId) ? EditUnit(unitId) : Edit("Tanks").Set(std::to_string(unitId), BareUnit(unitId));
}

int Profile::ConsumableCount(int64_t consumableId) const
{
    return Get("Consumables")[std::to_string(consumableId)]["count"].IntOr(0);
}

void Profile::AddConsumables(int64_t consumableId, int64_t count)
{
    const int64_t total = Total(ConsumableCount(consumableId), count);
    Edit("Consumables").Set(std::to_string(consumableId), ValueDictionary{{"id", consumableId}, {"count", total}});
}

} // namespace backend
